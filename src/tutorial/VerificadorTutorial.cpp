/*
 * Checks the tutorial's record against its parts and returns the problems as messages, gathered in
 * one list so that a single pass can tell several. The stage art comes first, then the count of
 * lessons against tutorial floor cells, then the monster's template and each box.
 */
#include "tutorial/VerificadorTutorial.h"

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "stage/TextoLabirinto.h"

#include <nlohmann/json.hpp>

std::vector<std::string> problemasTutorial(const EstagioTutorial& e, const std::string& arquivo,
                                           const PartesTutorial& p, const std::string& arquivoPartes,
                                           const VerificaModelo& modelo) {
    auto& assets = engine::Engine::current().assets();
    std::vector<std::string> faltas;
    verificarArteEstagio(e, arquivo, faltas, modelo);

    int pisos = 0;
    // A maze text that cannot be read becomes a message instead of ending the pass. The count then
    // stays 0, so a list with lessons is reported as not matching too.
    try {
        const Grade g = lerTextoLabirinto(e.labirinto, e.largura, e.altura, arquivo);
        for (int x = 0; x < g.tamanhoX(); ++x)
            for (int y = 0; y < g.tamanhoY(); ++y) pisos += g(x, y) == PISO_TUTORIAL;
    } catch (const std::exception& ex) {
        faltas.push_back(ex.what());
    }
    if (size_t(pisos) != p.listaTutorial.size())
        faltas.push_back(arquivoPartes + ": field 'listaTutorial': " + std::to_string(p.listaTutorial.size()) +
                         " lessons, but the maze of " + arquivo + " has " + std::to_string(pisos) +
                         " tutorial floor cells (code 6): each cell opens the next lesson");

    modeloSao(modelo, p.mobTutorial, arquivoPartes + ": field 'mobTutorial'", faltas);
    // A box that is not a lesson box would never close and would hold the hero for good.
    auto caixa = [&](const std::string& path, const std::string& campo) {
        const std::string onde = arquivoPartes + ": field '" + campo + "'";
        // The kind is read only once the template check passes and the asset exists, so one bad
        // path is not told twice. A record with no kind reads as an empty string and is reported.
        if (!modeloSao(modelo, path, onde, faltas) || !assets.exists(path)) return;
        try {
            const nlohmann::json& r = assets.json(path);
            if (!r.is_object() || r.value("kind", std::string()) != "CanvasTutorial")
                faltas.push_back(onde + ": '" + path + "' must be of kind 'CanvasTutorial'");
        } catch (const std::exception&) {
            // A template that does not parse is told by the template check.
        }
    };
    for (size_t i = 0; i < p.listaTutorial.size(); ++i)
        caixa(p.listaTutorial[i], "listaTutorial[" + std::to_string(i) + "]");
    caixa(p.canvasTodasChaves, "canvasTodasChaves");
    caixa(p.mensagemCarga, "mensagemCarga");
    return faltas;
}
