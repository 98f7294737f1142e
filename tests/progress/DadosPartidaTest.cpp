/*
 * Checks the run data of DadosPartida against a real save file in a temporary folder and a small
 * progression table in an overlay. The usual path is that a save is written, the run data is reset
 * and built from it, a method changes something, and both the object in memory and a new read of
 * the disk are compared with the expected values. The run data is reached through one shared
 * access point, so without that reset, state would carry over from one case to the next.
 */
#include "support/MotorTeste.h"
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "progress/DadosPartida.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"

namespace {

// A small table of its own, so the cases read the same whatever the game's
// authored progression is.
const char* kTabela = R"({
  "fortitude": [1, 2, 3],
  "potencia": [25, 58, 99],
  "celeridade": [5, 10],
  "segundaTentativaDrop": [0, 50],
  "maximoMoedaCofre": [100, 200, 300]
})";

// A boss record with only the two values the tests vary, the vault level and the three warp flags;
// the rest is fixed filler around a 3 by 3 maze whose middle cell alone is 0.
nlohmann::json bossJson(int atualicaoCofre, std::array<bool, 3> warp) {
    return {{"nivel", "B"},
            {"nomePt", "Chefe"},
            {"nomeEn", "Boss"},
            {"nomeEs", "Jefe"},
            {"largura", 3},
            {"altura", 3},
            {"labirinto", "{1,1,1},{1,0,1},{1,1,1}"},
            {"ultimaFase", false},
            {"inimigos", ""},
            {"spritesChao", {"c0"}},
            {"spritesParede", nlohmann::json::array()},
            {"armadilhas", nlohmann::json::array()},
            {"bauFase", "Bau"},
            {"victoryCard", "Card"},
            {"warp", warp},
            {"atualicaoCofre", atualicaoCofre}};
}

class DadosPartidaTest : public ::testing::Test {
protected:
    // The folders are declared before the engine, so they are destroyed after it and its paths
    // stay valid to the end.
    testsupport::TempDir dados, overlay;
    std::unique_ptr<engine::Engine> eng;

    void SetUp() override {
        overlay.write("Atributos/Nivel de Atributos.json", kTabela);
        eng = testsupport::motorTeste(dados.path, overlay.path);
        SaveSystem::takeNotices();
    }

    // The save on disk before the run data is built.
    void gravar(const SaveFile& s) {
        SaveSystem::SaveGame(s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                             s.quantidadeRevive, s.moedas, s.nivelCofre, s.fragmentoBoss1, s.fragmentoBoss2,
                             s.fragmentoBoss3);
    }
    // zerarDados must stand between the write and Instance: it drops the old run data, so that
    // what Instance returns is built from the save just written.
    DadosPartida& construir(const SaveFile& s) {
        gravar(s);
        DadosPartida::zerarDados();
        return DadosPartida::Instance();
    }
    static SaveFile disco() { return SaveSystem::LoadSave(); }
};

TEST_F(DadosPartidaTest, NewInstallationCreatesAZeroSaveAndStartsFromTheFirstLevels) {
    const SaveSystem::FixedFolder outra("/nonexistent-folder-the-engine-must-override");
    DadosPartida::zerarDados();
    const auto& d = DadosPartida::Instance();
    const auto save = dados.path / "gamesave.vrk";
    ASSERT_TRUE(std::filesystem::exists(save));
    // A save stream has a fixed size, since its numbers and flags take the same bytes whatever
    // they hold; a zero save is as long as a full one.
    EXPECT_EQ(std::filesystem::file_size(save), 317u);
    EXPECT_EQ(d.arquivoSave, SaveFile{});
    // Level 0 reads the first entry of each table: 1 heart, 25 adrenaline, a gain of 5, a drop
    // chance of 0 and a vault of 100.
    EXPECT_EQ(d.hpPlayer, 1);
    EXPECT_EQ(d.hpAtual, 1);
    EXPECT_FLOAT_EQ(d.adrenalinaMaxima, 25);
    EXPECT_FLOAT_EQ(d.aumentoAdrenalina, 5);
    EXPECT_FLOAT_EQ(d.chancesSegundoDrop, 0);
    EXPECT_EQ(d.maximoNoCofre, 100);
    EXPECT_EQ(d.quantidadeAnima, 0);
    EXPECT_EQ(d.moedas, 0);
    EXPECT_EQ(d.estagioAtual, 1);
    EXPECT_EQ(d.ataquePlayer, 1);
    EXPECT_FLOAT_EQ(d.velocidadePlayer, 3.0f);
    EXPECT_FLOAT_EQ(d.adrenalinaPlayer, 0);
    EXPECT_FALSE(d.leuEstagio);
}

TEST_F(DadosPartidaTest, StatsComeFromTheSavedLevelsAndOutOfTableLevelsAreClamped) {
    struct Caso {
        SaveFile save;
        int hp;
        float adrenalina, ganho, chance;
        int cofre;
    };
    // First row: levels 1, 2, 1, 1 and vault level 2 index the tables from 0 and give fortitude 2,
    // potencia 99, celeridade 10, second drop 50 and vault 300. The 4 is the revive count.
    const Caso casos[] = {
        {{1, 2, 1, 1, 4, 0, 2}, 2, 99, 10, 50, 300},
        // A hand-edited save: past the end reads the last entry, below 0 the first.
        {{99, -3, 7, -1, 0, 0, 50}, 3, 25, 10, 0, 300},
        {{-1, 3, -8, 2, 0, 0, -2}, 1, 99, 5, 50, 100},
    };
    for (const auto& c : casos) {
        const auto& d = construir(c.save);
        SCOPED_TRACE(c.save.toJson().dump());
        EXPECT_EQ(d.hpPlayer, c.hp);
        EXPECT_EQ(d.hpAtual, c.hp);
        EXPECT_FLOAT_EQ(d.adrenalinaMaxima, c.adrenalina);
        EXPECT_FLOAT_EQ(d.aumentoAdrenalina, c.ganho);
        EXPECT_FLOAT_EQ(d.chancesSegundoDrop, c.chance);
        EXPECT_EQ(d.maximoNoCofre, c.cofre);
        EXPECT_EQ(d.quantidadeAnima, c.save.quantidadeRevive);
    }
}

// Only the room left under the ceiling is banked: with 80 in the vault and 50 carried, 20 go in
// and 30 stay. A vault already past the ceiling is not cut back to it.
TEST_F(DadosPartidaTest, VaultBanksUpToItsCeiling) {
    struct Caso {
        int banco, carregadas;
        int moedasDepois, bancoDepois;
    };
    // Ceiling 100 (vault level 0).
    const Caso casos[] = {
        {80, 50, 30, 100},  // fills the vault, the rest stays carried
        {120, 10, 10, 120}, // already over the ceiling: nothing banked
        {0, 0, 0, 0},       // nothing to bank
        {100, 5, 5, 100},   // exactly full still banks nothing more
        {40, 60, 0, 100},   // exactly reaching the ceiling banks it all
        {10, 30, 0, 40},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " banked, " + std::to_string(c.carregadas) + " carried");
        SaveFile s;
        s.moedas = c.banco;
        // A fragment and a luck level are set besides the coins, so that banking which rebuilt the
        // save from zeros would be caught.
        s.fragmentoBoss2 = true;
        s.nivelSorte = 1;
        auto& d = construir(s);
        d.moedas = 999; // whatever the stage held; the argument is what counts
        d.salvarMoedasCofre(c.carregadas);
        EXPECT_EQ(d.moedas, c.moedasDepois);
        SaveFile esperado = s;
        esperado.moedas = c.bancoDepois;
        EXPECT_EQ(disco(), esperado);
        EXPECT_EQ(d.arquivoSave, esperado);
    }
}

// True needs a fortitude level of at most 1 and the other three at 0; the adrenaline, gain and
// luck rows each fail through a single level.
TEST_F(DadosPartidaTest, MinimalAttributesAllowOneFortitudeLevelOnly) {
    struct Caso {
        int vida, adrenalina, ganho, sorte;
        bool minimos;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, true},  {1, 0, 0, 0, true},  {2, 0, 0, 0, false},
        {0, 1, 0, 0, false}, {1, 0, 1, 0, false}, {0, 0, 0, 1, false},
    };
    for (const auto& c : casos) {
        const auto& d = construir({c.vida, c.adrenalina, c.ganho, c.sorte});
        EXPECT_EQ(d.atributosMinimos(), c.minimos) << c.vida << c.adrenalina << c.ganho << c.sorte;
    }
}

TEST_F(DadosPartidaTest, ReviveRestoresTheHeroAndKeepsTheStage) {
    auto& d = construir({0, 0, 0, 0, 2, 50, 0});
    d.estagioAtual = 4;
    // Kept as a reference, so that its address can show later that the revive did not load the
    // stage again.
    const Estagio& antes = d.lerEstagioNormal();
    d.moedas = 17;
    d.hpAtual = 0;
    d.adrenalinaPlayer = 40;
    // Bought in the shop since the run began: the revive reads the saved levels.
    d.salvarAtributos(2, 1, 0, 0, 2);

    ASSERT_TRUE(d.usarAnima());
    // Fortitude level 2 gives 3 hearts and potencia level 1 gives 58; the old level 0 would have
    // given 1 and 25.
    EXPECT_EQ(d.hpPlayer, 3);
    EXPECT_EQ(d.hpAtual, 3);
    EXPECT_FLOAT_EQ(d.adrenalinaMaxima, 58);
    EXPECT_FLOAT_EQ(d.adrenalinaPlayer, 0);
    EXPECT_EQ(d.moedas, 17);
    EXPECT_EQ(d.estagioAtual, 4);
    EXPECT_TRUE(d.leuEstagio);
    EXPECT_EQ(&d.lerEstagioNormal(), &antes);
    EXPECT_EQ(d.quantidadeAnima, 1);
    EXPECT_EQ(disco().quantidadeRevive, 1);
    EXPECT_EQ(disco().moedas, 50);

    ASSERT_TRUE(d.usarAnima());
    d.hpAtual = 0;
    // None left: nothing is spent, nothing restored, and the count never goes negative.
    EXPECT_FALSE(d.usarAnima());
    EXPECT_EQ(d.hpAtual, 0);
    EXPECT_EQ(d.quantidadeAnima, 0);
    EXPECT_EQ(disco().quantidadeRevive, 0);
}

TEST_F(DadosPartidaTest, StageLookupsAreCachedUntilTheStageAdvances) {
    // Takes the shipped stage and changes only the name, so the record stays complete and the name
    // tells which load it came from.
    auto estagio = [](const std::string& nome) {
        std::ifstream in(std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio 1.json");
        auto j = nlohmann::json::parse(in);
        j["nomePt"] = nome;
        return j.dump();
    };
    overlay.write("Estagios/Estagio 1.json", estagio("primeiro"));
    auto& d = construir({});
    const Estagio& a = d.lerEstagioNormal();
    EXPECT_EQ(a.nomePt, "primeiro");
    EXPECT_TRUE(d.leuEstagio);

    // The asset store would now give another record; the stage keeps its own.
    overlay.write("Estagios/Estagio 1.json", estagio("trocado"));
    // Without this the store itself could return the old record, and the test would pass even if
    // DadosPartida kept nothing.
    eng->assets().clearCache();
    const Estagio& b = d.lerEstagioNormal();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.nomePt, "primeiro");

    d.passarDeFase();
    EXPECT_FALSE(d.leuEstagio);
    EXPECT_EQ(d.estagioAtual, 2);
    std::ifstream in(std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio 2.json");
    EXPECT_EQ(d.lerEstagioNormal().nomePt, nlohmann::json::parse(in)["nomePt"].get<std::string>());

    // The flag is shared: a boss lookup with its own cache empty still loads.
    overlay.write("LabirintoBoss/Bomberman.json", bossJson(1, {true, false, false}).dump());
    // The stage 2 lookup has just set the flag again; if it were clear, the boss lookup would say
    // nothing about sharing it.
    ASSERT_TRUE(d.leuEstagio);
    EXPECT_EQ(d.lerEstagioBoss().nomePt, "Chefe");
}

TEST_F(DadosPartidaTest, VictoryRaisesTheVaultNeverLowersItAndStoresTheFragment) {
    struct Caso {
        int salvo, boss;
        int nivelDepois, teto;
    };
    // The higher of saved and boss level is stored. Level 9 is stored as it is, but its ceiling
    // comes from the last entry, 300; level 1 gives 200.
    const Caso casos[] = {{0, 2, 2, 300}, {2, 1, 2, 300}, {1, 1, 1, 200}, {0, 9, 9, 300}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.salvo) + " -> " + std::to_string(c.boss));
        SaveFile s;
        s.nivelCofre = c.salvo;
        s.moedas = 70;
        auto& d = construir(s);
        // Two warp flags are set, the second and the third, yet only the second fragment is
        // expected: one victory gives one fragment.
        d.bossAtual = EstagioBoss::fromJson(bossJson(c.boss, {false, true, true}), "boss.json");
        d.salvarWarp();
        d.expandirCofre();
        EXPECT_EQ(disco().nivelCofre, c.nivelDepois);
        EXPECT_EQ(d.maximoNoCofre, c.teto);
        EXPECT_FALSE(disco().fragmentoBoss1);
        EXPECT_TRUE(disco().fragmentoBoss2);
        EXPECT_FALSE(disco().fragmentoBoss3);
        EXPECT_EQ(disco().moedas, 70);
    }
}

TEST_F(DadosPartidaTest, EveryChangeStartsFromAFreshReadOfTheDisk) {
    struct Caso {
        const char* nome;
        std::function<void(DadosPartida&)> mudar;
        std::function<void(SaveFile&)> esperado;
    };
    const Caso casos[] = {
        {"salvarMoedas", [](DadosPartida& d) { d.salvarMoedas(250); }, [](SaveFile& s) { s.moedas = 250; }},
        {"salvarQuantidadeAnima", [](DadosPartida& d) { d.salvarQuantidadeAnima(3); },
         [](SaveFile& s) { s.quantidadeRevive = 3; }},
        {"salvarAtributos", [](DadosPartida& d) { d.salvarAtributos(1, 2, 1, 1, 5); },
         [](SaveFile& s) {
             s.nivelVidaMaxima = 1;
             s.nivelAdrenalinaMaxima = 2;
             s.nivelGanhoAdrenalina = 1;
             s.nivelSorte = 1;
             s.quantidadeRevive = 5;
         }},
        {"salvarMoedasCofre", [](DadosPartida& d) { d.salvarMoedasCofre(5); }, [](SaveFile& s) { s.moedas += 5; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& d = construir({});
        // Changed behind the run data's back: its copy is stale now.
        SaveFile outro{0, 0, 0, 0, 1, 42, 2, true, false, true};
        gravar(outro);
        c.mudar(d);
        // The expected file is the outside save plus this one change. A method that wrote from its
        // own stale copy would bring back zeros, for instance 5 banked coins in place of 42 + 5 =
        // 47.
        SaveFile esperado = outro;
        c.esperado(esperado);
        EXPECT_EQ(disco(), esperado);
        EXPECT_EQ(d.arquivoSave, esperado);
    }
}

TEST_F(DadosPartidaTest, ResetWritesAZeroSaveAndLeavesTheDeathLog) {
    auto& d = construir({3, 2, 1, 1, 4, 90, 1, true, true, false});
    ASSERT_TRUE(d.registrarMorte());
    d.resetarDados();
    EXPECT_EQ(disco(), SaveFile{});
    EXPECT_EQ(d.arquivoSave, SaveFile{});
    ASSERT_TRUE(d.lerLogMorte().has_value());
    EXPECT_EQ(d.lerLogMorte()->size(), 1u);
}

TEST_F(DadosPartidaTest, EachDeathAppendsOneRecordToTheLog) {
    auto& d = construir({1, 0, 2, 0, 1, 40, 0});
    EXPECT_FALSE(d.lerLogMorte().has_value());
    d.estagioAtual = 5;
    d.moedas = 12;
    ASSERT_TRUE(d.registrarMorte());
    // The same death told twice (the hero, then the game-over screen) is one record.
    EXPECT_FALSE(d.registrarMorte());
    // The revive ends the death already recorded, so the next one counts as new.
    ASSERT_TRUE(d.usarAnima());
    d.moedas = 3;
    ASSERT_TRUE(d.registrarMorte());

    auto log = d.lerLogMorte();
    ASSERT_TRUE(log.has_value());
    ASSERT_EQ(log->size(), 2u);
    // Fields in order: attempt number, vault coins, coins lost, stage, then the four saved levels.
    // The second record differs only in attempt and coins lost, as the revive keeps the stage.
    EXPECT_EQ((*log)[0], (SaveDeath{0, 40, 12, 5, 1, 0, 2, 0}));
    EXPECT_EQ((*log)[1], (SaveDeath{1, 40, 3, 5, 1, 0, 2, 0}));

    // A new run may die again.
    DadosPartida::zerarDados();
    EXPECT_TRUE(DadosPartida::Instance().registrarMorte());
    EXPECT_EQ(DadosPartida::Instance().lerLogMorte()->size(), 3u);
}

} // namespace
