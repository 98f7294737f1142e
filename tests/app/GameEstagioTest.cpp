// The program around a stage: what a stage number on the command line starts, and
// how a stage record that cannot be built is refused, from the command line and in play.
#include "app/Game.h"
#include "app/Tipos.h"
#include "core/Cenas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "stage/GeradorLabirinto.h"
#include "support/EstagioTeste.h"
#include "support/ExecucaoJogo.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using testsupport::executar;
using testsupport::TempDir;

// Three keys to be carried and one monster to carry them.
nlohmann::json registroImpossivel() {
    // The counts are the only thing wrong here. The 15 by 11 size is also used by a test below
    // whose record is refused for its boss alone, so the complaint to expect is the one about keys
    // on monsters.
    auto rec = testsupport::registroEstagio(15, 11);
    rec["quantidadeScaly"] = 1;
    rec["qntdChavesInimigos"] = 3;
    return rec;
}

// Counts newline characters, so a message without its closing newline counts as 0. A test that
// expects 1 therefore checks both that there is a single message and that its line is ended.
int linhas(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

} // namespace

// Runs the whole program once per case and reads the state it dumps at the end. With no scene
// named, stage 3 leads to the stage scene; with the menu named, the menu stays, yet the run still
// holds stage number 3.
TEST(GameEstagio, AStageNumberStartsTheStageSceneUnlessASceneIsNamed) {
    struct Caso {
        std::optional<int> cena;
        int esperada;
    } casos[] = {{std::nullopt, cenas::kEstagio}, {cenas::kMenu, cenas::kMenu}};
    for (const auto& c : casos) {
        TempDir dados, pasta;
        app::Options o;
        o.headless = true;
        o.stage = 3;
        o.scene = c.cena;
        o.seed = 5;
        o.frames = 200; // past the title card and the build
        o.dataDir = dados.path.string();
        o.dumpState = (pasta.path / "d.json").string();
        const auto r = executar(o);
        // Stops the test on failure, since a run that failed may have left no dump and parsing an
        // empty stream would throw.
        ASSERT_EQ(r.rc, 0) << r.err;
        std::ifstream in(o.dumpState);
        const auto d = nlohmann::json::parse(in);
        EXPECT_EQ(d["scene"], c.esperada);
        EXPECT_EQ(d["run"]["estagioAtual"], 3);
        EXPECT_EQ(d.contains("stage"), c.esperada == cenas::kEstagio);
        // The guard is needed: `d` is const, and looking up an absent key with [] on a const json
        // value is undefined. In the menu case there is no "stage" to look into.
        if (d.contains("stage")) {
            // Cells are integer pairs.
            EXPECT_TRUE(d["stage"]["door"][0].is_number_integer()) << d["stage"]["door"];
            EXPECT_TRUE(d["stage"]["board"][0]["cell"][1].is_number_integer());
            EXPECT_TRUE(d["stage"]["doorList"].is_array());
        }
    }
}

TEST(GameEstagio, RefusesOnOneLineAStageWithNoRecordOrOneThatCannotBeBuilt) {
    TempDir dados, overlay;
    overlay.write("Estagios/Estagio 4.json", registroImpossivel().dump());
    // One side past the largest: refused as it loads, not when the build runs.
    overlay.write("Estagios/Estagio 5.json",
                  testsupport::registroEstagio(GeradorLabirinto::kLadoMaximo + 2, 15).dump());
    // All four runs share one overlay. Stages 9 and 18 have no record in it, while 4 and 5 have a
    // bad one. As each run must print exactly one line, the run for stage 9 must also keep quiet
    // about the bad records of 4 and 5.
    struct Caso {
        int estagio;
        const char* linha;
    } casos[] = {{9, "there is no stage 9"},
                 {18, "there is no stage 18"},
                 {4, "Estagio 4: keys on monsters: "},
                 {5, "Estagio 5: size: "}};
    for (const auto& c : casos) {
        app::Options o;
        o.headless = true;
        o.stage = c.estagio;
        o.frames = 10;
        o.dataDir = dados.path.string();
        o.content = overlay.path.string();
        const auto r = executar(o);
        EXPECT_EQ(r.rc, 1) << c.estagio;
        EXPECT_EQ(linhas(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.linha), std::string::npos) << r.err;
    }
}

TEST(GameEstagio, CheckContentTakesSoundRecordsAndNamesTheFaultyOnes) {
    auto pequeno = testsupport::registroEstagio(7, 7);
    pequeno["qntdChavesChao"] = 1;
    auto semBoss = testsupport::registroEstagio(15, 11);
    // Announces a boss to follow but names a record that does not exist, so the reference between
    // records is at fault and not the maze.
    semBoss["quantidadeScaly"] = 1;
    semBoss["antesDoBoss"] = true;
    semBoss["bossSeguinte"] = "LabirintoBoss/Nenhum";
    struct Caso {
        nlohmann::json registro;
        int rc;
        const char* linha;
    } casos[] = {
        {pequeno, 0, "content: all records are sound"},
        {registroImpossivel(), 1, "Estagio 1: keys on monsters: "},
        {semBoss, 1, "Estagio 1: boss: bossSeguinte 'LabirintoBoss/Nenhum' names no boss record"},
    };
    for (const auto& c : casos) {
        // Each case needs its own overlay because they all write the same file, the record of
        // stage 1.
        TempDir dados, overlay;
        overlay.write("Estagios/Estagio 1.json", c.registro.dump());
        app::Options o;
        o.checkContent = true;
        o.dataDir = dados.path.string();
        o.content = overlay.path.string();
        const auto r = executar(o);
        EXPECT_EQ(r.rc, c.rc) << r.out;
        EXPECT_NE(r.out.find(c.linha), std::string::npos) << r.out;
        // The verdict goes to standard output, unlike the refusals above, and a single line means
        // the rest of the content added no complaint of its own.
        EXPECT_EQ(linhas(r.out), 1) << r.out;
    }
}

TEST(GameEstagio, InPlayARecordThatCannotBeBuiltGoesBackToTheMenuWithANotice) {
    TempDir overlay, dados;
    overlay.write("Estagios/Estagio 2.json", registroImpossivel().dump());
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.content = LABIRINTO_SOURCE_CONTENT;
    cfg.overlay = overlay.path;
    cfg.dataDir = dados.path;
    cfg.seed = 3;
    engine::Engine eng(cfg);
    app::registrarTipos(eng.templates());
    app::Game::registerScenes();
    eng.scenes().onLoaded = &app::Game::onSceneLoaded;
    // The run data is reached through a shared instance, so it is reset first to keep values from
    // an earlier test out of the checks at the end.
    DadosPartida::zerarDados();
    DadosPartida::Instance().estagioAtual = 2; // as the exit of stage 1 leaves it
    DadosPartida::Instance().moedas = 7;

    // The capture spans only the load and the apply, so the line count below leaves out whatever
    // the later steps print.
    testing::internal::CaptureStderr();
    eng.scenes().load(cenas::kEstagio);
    eng.scenes().apply(eng.scene());
    const std::string err = testing::internal::GetCapturedStderr();
    // No step has run yet: the fall back to the menu must be complete by the time apply returns.
    EXPECT_EQ(eng.scenes().current(), cenas::kMenu);
    ASSERT_NE(Aviso::atual(), nullptr);
    EXPECT_NE(Aviso::atual()->texto().find("Estagio 2: keys on monsters: "), std::string::npos)
        << Aviso::atual()->texto();
    EXPECT_EQ(linhas(err), 1) << err;
    // Plays 240 steps to show that the menu reached this way also runs, and does not throw or try
    // the stage again.
    for (int i = 0; i < 4 * 60; ++i) ASSERT_NO_THROW(eng.step());
    EXPECT_EQ(eng.scenes().current(), cenas::kMenu);
    // The run is as it was: the stage number and the coins the hero carried.
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 2);
    EXPECT_EQ(DadosPartida::Instance().moedas, 7);
}
