#include "app/DefinicaoCenaEstagio.h"
#include "engine/ContentError.h"
#include "stage/CamposJson.h"
#include <nlohmann/json.hpp>

namespace app {

namespace {

// "#rrggbb".
engine::Color lerCor(const nlohmann::json& j, const char* campo, const std::string& file) {
    const std::string t = camposJson::texto(j, campo, file);
    bool ok = t.size() == 7 && t[0] == '#';
    uint32_t rgb = 0;
    for (size_t i = 1; ok && i < t.size(); ++i) {
        const char c = t[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        ok = d >= 0;
        rgb = rgb << 4 | uint32_t(d < 0 ? 0 : d);
    }
    if (!ok) throw engine::ContentError(file, std::string("field '") + campo + "': expected a colour \"#rrggbb\"");
    return engine::Color::hex(rgb);
}

} // namespace

DefinicaoCenaEstagio DefinicaoCenaEstagio::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    exigirObjeto(j, file);
    DefinicaoCenaEstagio d;
    d.arquivo = file;
    d.controlador = texto(j, "controlador", file);
    auto it = j.find("templates");
    if (it == j.end() || !it->is_object())
        throw engine::ContentError(file, "field 'templates': expected an object of slot → template path");
    for (auto& [slot, caminho] : it->items()) {
        const std::string campo = "templates." + slot;
        if (!caminho.is_string() || caminho.get<std::string>().empty())
            throw engine::ContentError(file, "field '" + campo + "': expected a template path");
        d.templates.emplace_back(slot, caminho.get<std::string>());
    }
    d.heroi = texto(j, "heroi", file);
    d.fundoCamera = lerCor(j, "fundoCamera", file);
    d.hud = logico(j, "hud", file);
    d.hudFase = logico(j, "hudFase", file);
    d.painelAnima = logico(j, "painelAnima", file);
    d.musica = textoOpcional(j, "musica", file);
    return d;
}

} // namespace app
