/*
 * Turns the JSON record of the tutorial's parts into a PartesTutorial, reporting blank template
 * paths under the name of their field.
 */
#include "tutorial/PartesTutorial.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

namespace {
std::string caminho(engine::RecordReader& r, const char* campo) {
    std::string t = r.text(campo);
    if (t.empty()) r.fail(campo, "expected a template path");
    return t;
}
} // namespace

PartesTutorial PartesTutorial::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    PartesTutorial p;
    p.mobTutorial = caminho(r, "mobTutorial");
    p.canvasTodasChaves = caminho(r, "canvasTodasChaves");
    p.mensagemCarga = caminho(r, "mensagemCarga");
    // A tutorial without lessons teaches nothing.
    p.listaTutorial = r.texts("listaTutorial", 1, engine::RecordReader::kAny, "template paths");
    // Each blank entry is told by its zero-based index, so a blank third lesson is reported as
    // listaTutorial[2].
    for (size_t i = 0; i < p.listaTutorial.size(); ++i)
        if (p.listaTutorial[i].empty()) r.fail("listaTutorial[" + std::to_string(i) + "]", "expected a template path");
    r.finish();
    return p;
}
