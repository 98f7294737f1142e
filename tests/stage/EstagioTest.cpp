/*
 * Checks the two gates a stage record passes: Estagio::fromJson, which throws engine::ContentError
 * for a missing or mistyped field, and validarEstagio, which takes a parsed record and returns one
 * text line per broken rule. The tests start from the sound sample in ExemploEstagio.h, change a
 * little of it and look at the message or the returned lines. Several limits are tried from both
 * sides, so the numbers here must move together with the validator's formulas. The last tests tie
 * the rows of kTiposMonstro to their JSON fields, to the build order and to the key rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ExemploEstagio.h"
#include "engine/ContentError.h"
#include "stage/GeradorLabirinto.h"
#include "stage/TiposMonstro.h"
#include "stage/ValidadorEstagio.h"

TEST(Estagio, ReadsEveryFieldByItsName) {
    const Estagio e = exemploEstagio();
    EXPECT_EQ(e.nivel, "T");
    EXPECT_EQ(e.nomeEs, "Prueba");
    // The sample's sides differ, 21 and 15, so reading one into the other would show.
    EXPECT_EQ(e.largura, 21);
    EXPECT_EQ(e.altura, 15);
    EXPECT_EQ(e.qntdChavesChao, 3);
    // Counts are looked up by slot name, so reordering the monster table does not disturb the
    // test. The JSON field behind this row is quantidadeOvosSpherid.
    EXPECT_EQ(e.quantidades[indiceTipoMonstro("ovoSpherid")], 1);
    EXPECT_EQ(e.quantidadeTeia, 2);
    EXPECT_TRUE(e.temCofre);
    // The sample leaves bossSeguinte out altogether; it is an optional field and a missing one
    // reads as empty.
    EXPECT_TRUE(e.bossSeguinte.empty());
    EXPECT_EQ(e.spritesChao[5], "Chao 5");
    // There are eight floor slots and the sample names six, so slots 6 and 7 must stay empty
    // instead of failing the read.
    EXPECT_TRUE(e.spritesChao[6].empty() && e.spritesChao[7].empty());
    EXPECT_EQ(e.spritesParede[15], "Parede 15");
    EXPECT_EQ(e.armadilhas[1], "Templates/Teia");

    auto j = exemploEstagioJson();
    j["antesDoBoss"] = true;
    j["bossSeguinte"] = "LabirintoBoss/Cobra";
    EXPECT_EQ(Estagio::fromJson(j, "f").bossSeguinte, "LabirintoBoss/Cobra");
    // An explicit null means the same as leaving the field out. A number there is still refused,
    // as the next test shows.
    j["bossSeguinte"] = nullptr;
    EXPECT_TRUE(Estagio::fromJson(j, "f").bossSeguinte.empty());
}

TEST(Estagio, MissingOrMistypedFieldsNameTheFileAndField) {
    struct Caso {
        const char* nome;
        std::function<void(nlohmann::json&)> mudar;
        const char* esperado;
    };
    // Nothing is converted on the way in: the text "2", the fraction 7.5 and a 1 in place of true
    // are all refused. 5000000000 is a whole number but lies above 2147483647, the largest signed
    // 32-bit value. The expected texts are fragments, so the rest of the wording may change.
    const Caso casos[] = {
        {"missing", [](nlohmann::json& j) { j.erase("largura"); },
         "field 'largura': missing; expected a whole number from 1"},
        {"text as int", [](nlohmann::json& j) { j["quantidadeScaly"] = "2"; }, "field 'quantidadeScaly'"},
        {"fraction", [](nlohmann::json& j) { j["altura"] = 7.5; }, "field 'altura'"},
        {"too big", [](nlohmann::json& j) { j["quantidadeTeia"] = 5000000000LL; }, "fits in 32 bits"},
        {"side zero", [](nlohmann::json& j) { j["largura"] = 0; }, "field 'largura': expected a whole number from 1"},
        {"side huge", [](nlohmann::json& j) { j["altura"] = 100000; }, "got 100000"},
        {"bool as int", [](nlohmann::json& j) { j["temBau"] = 1; }, "field 'temBau': expected true or false"},
        {"name number", [](nlohmann::json& j) { j["nivel"] = 3; }, "field 'nivel': expected a text"},
        {"boss number", [](nlohmann::json& j) { j["bossSeguinte"] = 3; }, "field 'bossSeguinte'"},
        {"too many slots",
         [](nlohmann::json& j) {
             // Six sprites plus three make nine, one more than the eight slots.
             j["spritesChao"].push_back("a"), j["spritesChao"].push_back("b"), j["spritesChao"].push_back("c");
         },
         "field 'spritesChao': expected an array of at most 8"},
        {"slot number", [](nlohmann::json& j) { j["armadilhas"][2] = 7; }, "field 'armadilhas[2]'"},
        {"not array", [](nlohmann::json& j) { j["spritesParede"] = "Parede"; }, "field 'spritesParede'"},
        {"not object", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "expected an object"},
    };
    for (const auto& c : casos) {
        // A new sample for each case keeps one mutation from leaking into the next.
        auto j = exemploEstagioJson();
        c.mudar(j);
        try {
            Estagio::fromJson(j, "content/Estagios/Estagio 3.json");
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            // rfind with position 0 can match only at the start, so this is a prefix check: the
            // message must open with the path that was passed in, followed by a colon.
            EXPECT_EQ(m.rfind("content/Estagios/Estagio 3.json: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.esperado), std::string::npos) << c.nome << " -> " << m;
        }
    }
}

TEST(ValidarEstagio, SoundRecordPasses) {
    EXPECT_TRUE(validarEstagio(exemploEstagio(), "Estagio T").empty());
    // Even sides are widened: 6 becomes 7, the smallest maze.
    Estagio e = exemploEstagio();
    // At 7 x 7 there are (7 - 3) / 2 = 2 corridor columns with 7 - 4 = 3 usable cells each, six in
    // all. One scaly and one spike take two of them, and the spike has the single 5 x 5 block to
    // itself.
    e.largura = 6;
    e.altura = 7;
    e.qntdChavesChao = 1;
    e.qntdChavesInimigos = 0;
    e.quantidades[indiceTipoMonstro("scaly")] = 1;
    e.quantidades[indiceTipoMonstro("balzur")] = e.quantidades[indiceTipoMonstro("golem")] =
        e.quantidades[indiceTipoMonstro("slime")] = e.quantidades[indiceTipoMonstro("spherid")] =
            e.quantidades[indiceTipoMonstro("ovoSpherid")] = 0;
    e.quantidadeEspinho = 1;
    e.quantidadeTeia = 0;
    EXPECT_TRUE(validarEstagio(e, "Estagio T").empty());

    // Records whose every placement can succeed, at the edges the old allowances refused.
    struct Caso {
        const char* nome;
        std::function<void(Estagio&)> mudar;
    };
    // The sample's 21 x 15 grid sets these limits: 9 corridor columns, 15 - 5 = 10 rows for
    // golems, 9 x 11 = 99 corridor cells and 7 x 5 = 35 blocks of 3 x 3 for floor keys. Changing
    // the sample's size or counts means working these cases out again.
    const Caso sos[] = {
        {"7 x 7, one floor key, no monsters",
         [](Estagio& est) {
             est.largura = est.altura = 7;
             est.qntdChavesChao = 1;
             est.qntdChavesInimigos = 0;
             est.quantidades[indiceTipoMonstro("scaly")] = est.quantidades[indiceTipoMonstro("balzur")] =
                 est.quantidades[indiceTipoMonstro("golem")] = est.quantidades[indiceTipoMonstro("slime")] = 0;
             est.quantidades[indiceTipoMonstro("spherid")] = est.quantidades[indiceTipoMonstro("ovoSpherid")] =
                 est.quantidadeEspinho = est.quantidadeTeia = 0;
         }},
        {"a key in every block", [](Estagio& est) { est.qntdChavesChao = 35; }},
        {"more than half the blocks", [](Estagio& est) { est.qntdChavesChao = 18; }},
        {"a golem for every corridor column",
         [](Estagio& est) {
             // With nine golems the last one is sure of (9 - 9 + 1) x (10 - 9 + 1) = 2 cells. The
             // other early monsters and the traps go to zero so that the one scaly cannot take
             // both.
             est.quantidades[indiceTipoMonstro("golem")] = 9;
             est.quantidadeEspinho = est.quantidadeTeia = est.quantidades[indiceTipoMonstro("balzur")] =
                 est.quantidades[indiceTipoMonstro("spherid")] = 0;
             est.quantidades[indiceTipoMonstro("scaly")] = 1;
         }},
        {"every corridor cell taken",
         [](Estagio& est) {
             // 90 scaly, one each of balzur, slime, spherid and egg, 3 spikes and 2 webs add up to
             // exactly 99 cells.
             est.quantidades[indiceTipoMonstro("scaly")] = 90, est.quantidades[indiceTipoMonstro("golem")] = 0;
         }},
        {"golems share room with slimes",
         [](Estagio& est) {
             // Without golems this comes to 98 cells; counting the seven golems would give 105 and
             // break the limit of 99. It passes because a golem does not use up a cell for the
             // monsters placed after it.
             est.quantidades[indiceTipoMonstro("slime")] = 88, est.quantidades[indiceTipoMonstro("golem")] = 7;
         }},
        {"the last golem still has a cell",
         [](Estagio& est) {
             // The seventh golem is sure of (9 - 7 + 1) x (10 - 7 + 1) = 12 cells. 4 scaly, a
             // balzur, a spherid and 5 traps can block 11 of them, which leaves one.
             est.quantidades[indiceTipoMonstro("scaly")] = 4, est.quantidades[indiceTipoMonstro("golem")] = 7;
         }},
        {"the largest side", [](Estagio& est) { est.largura = est.altura = GeradorLabirinto::kLadoMaximo; }},
    };
    for (const auto& c : sos) {
        Estagio est = exemploEstagio();
        c.mudar(est);
        const auto linhas = validarEstagio(est, "Estagio T");
        EXPECT_TRUE(linhas.empty()) << c.nome << ": " << (linhas.empty() ? "" : linhas[0]);
    }
}

// Each mutation must break one rule and no other, because exactly one line is expected. Where a
// change would also upset a second rule, the case adjusts other counts to keep that rule
// satisfied.
TEST(ValidarEstagio, EachBrokenRuleGetsOneLineNamingStageAndRule) {
    struct Caso {
        const char* nome;
        std::function<void(Estagio&)> mudar;
        const char* regra;
        std::string detalhe;
    };
    // The size case one above kLadoMaximo expects kLadoMaximo + 2 in the text, since the check
    // reports the side after widening. Seven keys exceed the sample's six possible carriers: 2
    // scaly and one each of balzur, golem, slime and spherid, with the egg left out. The chest and
    // vault cases fail because the sample sets temBau and temCofre.
    const Caso casos[] = {
        {"too small", [](Estagio& e) { e.largura = 5; }, "size", "gives a 5 x 15 maze"},
        {"too large", [](Estagio& e) { e.altura = GeradorLabirinto::kLadoMaximo + 1; }, "size",
         std::to_string(GeradorLabirinto::kLadoMaximo + 2) + " maze"},
        {"negative", [](Estagio& e) { e.quantidades[indiceTipoMonstro("slime")] = -1; }, "counts",
         "quantidadeSlime is -1"},
        {"keys on monsters", [](Estagio& e) { e.qntdChavesInimigos = 7; }, "keys on monsters", "only 6"},
        {"three key carriers, one monster",
         [](Estagio& e) {
             e.qntdChavesInimigos = 3;
             e.quantidades[indiceTipoMonstro("balzur")] = e.quantidades[indiceTipoMonstro("golem")] =
                 e.quantidades[indiceTipoMonstro("slime")] = e.quantidades[indiceTipoMonstro("spherid")] = 0;
             e.quantidades[indiceTipoMonstro("scaly")] = 1;
         },
         "keys on monsters", "only 1"},
        {"golem rows", [](Estagio& e) { e.altura = 9, e.largura = 41, e.quantidades[indiceTipoMonstro("golem")] = 5; },
         "golems", "sure of only 4 (19 corridor columns, 4 rows"},
        {"golem columns",
         [](Estagio& e) { e.largura = 9, e.altura = 41, e.quantidades[indiceTipoMonstro("golem")] = 4; }, "golems",
         "sure of only 3 (3 corridor columns"},
        {"a golem past the corridor columns", [](Estagio& e) { e.quantidades[indiceTipoMonstro("golem")] = 10; },
         "golems", "sure of only 9"},
        {"more keys than blocks", [](Estagio& e) { e.qntdChavesChao = 36; }, "floor keys", "only 35 blocks of 3 x 3"},
        {"crowded",
         [](Estagio& e) {
             // One scaly more than the passing case above, so 100 cells are asked for where 99 are
             // sure.
             e.quantidades[indiceTipoMonstro("scaly")] = 91, e.quantidades[indiceTipoMonstro("golem")] = 0;
         },
         "free cells", "sure of only 99"},
        {"the first monsters may block the last golem",
         [](Estagio& e) {
             // With 5 scaly the first monsters and traps number 12, as many as the last golem's
             // cells, so they could block them all. Four scaly is the passing neighbour of this
             // case.
             e.quantidades[indiceTipoMonstro("scaly")] = 5, e.quantidades[indiceTipoMonstro("golem")] = 7;
         },
         "golems", "the last of 7 golems has 12 corridor cells"},
        {"boss never used", [](Estagio& e) { e.bossSeguinte = "LabirintoBoss/Cobra"; }, "boss", "antesDoBoss is false"},
        {"floor sprite", [](Estagio& e) { e.spritesChao[3].clear(); }, "sprites", "spritesChao"},
        {"wall sprite", [](Estagio& e) { e.spritesParede[15].clear(); }, "sprites", "spritesParede"},
        {"spike template", [](Estagio& e) { e.armadilhas[0].clear(); }, "templates", "spikes"},
        {"chest template", [](Estagio& e) { e.bauFase.clear(); }, "templates", "bauFase"},
        {"vault template", [](Estagio& e) { e.cofre.clear(); }, "templates", "cofre"},
    };
    for (const auto& c : casos) {
        Estagio e = exemploEstagio();
        c.mudar(e);
        const auto linhas = validarEstagio(e, "Estagio 4");
        // An ASSERT is needed here because the checks below read linhas[0], which does not exist
        // when nothing was reported.
        ASSERT_EQ(linhas.size(), 1u) << c.nome << ": " << (linhas.empty() ? "" : linhas[0] + " / ...");
        const std::string prefixo = std::string("Estagio 4: ") + c.regra + ": ";
        EXPECT_EQ(linhas[0].rfind(prefixo, 0), 0u) << c.nome << " -> " << linhas[0];
        EXPECT_NE(linhas[0].find(c.detalhe), std::string::npos) << c.nome << " -> " << linhas[0];
    }
}

TEST(ValidarEstagio, HugeCountsDoNotOverflow) {
    Estagio e = exemploEstagio();
    // The three counts add up to 6442450941, far beyond a 32-bit int. A sum kept in int could wrap
    // and look small enough to pass.
    e.quantidades[indiceTipoMonstro("scaly")] = e.quantidades[indiceTipoMonstro("balzur")] =
        e.quantidades[indiceTipoMonstro("slime")] = 2147483647;
    const auto linhas = validarEstagio(e, "E");
    ASSERT_FALSE(linhas.empty());
    // The free cells line is expected last; lines for other rules may come before it.
    EXPECT_NE(linhas.back().find("free cells"), std::string::npos);
}

TEST(TiposMonstro, EachRowReadsItsOwnCountFieldAndARequiredOneMustBeThere) {
    for (size_t i = 0; i < kNumTiposMonstro; ++i) {
        auto j = exemploEstagioJson();
        // With the other rows at zero and a 4 in row i alone, a field read into the wrong row
        // shows up at both rows.
        for (size_t k = 0; k < kNumTiposMonstro; ++k) j[kTiposMonstro[k].campo] = 0;
        j[kTiposMonstro[i].campo] = 4;
        const Estagio e = Estagio::fromJson(j, "f");
        for (size_t k = 0; k < kNumTiposMonstro; ++k)
            EXPECT_EQ(e.quantidades[k], k == i ? 4 : 0) << kTiposMonstro[i].campo << " read into row " << k;
        // Depending on campoExigido, a missing count is either an error or reads as zero.
        j.erase(kTiposMonstro[i].campo);
        if (kTiposMonstro[i].campoExigido) {
            EXPECT_THROW(Estagio::fromJson(j, "f"), engine::ContentError) << kTiposMonstro[i].campo;
        } else {
            EXPECT_EQ(Estagio::fromJson(j, "f").quantidades[i], 0) << kTiposMonstro[i].campo;
        }
    }
}

TEST(TiposMonstro, KeyCarriersAreBuiltBeforeTheRestAndKeysCountOnlyThem) {
    const auto ordem = ordemDaConstrucao();
    // Turns true at the first kind that cannot carry a key; a carrier found after that breaks the
    // order.
    bool outros = false;
    for (size_t i : ordem) {
        if (!kTiposMonstro[i].podeTerChave) outros = true;
        else EXPECT_FALSE(outros) << kTiposMonstro[i].slot << " may carry a key but comes after one that cannot";
    }
    // Only the kinds that may carry a key count for qntdChavesInimigos.
    Estagio e = exemploEstagio();
    // Five eggs and nothing else give zero possible carriers, so even one monster key is too many.
    e.quantidades.fill(0);
    e.quantidades[kTipoOvoSpherid] = 5;
    e.qntdChavesInimigos = 1;
    const auto linhas = validarEstagio(e, "E");
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_NE(linhas[0].find("keys on monsters"), std::string::npos) << linhas[0];
}
