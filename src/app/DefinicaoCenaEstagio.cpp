/*
 * Turns one stage scene record into a plain struct. Fields are read by name through one
 * RecordReader, with a child reader for the template slots, and finish is called after the last of
 * them.
 */
#include "app/DefinicaoCenaEstagio.h"
#include "engine/ContentError.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

namespace app {

namespace {

// "#rrggbb".
engine::Color lerCor(engine::RecordReader& r, const char* campo) {
    const std::string t = r.text(campo);
    bool ok = t.size() == 7 && t[0] == '#';
    uint32_t rgb = 0;
    for (size_t i = 1; ok && i < t.size(); ++i) {
        const char c = t[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        // A bad digit ends the loop and adds 0, so -1 is never shifted into the colour. For
        // "#1a2b3c" rgb grows as 0x1, 0x1a, 0x1a2 up to 0x1a2b3c.
        ok = d >= 0;
        rgb = rgb << 4 | uint32_t(d < 0 ? 0 : d);
    }
    if (!ok) r.fail(campo, "expected a colour \"#rrggbb\"");
    return engine::Color::hex(rgb);
}

} // namespace

DefinicaoCenaEstagio DefinicaoCenaEstagio::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    DefinicaoCenaEstagio d;
    d.arquivo = file;
    d.controlador = r.text("controlador");
    // The slots are the controller's to name: the scene builder refuses the ones it lacks.
    engine::RecordReader templates = r.child("templates");
    for (const auto& [slot, caminho] : templates.json().items()) {
        (void)caminho;
        const nlohmann::json& t = templates.raw(slot);
        // An empty path is refused just like a value that is not text.
        if (!t.is_string() || t.get<std::string>().empty()) templates.fail(slot, "expected a template path");
        // The pairs follow the JSON object's iteration order, which is sorted by slot name, not
        // the order in the file.
        d.templates.emplace_back(slot, t.get<std::string>());
    }
    d.heroi = r.text("heroi");
    d.fundoCamera = lerCor(r, "fundoCamera");
    d.hud = r.boolean("hud");
    d.hudFase = r.boolean("hudFase");
    d.painelAnima = r.boolean("painelAnima");
    d.musica = r.nullableText("musica");
    r.finish();
    return d;
}

} // namespace app
