// The record naming the tutorial's own templates, and what --check-content says of it.
#include "tutorial/PartesTutorial.h"
#include "app/Tipos.h"
#include "app/VerificadorConteudo.h"
#include "engine/ContentError.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Checks how the tutorial's record of template paths is read and how the content check reports a
// bad one. Each test that needs a record takes its own copy of this valid one and may spoil it, so
// no change leaks into another case. Reader tests pass the JSON straight to fromJson, while
// content tests write files to an overlay, build an engine over it, register the types and only
// then collect the faults.
nlohmann::json partesValidas() {
    return {{"mobTutorial", "Templates/DummyTutorial"},
            {"listaTutorial", {"Templates/Tutorial/LicaoMover", "Templates/Tutorial/LicaoVirar"}},
            {"canvasTodasChaves", "Templates/Tutorial/CaixaTodasChaves"},
            {"mensagemCarga", "Templates/Tutorial/CaixaAdrenalina"}};
}

TEST(PartesTutorial, ReadsEveryPathInOrder) {
    const PartesTutorial p = PartesTutorial::fromJson(partesValidas(), "Partes.json");
    EXPECT_EQ(p.mobTutorial, "Templates/DummyTutorial");
    // Comparing whole vectors pins the order and the count as well as the paths; the order matters
    // because lessons open in sequence as floors are reached.
    EXPECT_EQ(p.listaTutorial,
              (std::vector<std::string>{"Templates/Tutorial/LicaoMover", "Templates/Tutorial/LicaoVirar"}));
    EXPECT_EQ(p.canvasTodasChaves, "Templates/Tutorial/CaixaTodasChaves");
    EXPECT_EQ(p.mensagemCarga, "Templates/Tutorial/CaixaAdrenalina");
}

TEST(PartesTutorial, RefusesABadRecordNamingTheField) {
    struct Caso {
        const char* nome;
        // Edits the copy in place, so a row can drop a key, change one element or, as the last row
        // does, replace the whole record with an array.
        std::function<void(nlohmann::json&)> estragar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"unknown key", [](nlohmann::json& j) { j["licoes"] = 1; }, "field 'licoes': unknown key"},
        {"missing path", [](nlohmann::json& j) { j.erase("mensagemCarga"); }, "field 'mensagemCarga': missing"},
        {"empty path", [](nlohmann::json& j) { j["mobTutorial"] = ""; },
         "field 'mobTutorial': expected a template path"},
        {"empty lesson", [](nlohmann::json& j) { j["listaTutorial"][1] = ""; },
         "field 'listaTutorial[1]': expected a template path"},
        {"lesson not a text", [](nlohmann::json& j) { j["listaTutorial"][0] = 3; }, "field 'listaTutorial[0]'"},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "expected an object"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        nlohmann::json j = partesValidas();
        c.estragar(j);
        try {
            PartesTutorial::fromJson(j, "Partes.json");
            // Reached only if the reader threw nothing. It records the failure without stopping,
            // so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            // The message must carry the source name given to fromJson as well as the field, or an
            // author could not tell which record to open.
            EXPECT_NE(std::string(e.what()).find("Partes.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
}

// A box that is not a lesson box would never close (the hero would wait for good);
// a bad lesson record or a missing text is told under the lesson that names it.
TEST(PartesTutorial, CheckContentRefusesBadLessonBoxes) {
    testsupport::TempDir overlay, data;
    nlohmann::json j = partesValidas();
    // Replaces the second lesson, hence index 1 in the first fault; the pushes below append from
    // index 2 on.
    j["listaTutorial"][1] = "Templates/Bau";
    j["listaTutorial"].push_back("Templates/Tutorial/LicaoQuebrada");
    j["listaTutorial"].push_back("Templates/Tutorial/LicaoSemTexto");
    // One lesson per tutorial floor cell of the shipped maze (six).
    j["listaTutorial"].push_back("Templates/Tutorial/LicaoChaves");
    j["listaTutorial"].push_back("Templates/Tutorial/LicaoMoedas");
    overlay.write("Tutorial/Partes.json", j.dump());
    // The page text exists, so the unknown direction in 'mao' is the one fault of this box.
    overlay.write("Templates/Tutorial/LicaoQuebrada.json",
                  R"({"kind": "CanvasTutorial", "values": {"paginas": ["mover1"], "mao": "NORTE"}})");
    // The first page is valid and the second is not, which shows that the fault gives the page's
    // own index, 1.
    overlay.write("Templates/Tutorial/LicaoSemTexto.json",
                  R"({"kind": "CanvasTutorial", "values": {"paginas": ["mover1", "naoHa"]}})");
    auto eng = testsupport::motorTeste(data.path, overlay.path, 1, true);
    app::registrarTipos(eng->templates());
    const std::vector<std::string> faltas = app::verificarConteudo();
    // Exactly three: the sound lessons filling up the list must add no fault. It is an ASSERT
    // because the lines below index up to faltas[2].
    ASSERT_EQ(faltas.size(), 3u) << ::testing::PrintToString(faltas);
    EXPECT_NE(faltas[0].find("field 'listaTutorial[1]': 'Templates/Bau' must be of kind 'CanvasTutorial'"),
              std::string::npos)
        << faltas[0];
    EXPECT_NE(faltas[1].find("field 'listaTutorial[2]'"), std::string::npos) << faltas[1];
    EXPECT_NE(faltas[1].find("field 'values.mao'"), std::string::npos) << faltas[1];
    EXPECT_NE(faltas[2].find("field 'values.paginas[1]': no text 'naoHa' in textos/tutorial"), std::string::npos)
        << faltas[2];
}

TEST(PartesTutorial, ShippedContentIsSound) {
    testsupport::TempDir data;
    auto eng = testsupport::motorTeste(data.path, {}, 1, true);
    app::registrarTipos(eng->templates());
    // Comparing with an empty list, rather than checking the size, makes a failure print the
    // faults themselves.
    EXPECT_EQ(app::verificarConteudo(), std::vector<std::string>{});
}

} // namespace
