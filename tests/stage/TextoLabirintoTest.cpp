/*
 * Checks how maze text becomes a grid, and how the boss and tutorial records that carry such text
 * are read. The parser takes the text, the expected width and height, and a file name that it puts
 * in its errors. The record tests start from one shared set of valid fields, add their own, then
 * damage single values and expect a ContentError.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/ContentError.h"
#include "stage/EstagioBoss.h"
#include "stage/EstagioTutorial.h"
#include "stage/TextoLabirinto.h"

TEST(TextoLabirinto, GroupsAreColumnsFromTheBottomUp) {
    const Grade meio = lerTextoLabirinto("{1,1,1},{1,0,1},{1,1,1}", 3, 3, "m.json");
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(meio(x, y), (x == 1 && y == 1) ? 0 : 1) << x << "," << y;

    // Braces round the whole text change nothing.
    const Grade envolto = lerTextoLabirinto("{{1,1,1},{1,0,1},{1,1,1}}", 3, 3, "m.json");
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(envolto(x, y), meio(x, y)) << x << "," << y;

    // The first grid looks the same when transposed, so this one fixes the axes: the 0 is the
    // third digit of the second group, hence x = 1, y = 2.
    const Grade alto = lerTextoLabirinto("{1,1,1},{1,1,0},{1,1,1}", 3, 3, "m.json");
    EXPECT_EQ(alto(1, 2), 0);
    EXPECT_EQ(alto(1, 1), 1);

    // Not square: 2 columns of 3 cells, any digit kept as it stands.
    const Grade r = lerTextoLabirinto("{0,5,9},{6,2,3}", 2, 3, "m.json");
    EXPECT_EQ(r.tamanhoX(), 2);
    EXPECT_EQ(r.tamanhoY(), 3);
    EXPECT_EQ(r(0, 2), 9);
    EXPECT_EQ(r(1, 0), 6);
    EXPECT_EQ(r(1, 2), 3);
}

TEST(TextoLabirinto, WrongShapesAreRefusedNamingTheFile) {
    struct Caso {
        const char* texto;
        int largura, altura;
        const char* motivo;
    };
    // Sizes are width, then height. Positions count from 0 over the whole text, so the 'a' after
    // "{1,1,1},{1," is at 11. A space is refused like any other stray character, and a zero size
    // is refused even though its text is well formed.
    const Caso casos[] = {
        {"{1,1,1},{1,0,1}", 3, 3, "2 columns, expected 3"},
        {"{1,1,1},{1,0,1},{1,1,1},{1,1,1}", 3, 3, "more than 3 columns"},
        {"{1,1,1},{1,0,1},{1,1,1}}", 3, 3, "more than 3 columns"},
        {"{{1,1,1},{1,0,1},{1,1,1},{1,1,1}}", 3, 3, "more than 3 columns"},
        {"{1,1},{1,0,1},{1,1,1}", 3, 3, "column 0 has 2 cells"},
        {"{1,1,1,1},{1,0,1},{1,1,1}", 3, 3, "column 0 has more than 3 cells"},
        {"{1,1,1},{1,0,1},{1,1,1", 3, 3, "not closed"},
        {"{1,1,1},{1,a,1},{1,1,1}", 3, 3, "'a' at position 11"},
        {"{1,1,1}, {1,0,1},{1,1,1}", 3, 3, "code 32"},
        {"{1,-1,1},{1,0,1},{1,1,1}", 3, 3, "'-'"},
        {"", 3, 3, "0 columns"},
        {"{1}", 0, 1, "size 0 x 1"},
    };
    for (const auto& c : casos) {
        try {
            lerTextoLabirinto(c.texto, c.largura, c.altura, "arena.json");
            // Without this, a text that is wrongly accepted would throw nothing and the case would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.texto;
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("arena.json"), std::string::npos) << m;
            EXPECT_NE(m.find(c.motivo), std::string::npos) << c.texto << " -> " << m;
        }
    }
}

namespace {

// The fields both record kinds share, around a closed 3 x 3 room. Empty lists need json::array(),
// because a bare {} would become null.
nlohmann::json comumFixo() {
    return {{"nivel", "B"},
            {"nomePt", "a"},
            {"nomeEn", "b"},
            {"nomeEs", "c"},
            {"largura", 3},
            {"altura", 3},
            {"labirinto", "{1,1,1},{1,0,1},{1,1,1}"},
            {"spritesChao", {"c0"}},
            {"spritesParede", nlohmann::json::array()},
            {"armadilhas", nlohmann::json::array()},
            {"bauFase", "Bau"}};
}

} // namespace

TEST(EstagiosFixos, BossRecordReadsAndRefusesADamagedArena) {
    nlohmann::json j = comumFixo();
    j.update({{"ultimaFase", true},
              {"inimigos", "{1,1,1}"},
              {"victoryCard", "Card"},
              {"warp", {true, false, true}},
              {"atualicaoCofre", 2}});
    const EstagioBoss b = EstagioBoss::fromJson(j, "boss.json");
    EXPECT_EQ(b.largura, 3);
    EXPECT_TRUE(b.ultimaFase);
    EXPECT_EQ(b.warp, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(b.atualicaoCofre, 2);
    EXPECT_EQ(b.spritesChao[0], "c0");
    // One floor sprite is enough: the places the list does not fill stay empty strings.
    EXPECT_TRUE(b.spritesChao[1].empty());

    // Each column of the text still has 3 cells, so the declared height no longer matches.
    j["altura"] = 4;
    EXPECT_THROW(EstagioBoss::fromJson(j, "boss.json"), engine::ContentError);
    // The height is put back so that the two-element warp list is the only thing left to refuse.
    j["altura"] = 3;
    j["warp"] = {true, false};
    EXPECT_THROW(EstagioBoss::fromJson(j, "boss.json"), engine::ContentError);
}

TEST(EstagiosFixos, TutorialKeyCountsDefaultToTwoAndOne) {
    nlohmann::json j = comumFixo();
    // A corridor of five floor cells ending in the door: three keys, the monster, the vault.
    j["largura"] = 7;
    j["labirinto"] = "{1,1,1},{1,0,1},{1,0,1},{1,0,1},{1,0,1},{1,0,1},{1,2,1}";
    // The first two numbers of each triple match a cell of the corridor: {6,1,8} is on the door at
    // x = 6, y = 1, and the others are on the floor cells x = 1 to 5.
    j["itens"] = "{6,1,8},{1,1,9},{2,1,9},{3,1,9},{4,1,10},{5,1,12}";
    const EstagioTutorial t = EstagioTutorial::fromJson(j, "tut.json");
    EXPECT_EQ(t.qntdChavesChao, 2);
    EXPECT_EQ(t.qntdChavesInimigos, 1);
    // One and two still add up to the three keys laid out, as the defaults two and one do.
    j["qntdChavesChao"] = 1;
    j["qntdChavesInimigos"] = 2;
    EXPECT_EQ(EstagioTutorial::fromJson(j, "tut.json").qntdChavesChao, 1);

    // Four columns against a declared width of 7.
    j["labirinto"] = "{1,1,1},{1,0,1},{1,1,1},{1,1,1}";
    EXPECT_THROW(EstagioTutorial::fromJson(j, "tut.json"), engine::ContentError);
}
