#include "stage/OrdemBosses.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json estagioDoJogo(int n) {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio " + std::to_string(n) + ".json");
    return nlohmann::json::parse(f);
}

struct Ordem {
    int estagio;
    bool deBoss;
    int antes;
    int ordem;
};

void conferir(const Ordem (&casos)[8]) {
    for (const Ordem& c : casos) {
        EXPECT_EQ(ordemBosses::estagioDeBoss(c.estagio), c.deBoss) << c.estagio;
        EXPECT_EQ(ordemBosses::bossesAntes(c.estagio), c.antes) << c.estagio;
        EXPECT_EQ(ordemBosses::ordemDoBoss(c.estagio), c.ordem) << c.estagio;
    }
}

// The shipped run: the stages after 8, 17 and 26 (which lead to a boss) are the
// boss stages, in that order.
TEST(OrdemBosses, TheShippedRecordsPlaceTheBossesAfterTheirStages) {
    testsupport::TempDir dados;
    auto eng = testsupport::motorTeste(dados.path);
    conferir({{0, false, 0, 0},
              {1, false, 0, 0},
              {8, false, 0, 0},
              {9, true, 0, 1},
              {10, false, 1, 0},
              {18, true, 1, 2},
              {27, true, 2, 3},
              {28, false, 3, 0}});
}

// A record that leads to a boss earlier moves every boss stage after it along; a
// record that does not read counts as leading to none, without a throw.
TEST(OrdemBosses, ARecordLeadingToABossMovesTheOrderAndADamagedOneCountsAsNone) {
    testsupport::TempDir dados, overlay;
    nlohmann::json quatro = estagioDoJogo(4);
    quatro["antesDoBoss"] = true;
    quatro["bossSeguinte"] = "LabirintoBoss/Bomberman";
    overlay.write("Estagios/Estagio 4.json", quatro.dump());
    overlay.write("Estagios/Estagio 17.json", "{ not json");
    auto eng = testsupport::motorTeste(dados.path, overlay.path);
    conferir({{5, true, 0, 1},
              {6, false, 1, 0},
              {9, true, 1, 2},
              {10, false, 2, 0},
              {18, false, 2, 0},
              {19, false, 2, 0},
              {27, true, 2, 3},
              {28, false, 3, 0}});
}

} // namespace
