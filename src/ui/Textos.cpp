/*
 * Loads the text tables, looks texts up in them, and checks a built-in list of keys against them.
 * A lookup runs from texto to traducoes, which gets the table from the asset store, and texto then
 * picks one of the three by the stored language. The state shared between calls is the gPedidos
 * pointer, which makes traducoes record what it is asked for.
 */
#include "ui/Textos.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

TabelaTextos TabelaTextos::fromJson(const nlohmann::json& j, const std::string& file) {
    // Every key is a text's name; each holds its three translations.
    engine::RecordReader r(j, file);
    TabelaTextos t;
    for (const auto& [chave, valor] : j.items()) {
        (void)valor;
        const std::vector<std::string> lidos = r.texts(chave, 3, 3, "texts (pt, en, es)");
        Traducoes tr;
        for (size_t i = 0; i < 3; ++i) {
            // The index tells which language is empty: ["Jogar", "", "Jugar"] is reported as text
            // 1, the English one.
            if (lidos[i].empty()) r.fail(chave, "text " + std::to_string(i) + " must be a non-empty string");
            tr[i] = lidos[i];
        }
        t.textos.emplace(chave, std::move(tr));
    }
    r.finish();
    return t;
}

namespace telas {

namespace {
std::set<std::pair<std::string, std::string>>* gPedidos = nullptr;
} // namespace

// Only the pointer is kept, so the caller's set must outlive the recording; passing null stops it.
void gravarPedidos(std::set<std::pair<std::string, std::string>>* destino) { gPedidos = destino; }

TabelaTextos::Traducoes traducoes(const std::string& tabela, const std::string& chave) {
    // Recorded before the lookup, so a key the table lacks is noted too; the set drops repeats.
    if (gPedidos) gPedidos->emplace(tabela, chave);
    auto t = engine::Engine::current().assets().shared<TabelaTextos>("textos/" + tabela);
    auto it = t->textos.find(chave);
    if (it != t->textos.end()) return it->second;
    const std::string falta = "[" + tabela + "." + chave + "]";
    return {falta, falta, falta};
}

std::string texto(const std::string& tabela, const std::string& chave) {
    auto tr = traducoes(tabela, chave);
    return tr[indiceDoIdioma(pref::idiomaTextos())];
}

namespace {
struct ChavePedida {
    const char* tabela;
    const char* chave;
};
constexpr ChavePedida kChavesPedidas[] = {
#include "ChavesTextos.inc"
};
} // namespace

std::vector<std::pair<std::string, std::string>> chavesPedidasPeloCodigo() {
    std::vector<std::pair<std::string, std::string>> v;
    for (const ChavePedida& c : kChavesPedidas) v.emplace_back(c.tabela, c.chave);
    return v;
}

std::vector<std::string> problemasChavesTextos() {
    auto& assets = engine::Engine::current().assets();
    std::vector<std::string> faltas;
    // Remembers each path already tried, with a null pointer for a table that is missing or
    // damaged. Ten keys of one missing table therefore give one fault line, not ten.
    std::map<std::string, std::shared_ptr<const TabelaTextos>> tabelas;
    for (const ChavePedida& c : kChavesPedidas) {
        const std::string caminho = std::string("textos/") + c.tabela;
        auto it = tabelas.find(caminho);
        if (it == tabelas.end()) {
            std::shared_ptr<const TabelaTextos> t;
            if (!assets.exists(caminho)) {
                faltas.push_back(caminho + ".json: missing; the game asks for its texts (" + c.tabela + "." + c.chave +
                                 ")");
            } else {
                // A damaged table becomes a fault line, so the check goes on to the remaining
                // tables.
                try {
                    t = assets.shared<TabelaTextos>(caminho);
                } catch (const std::exception& e) {
                    faltas.push_back(e.what());
                }
            }
            it = tabelas.emplace(caminho, t).first;
        }
        if (it->second && !it->second->textos.count(c.chave))
            faltas.push_back(assets.displayName(caminho) + ": key '" + c.chave +
                             "' missing; the game asks for it (the screen would show [" + c.tabela + "." + c.chave +
                             "])");
    }
    return faltas;
}

} // namespace telas
