// Content that reads but would break play: every case is told by --check-content on
// a line naming its file and the rule, and refused where the game loads it (the
// player is told and lands on the menu, or is told at the start for a text).
#include "app/Game.h"
#include "app/Tipos.h"
#include "core/Cenas.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "support/ExecucaoJogo.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testsupport::executar;
using testsupport::TempDir;

// Takes a resource path without its extension, such as "textos/loja", and reads it from the source
// tree rather than through the engine, so the copy a case edits starts as the shipped record. A
// file that cannot be read makes the parse throw.
json shipped(const std::string& caminho) {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/" + caminho + ".json");
    return json::parse(f);
}

// Where the game meets the record: a scene it loads (with the run as the case
// leaves it), or the start of the program (texts).
constexpr int kInicio = -1;

// One broken record and what must be said about it. `regra` is searched for as plain text in two
// outputs, the checker's and the one of the load, so it must be wording that both contain word for
// word.
struct Caso {
    const char* nome;
    std::string arquivo;                 // resource path laid over the content
    std::function<void(json&)> estragar; // what breaks it (a copy of the shipped record)
    const char* regra;                   // in the checker's line and in the refusal at load
    int cena;                            // where the game reads it
    // When set, the boss is chosen from this stage before the scene loads. The snake's case needs
    // it (18), so that the boss scene meets the Cobra record the case has edited.
    int estagio = 0;                     // the stage handing over its boss (0: none handed)
};

// 10 x 1024 x 1024 = 10485760 characters, the number written in three of the messages below;
// change the size and they must follow.
std::string dezMega() { return std::string(10 * 1024 * 1024, '{'); }

// The numbers in the messages follow from what the shipped records hold: raising qntdChavesChao to
// 5 gives 6 with the one enemy key already there, against 3 key entries, and erasing index 5 of
// six lessons leaves "5 lessons". The bound of 117 is the 13 x 9 grid. A change to the shipped
// content can therefore call for new numbers here.
std::vector<Caso> casos() {
    const std::string bomber = "LabirintoBoss/Bomberman";
    const std::string tut = "Tutorial/EstagioTutorial";
    const int boss = cenas::kBoss, tutorial = cenas::kTutorial;
    return {
        // A boss arena that cannot be won or left.
        {"no boss placed", bomber, [](json& j) { j["inimigos"] = ""; }, "field 'inimigos': places no boss", boss},
        {"placement absent", bomber, [](json& j) { j.erase("inimigos"); }, "field 'inimigos': places no boss", boss},
        {"only nothing-codes", bomber, [](json& j) { j["inimigos"] = "{7,7,4},{3,3,4}"; }, "places no boss", boss},
        {"only respawn points", bomber, [](json& j) { j["inimigos"] = "{2,2,5},{12,12,5}"; },
         "a respawn point needs a snake before it", boss},
        {"card is a chest", bomber, [](json& j) { j["victoryCard"] = "Templates/Bau"; },
         "field 'victoryCard': 'Templates/Bau' is a 'Bau' template, not a victory card", boss},
        {"no card", bomber, [](json& j) { j["victoryCard"] = ""; }, "field 'victoryCard': no victory card", boss},
        {"card names nothing", bomber, [](json& j) { j["victoryCard"] = "Templates/Nenhum"; },
         "field 'victoryCard': 'Templates/Nenhum' names no template", boss},
        {"vault level negative", bomber, [](json& j) { j["atualicaoCofre"] = -1; },
         "field 'atualicaoCofre': -1 is outside the vault table's levels 0 to 3", boss},
        {"vault level huge", bomber, [](json& j) { j["atualicaoCofre"] = 2147483647; },
         "field 'atualicaoCofre': 2147483647 is outside the vault table's levels 0 to 3", boss},
        {"warp unlocks nothing", bomber,
         [](json& j) {
             j["warp"] = {false, false, false};
         },
         "field 'warp': [false, false, false] unlocks no fragment", boss},
        {"snake's warp opens the bomber's fragment first", "LabirintoBoss/Cobra",
         [](json& j) {
             j["warp"] = {true, true, false};
         },
         "field 'warp': [true, true, false] unlocks fragment 0", boss, 18},
        // Texts bounded by the grid.
        {"10 MB placement text", bomber, [](json& j) { j["inimigos"] = dezMega(); },
         "field 'inimigos': 10485760 characters, more than a 15 x 15 grid can hold", boss},
        {"10 MB arena text", bomber, [](json& j) { j["labirinto"] = dezMega(); },
         "field 'labirinto': 10485760 characters, more than a 15 x 15 grid can hold", boss},
        {"10 MB item text", tut, [](json& j) { j["itens"] = dezMega(); },
         "field 'itens': 10485760 characters, more than a 13 x 9 grid can hold", tutorial},
        // A tutorial that would load with nothing in it.
        {"garbage item text", tut, [](json& j) { j["itens"] = "garbage"; }, "field 'itens': no door entry (code 8)",
         tutorial},
        {"empty item text", tut, [](json& j) { j["itens"] = ""; }, "field 'itens': no door entry (code 8)", tutorial},
        {"item off the grid", tut, [](json& j) { j["itens"] = std::string(j["itens"]) + ",{40,3,11}"; },
         "{40,3,11}: cell outside the 13 x 9 maze", tutorial},
        {"item on a wall", tut, [](json& j) { j["itens"] = std::string(j["itens"]) + ",{0,0,11}"; },
         "{0,0,11}: cell is a wall", tutorial},
        {"unknown item code", tut, [](json& j) { j["itens"] = std::string(j["itens"]) + ",{1,1,13}"; },
         "{1,1,13}: code must be 8 (door)", tutorial},
        {"negative key count", tut, [](json& j) { j["qntdChavesChao"] = -1; },
         "field 'qntdChavesChao': expected a whole number from 0 to 117", tutorial},
        {"huge key count", tut, [](json& j) { j["qntdChavesInimigos"] = 1000000; },
         "field 'qntdChavesInimigos': expected a whole number from 0 to 117", tutorial},
        {"key counts beyond the key entries", tut, [](json& j) { j["qntdChavesChao"] = 5; },
         "3 key entries, but qntdChavesChao + qntdChavesInimigos is 6", tutorial},
        {"maze without a door", tut,
         [](json& j) {
             // Turns the first '2' into a '1'. The case relies on the shipped maze having a single
             // door cell: with none the index would be past the end, and with two the edit would
             // leave a door.
             std::string m = j["labirinto"];
             m[m.find('2')] = '1';
             j["labirinto"] = m;
         },
         "field 'labirinto': the maze has no door cell (code 2)", tutorial},
        {"door item off the door", tut, [](json& j) { j["itens"] = "{1,1,8}," + std::string(j["itens"]); },
         "the door's cell is not the maze's door cell", tutorial},
        {"empty lesson list", "Tutorial/Partes", [](json& j) { j["listaTutorial"] = json::array(); },
         "field 'listaTutorial': expected an array of at least 1", tutorial},
        {"fewer lessons than tutorial floors", "Tutorial/Partes", [](json& j) { j["listaTutorial"].erase(5); },
         "field 'listaTutorial': 5 lessons, but the maze of", tutorial},
        // What the check told but the load let through.
        {"arena floor sprite", bomber, [](json& j) { j["spritesChao"][0] = "nao_existe"; },
         "spritesChao[0]: sprite 'nao_existe' does not exist", boss},
        {"stage wall frame", "Estagios/Estagio 1", [](json& j) { j["spritesParede"][3] = "wall_dungeon:99"; },
         "field 'spritesParede[3]': sprite 'wall_dungeon:99' has only", cenas::kEstagio},
        {"stage trap template", "Estagios/Estagio 1", [](json& j) { j["armadilhas"][0] = "Templates/Nenhum"; },
         "Estagio 1: armadilhas[0]: ", cenas::kEstagio},
        {"tutorial chest template", tut, [](json& j) { j["bauFase"] = "Templates/Nenhum"; }, "bauFase: ", tutorial},
        {"shop level beyond the table", "Loja/Atributos",
         [](json& j) {
             // A picture and a price for the level the attribute table lacks.
             json& e = j["entradas"][2];
             // Limit, pictures and prices grow together, so the record stays consistent in itself
             // and the attribute table is what it outruns: the limit goes from 9 to 10.
             e["nivelMaximo"] = int(e["nivelMaximo"]) + 1;
             e["niveisSprite"].push_back(e["niveisSprite"].back());
             e["precoPorNivel"].push_back(e["precoPorNivel"].back());
         },
         "entradas[2]: nivelMaximo 10 is beyond the attribute table's last level", cenas::kLoja},
        {"shop picture", "Loja/Atributos", [](json& j) { j["entradas"][0]["niveisSprite"][1] = "nao_existe"; },
         "entradas[0]: niveisSprite[1]: sprite 'nao_existe' does not exist", cenas::kLoja},
        {"animation sprite", "animations/scaly",
         [](json& j) { j["states"]["Parado"]["sprite"]["values"][1] = "nao_existe"; },
         "state 'Parado': sprite 'nao_existe' does not exist", cenas::kEstagio},
        {"animation frame", "animations/scaly", [](json& j) { j["states"]["Parado"]["frames"] = {99}; },
         "state 'Parado': ", cenas::kEstagio},
        // A text the code asks for.
        {"text key missing", "textos/loja", [](json& j) { j.erase("titulo"); },
         "loja.json: key 'titulo' missing; the game asks for it", kInicio},
    };
}

} // namespace

// Runs a case twice on the same overlay: first through the content check, whose output must hold
// the rule, then through the game, which must refuse the record. The second half depends on
// `cena`: texts are met by starting the program, the rest by loading the scene in a test engine.
// The trace names the case in any failure.
TEST(ConteudoQuebrado, EveryCaseIsToldByTheCheckOnALineNamingItsFileAndRefusedAtLoad) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nome);
        // Made anew for each case, so a broken record or a save from one case does not reach the
        // next.
        TempDir overlay, dados;
        json j = shipped(c.arquivo);
        c.estragar(j);
        overlay.write(c.arquivo + ".json", j.dump());
        // Drops the folder: "LabirintoBoss/Bomberman" becomes "Bomberman". Without a slash, `npos
        // + 1` wraps to 0 and the whole name stays.
        const std::string arquivo = c.arquivo.substr(c.arquivo.find('/') + 1);

        app::Options o;
        o.checkContent = true;
        o.dataDir = dados.path.string();
        o.content = overlay.path.string();
        const auto r = executar(o);
        EXPECT_EQ(r.rc, 1) << r.out;
        bool achou = false;
        // Cuts the output at line breaks, because file and rule must stand on the same line. For
        // "ab\ncd" `at` goes 0, 3, 5 and the loop ends; a last line without a break has `fim` at
        // npos, and `substr` then stops at the end of the text.
        for (size_t at = 0; at < r.out.size();) {
            const size_t fim = r.out.find('\n', at);
            const std::string linha = r.out.substr(at, fim - at);
            achou = achou || (linha.find(c.regra) != std::string::npos && linha.find(arquivo) != std::string::npos);
            at = fim == std::string::npos ? r.out.size() : fim + 1;
        }
        EXPECT_TRUE(achou) << "no line naming " << arquivo << " with: " << c.regra << "\n" << r.out;

        // kInicio is no scene number, so it must not reach `scenes().load`. Two headless frames
        // are enough to get through the start, where the texts are read.
        if (c.cena == kInicio) {
            app::Options jogo;
            jogo.headless = true;
            jogo.frames = 2;
            jogo.dataDir = dados.path.string();
            jogo.content = overlay.path.string();
            const auto g = executar(jogo);
            EXPECT_NE(g.err.find(c.regra), std::string::npos) << g.err;
            continue;
        }
        // Types and scenes must be registered and the load hook set before the scene is loaded.
        // `zerarDados` comes before the boss is chosen, so the reset cannot undo the choice.
        auto eng = testsupport::motorTeste(dados.path, overlay.path, 3, true);
        app::registrarTipos(eng->templates());
        app::Game::registerScenes();
        eng->scenes().onLoaded = &app::Game::onSceneLoaded;
        DadosPartida::zerarDados();
        if (c.estagio) DadosPartida::Instance().escolherBossDoEstagio(c.estagio);
        // The capture covers the load alone and is closed before the checks, so `err` holds the
        // refusal and later output goes to the real stream.
        testing::internal::CaptureStderr();
        eng->scenes().load(c.cena);
        // The change asked for by `load` is carried out here. A refused record must end in the
        // menu within this one call.
        eng->scenes().apply(eng->scene());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(eng->scenes().current(), cenas::kMenu);
        EXPECT_NE(err.find(c.regra), std::string::npos) << err;
        // Continues rather than asserts: the notice is dereferenced below, and the remaining cases
        // should still run.
        if (!Aviso::atual()) {
            ADD_FAILURE() << "the player was not told";
            continue;
        }
        EXPECT_NE(Aviso::atual()->texto().find(arquivo), std::string::npos) << Aviso::atual()->texto();
        // Thirty more frames show that the menu keeps running after the refusal and that nothing
        // carries the player elsewhere.
        for (int i = 0; i < 30; ++i) EXPECT_NO_THROW(eng->step());
        EXPECT_EQ(eng->scenes().current(), cenas::kMenu);
    }
}

// The records the scenes are built from are looked for, not only those present.
TEST(ConteudoQuebrado, TheCheckFindsAMissingPartsFileOrTextTable) {
    for (const char* faltando : {"LabirintoBoss/Partes", "Tutorial/Partes", "textos/selecao", "Cenas/Boss"}) {
        SCOPED_TRACE(faltando);
        TempDir conteudo, dados;
        // Laying a record over the content can replace it but not take it away, so the whole
        // content is copied and the file removed from the copy.
        std::filesystem::copy(LABIRINTO_SOURCE_CONTENT, conteudo.path, std::filesystem::copy_options::recursive);
        std::filesystem::remove(conteudo.path / (std::string(faltando) + ".json"));
        // Points the run at the copy, while `o.content` stays unset. The 1 replaces a value
        // already in the environment.
        setenv("LABIRINTO_CONTENT", conteudo.path.c_str(), 1);
        app::Options o;
        o.checkContent = true;
        o.dataDir = dados.path.string();
        const auto r = executar(o);
        // Cleared before the checks, so a later test in this process does not look for its content
        // in this copy.
        unsetenv("LABIRINTO_CONTENT");
        EXPECT_EQ(r.rc, 1) << r.out;
        EXPECT_NE(r.out.find(faltando), std::string::npos) << r.out;
    }
}
