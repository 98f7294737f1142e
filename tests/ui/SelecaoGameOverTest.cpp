/*
 * Checks what the stage selection and game over screens show for a given save and run, and where
 * their buttons lead. The run data is a single shared instance that keeps its own copy of the
 * save, so the order is fixed: build the fixture, write the save, reset the run data, set the
 * run's values, then load the screen and step once. Cases build a new fixture so that nothing
 * carries over from the one before.
 */
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "progress/SaveSystem.h"
#include "ui/GameOver.h"
#include "ui/TelaSelecaoFases.h"
#include <gtest/gtest.h>

namespace {

// Writes a save in which only the fragments vary; the rest comes from a default SaveFile. Run data
// that already exists keeps its older copy, so callers reset it afterwards.
void salvarFragmentos(bool a, bool b, bool c) {
    SaveFile s;
    s.fragmentoBoss1 = a;
    s.fragmentoBoss2 = b;
    s.fragmentoBoss3 = c;
    SaveSystem::SaveGame(s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                         s.quantidadeRevive, s.moedas, s.nivelCofre, a, b, c);
}

// Start buttons and pyramids 1 and 2 follow the first two fragments; gem k follows
// fragment k + 1; button 0 is always there.
TEST(TelaSelecaoFases, ButtonsPyramidsAndGemsFollowTheFragments) {
    // The rows with only the second or only the third fragment show that they count separately:
    // 010 opens button 2 but not button 1, and 001 lights gem 2 and opens no further button.
    const bool casos[][3] = {{false, false, false}, {true, false, false}, {true, true, false},
                             {false, true, false},  {true, true, true},   {false, false, true}};
    for (const auto& f : casos) {
        Telas t;
        salvarFragmentos(f[0], f[1], f[2]);
        DadosPartida::zerarDados(); // the run data's copy of the save, as after play
        t.carregar(cenas::kSelecaoFases);
        t.passos(1);
        auto* tela = t.cena().findObjectOfType<TelaSelecaoFases>();
        const std::string caso = std::to_string(f[0]) + std::to_string(f[1]) + std::to_string(f[2]);
        EXPECT_TRUE(tela->botoes[0]->activeSelf()) << caso;
        EXPECT_EQ(tela->botoes[1]->activeSelf(), f[0]) << caso;
        EXPECT_EQ(tela->botoes[2]->activeSelf(), f[1]) << caso;
        EXPECT_EQ(tela->piramide[1]->activeInHierarchy(), f[0]) << caso;
        EXPECT_EQ(tela->piramide[2]->activeInHierarchy(), f[1]) << caso;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(tela->joias[size_t(k)]->activeSelf(), f[k]) << caso << " gem " << k;
    }
}

TEST(TelaSelecaoFases, EachStartButtonBeginsItsStageAndBackGoesToTheMenu) {
    for (int k = 0; k < 3; ++k) {
        Telas t;
        // Two fragments are enough to show all three start buttons, and clicar refuses a button
        // that is not active.
        salvarFragmentos(true, true, false);
        DadosPartida::zerarDados();
        t.carregar(cenas::kSelecaoFases);
        t.passos(1);
        ASSERT_TRUE(t.clicar("btnComecar" + std::to_string(k)));
        EXPECT_EQ(DadosPartida::Instance().estagioAtual, TelaSelecaoFases::kFasesIniciais[size_t(k)]);
        // -9 is what comes back if the click stored no destination.
        EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kEstagio);
    }
    // The loop compares against this same constant, so its numbers are pinned here: the first
    // stage, then those after boss stages 9 and 18.
    EXPECT_EQ(TelaSelecaoFases::kFasesIniciais, (std::array<int32_t, 3>{1, 10, 19}));
    Telas t;
    t.carregar(cenas::kSelecaoFases);
    t.passos(1);
    ASSERT_TRUE(t.clicar("btnVoltar"));
    EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kMenu);
}

EstagioBoss boss(const std::string& nivel) {
    EstagioBoss b;
    b.nivel = nivel;
    return b;
}
Estagio normal(const std::string& nivel) {
    Estagio e;
    e.nivel = nivel;
    return e;
}

// The stage label names the boss stage on 9, 18 and 27 and the normal stage
// otherwise; empty when that definition was never read.
TEST(GameOver, LabelsShowTheLossTheVaultTheAnimasAndWhereTheRunEnded) {
    // The label repeats the name held in the run data and does not work it out from the stage
    // number, hence "B18" on stage 27. Stage 9 without a boss definition stays empty even though a
    // normal one is present.
    const struct {
        int estagio;
        bool comBoss, comNormal;
        const char* esperado;
    } casos[] = {{18, true, true, "B18"},
                 {17, true, true, "N17"},
                 {9, false, true, ""},
                 {3, true, false, ""},
                 {27, true, false, "B18"}};
    for (const auto& c : casos) {
        Telas t;
        // Marks the shop introduction as done, so its box does not open.
        t.settings().setInt("Tutorial2", 1);
        // These 40 go into the vault; the 23 set below belong to the run only, and the total stays
        // at 40.
        DadosPartida::Instance().salvarMoedas(40);
        auto& d = DadosPartida::Instance();
        d.estagioAtual = c.estagio;
        d.moedas = 23;
        d.quantidadeAnima = 2;
        if (c.comBoss) d.bossAtual = boss("B18");
        if (c.comNormal) d.estagioNormalAtual = normal("N17");
        // Read before the load, because opening the screen ends the run and resets its data.
        const int maximo = d.maximoNoCofre;
        t.carregar(cenas::kGameOver);
        t.passos(1);
        auto* go = t.cena().findObjectOfType<GameOver>();
        // The labels still show the run's values although the data is already reset, so they must
        // be filled before that reset.
        EXPECT_EQ(go->moedas->text, "x 23");
        EXPECT_EQ(go->moedasTotais->text, "40/" + std::to_string(maximo));
        EXPECT_EQ(go->anima->text, "x 2");
        EXPECT_EQ(go->estagio->text, c.esperado) << "stage " << c.estagio;
        EXPECT_EQ(DadosPartida::Instance().moedas, 0) << "the run is over";
        EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1);
        // This search also finds hidden objects, so null means the box is absent and not merely
        // inactive.
        EXPECT_EQ(t.objetoMesmoOculto("MensagemLoja"), nullptr);
    }
}

TEST(GameOver, ButtonsAndTheShopIntroductionBox) {
    const struct {
        const char* botao;
        int destino;
    } casos[] = {
        {"btnVoltarMenu", cenas::kMenu}, {"btnJogarNovamente", cenas::kSelecaoFases}, {"btnAbrirLoja", cenas::kLoja}};
    for (const auto& c : casos) {
        Telas t;
        t.settings().setInt("Tutorial2", 1);
        t.carregar(cenas::kGameOver);
        t.passos(1);
        ASSERT_TRUE(t.clicar(c.botao));
        EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), c.destino);
    }
    // Before the shop introduction a box leads there and nothing behind it answers.
    Telas t;
    t.carregar(cenas::kGameOver);
    t.passos(1);
    auto* caixa = t.objeto("MensagemLoja");
    ASSERT_NE(caixa, nullptr);
    // clicar returns false when a button is inactive or not interactable, which is how the box
    // blocks the screen behind it.
    EXPECT_FALSE(t.clicar("btnJogarNovamente"));
    auto* ir = caixa->findChild("Painel")->findChild("btnCaixaLoja");
    EXPECT_FALSE(ir->activeSelf()) << "the button waits for the text";
    // Six seconds are 360 steps, enough for the text to finish and the button to appear.
    t.segundos(6);
    ASSERT_TRUE(ir->activeSelf());
    // The focus has to move to the new button, or the keyboard could not press it.
    EXPECT_EQ(t.eng->ui().focused(), ir->getComponent<engine::Button>());
    ir->getComponent<engine::Button>()->onClick();
    EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kLoja);
}

} // namespace
