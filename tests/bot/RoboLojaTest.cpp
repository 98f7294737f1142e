#include "bot/RoboLoja.h"
#include "../ui/TelasFixture.h"
#include "bot/Robo.h"
#include "core/Cenas.h"
#include "progress/SaveSystem.h"
#include <gtest/gtest.h>

using bot::RoboLoja;

namespace {
// Fortitude, Potência, Celeridade, Fortuna, anima: {level, ceiling, price of the next}.
RoboLoja::Ofertas loja(RoboLoja::Oferta f, RoboLoja::Oferta p, RoboLoja::Oferta c, RoboLoja::Oferta s,
                       RoboLoja::Oferta a) {
    return {f, p, c, s, a};
}
} // namespace

TEST(RoboLoja, BuysTheBestValueItCanPayAndOtherwiseSavesForIt) {
    const auto inicio = loja({0, 3, 40}, {0, 2, 70}, {0, 9, 25}, {0, 9, 30}, {0, 3, 60});
    struct Case {
        const char* nome;
        RoboLoja::Ofertas ofertas;
        int banco, teto, esperado;
    } casos[] = {
        {"a first heart is worth the most for its price", inicio, 40, 150, 0},
        {"short of it: saves rather than buy a cheaper, lesser level", inicio, 39, 150, -1},
        {"exactly the price is enough", loja({1, 3, 120}, {0, 2, 70}, {0, 9, 25}, {0, 9, 30}, {0, 3, 60}), 25, 150, 2},
        {"a level the vault can never hold is passed over",
         loja({2, 3, 320}, {2, 2, 260}, {9, 9, 250}, {9, 9, 260}, {1, 3, 60}), 150, 150, -1},
        {"one revive in hand is enough", loja({3, 3, 320}, {2, 2, 260}, {9, 9, 250}, {9, 9, 260}, {1, 3, 60}), 2000,
         2000, -1},
        {"with none in hand a revive is bought", loja({3, 3, 320}, {2, 2, 260}, {9, 9, 250}, {9, 9, 260}, {0, 3, 60}),
         60, 150, 4},
        {"levels at their ceiling are not for sale",
         loja({3, 3, 320}, {2, 2, 260}, {9, 9, 250}, {8, 9, 260}, {3, 3, 60}), 2000, 2000, 3},
        {"an unread entry (price 0) is never chosen", loja({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}), 500,
         500, -1},
    };
    for (const auto& c : casos) EXPECT_EQ(RoboLoja::escolher(c.ofertas, c.banco, c.teto), c.esperado) << c.nome;
}

// The bot at a game over, with coins banked and the introduction still due: it
// follows the box to the shop, makes the introduction's purchase, spends what is
// worth spending through the pop-ups, and goes on to the next run at its stage.
TEST(RoboLoja, SpendsBankedCoinsThroughTheShopThenStartsTheNextRun) {
    Telas t;
    t.settings().setInt("Tutorial2", 0);
    SaveFile s;
    s.moedas =
        130; // a heart (5), a celerity level (25), a potency level (70); 30 left, short of the next celerity (35)
    SaveSystem::SaveGame(s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                         s.quantidadeRevive, s.moedas, s.nivelCofre, s.fragmentoBoss1, s.fragmentoBoss2,
                         s.fragmentoBoss3);
    DadosPartida::Instance().abrirSaveFile();
    const std::optional<int> antes = bot::Robo::estagioEscolhido;
    bot::Robo::estagioEscolhido = 3;
    t.carregar(cenas::kGameOver);
    engine::GameObject& robo = t.cena().createObject("Robo");
    robo.persistent = true;
    robo.addComponent<bot::Robo>();
    bool viuLoja = false;
    for (int i = 0; i < 60 * 60 && t.atual() != cenas::kEstagio; ++i) {
        t.passos(1);
        viuLoja = viuLoja || t.atual() == cenas::kLoja;
    }
    bot::Robo::estagioEscolhido = antes;
    EXPECT_TRUE(viuLoja);
    ASSERT_EQ(t.atual(), cenas::kEstagio);
    EXPECT_EQ(t.settings().getInt("Tutorial2", 0), 1) << "the introduction was gone through";
    DadosPartida::Instance().abrirSaveFile();
    const SaveFile& depois = DadosPartida::Instance().arquivoSave;
    EXPECT_EQ(depois.nivelVidaMaxima, 1);
    EXPECT_EQ(depois.nivelGanhoAdrenalina, 1);
    EXPECT_EQ(depois.nivelAdrenalinaMaxima, 1);
    EXPECT_EQ(depois.nivelSorte, 0);
    EXPECT_EQ(depois.moedas, 30) << "saving for the next celerity level, not buying luck (30) with it";
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 3);
    EXPECT_EQ(DadosPartida::Instance().hpPlayer, 3) << "the new run has the bought heart";
}
