// What the screens and the board report to the games service while signed in: each
// report is one line of the recording client, so a report dropped from a screen fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Labirinto.h"
#include "core/Cenas.h"
#include "engine/AssetStore.h"
#include "online/ClienteGravador.h"
#include "online/GPGSIds.h"
#include "progress/SaveSystem.h"
#include "ui/TelasFixture.h"

namespace {

using Chamadas = std::vector<std::string>;

// Signs in through the recording client before each test, so a test only has to load a screen or
// call the board and then compare the recorded list. Comparing the whole list makes a missing,
// repeated or reordered report fail.
struct Relatos : ::testing::Test {
    Telas t;
    std::shared_ptr<Chamadas> chamadas;
    GPGSIds ids;

    void SetUp() override {
        auto c = std::make_unique<ClienteGravador>();
        // Copied before the move, because afterwards the service owns the client; the shared
        // pointer keeps the list readable from the tests.
        chamadas = c->chamadas;
        auto pendentes = c->pendentes;
        GooglePlayServices::definirCliente(std::move(c));
        GooglePlayServices::logar();
        // logar leaves one callback waiting, and answering it with true completes the sign-in. The
        // fatal check also guards the index 0 used next.
        ASSERT_EQ(pendentes->size(), 1u);
        (*pendentes)[0](true, "");
        ASSERT_TRUE(GooglePlayServices::isLogado());
        ids = t.eng->assets().load<GPGSIds>(GPGSIds::kCaminho);
        t.settings().setInt("Tutorial2", 1);
        // Drops whatever the sign-in recorded, so each test starts from an empty list.
        chamadas->clear();
    }
};

TEST_F(Relatos, TheGameOverScreenReportsTheDeathOnce) {
    t.carregar(cenas::kGameOver);
    t.passos(3);
    EXPECT_EQ(*chamadas,
              (Chamadas{"passos " + ids.achievement_tireless + " 1", "passos " + ids.achievement_obstinate + " 1",
                        "passos " + ids.achievement_stubborn + " 1", "passos " + ids.achievement_immortal + " 1",
                        "evento " + ids.event_deaths + " 1"}));
}

TEST_F(Relatos, EveryStartButtonReportsARunStartAndBackDoesNot) {
    for (int k = 0; k < 3; ++k) {
        // Written again on each pass, because the click in the pass before has already started a
        // run.
        SaveSystem::SaveGame(0, 0, 0, 0, 0, 0, 0, true, true, false);
        DadosPartida::zerarDados();
        t.carregar(cenas::kSelecaoFases);
        t.passos(1);
        EXPECT_TRUE(chamadas->empty()) << "showing the screen starts nothing";
        ASSERT_TRUE(t.clicar("btnComecar" + std::to_string(k)));
        EXPECT_EQ(*chamadas, Chamadas{"evento " + ids.event_started_game + " 1"}) << "button " << k;
        chamadas->clear();
    }
    t.carregar(cenas::kSelecaoFases);
    t.passos(1);
    ASSERT_TRUE(t.clicar("btnVoltar"));
    EXPECT_TRUE(chamadas->empty());
}

// Every payment counts, also one of no coins.
TEST_F(Relatos, EveryCoinPaymentIsReported) {
    auto& lab = t.cena().createObject("Labirinto").addComponent<Labirinto>();
    lab.receberMoedas(5);
    lab.receberMoedas(0);
    Chamadas esperadas;
    // Two payments times three achievements give six lines, grouped by payment: three ending in 5,
    // then three ending in 0.
    for (int n : {5, 0})
        for (const std::string* id : {&ids.achievement_stingy, &ids.achievement_raider, &ids.achievement_greedy})
            esperadas.push_back("passos " + *id + " " + std::to_string(n));
    EXPECT_EQ(*chamadas, esperadas);
}

} // namespace
