// The tutorial stage built as the game builds it, from its scene record and the
// shipped tutorial definition.
#include "app/CenaTutorial.h"
#include "app/Tipos.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "stage/Vagas.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "tutorial/DummyTutorial.h"
#include "tutorial/LabirintoTutorial.h"
#include "ui/MenuInicial.h"
#include <gtest/gtest.h>

namespace {

// Runs the tutorial stage without a player: tests trigger floors, strike cells and hand over keys
// directly, then look at which box is in the scene and what the settings hold. SetUp registers the
// types before building the scene, steps once, and then generates the stage at once instead of
// waiting for the scheduled call. Every test gets its own engine and folders.
struct TutorialTeste : ::testing::Test {
    testsupport::TempDir overlay, data;
    std::unique_ptr<engine::Engine> eng;
    LabirintoTutorial* lab = nullptr;

    void SetUp() override {
        eng = testsupport::motorTeste(data.path, overlay.path, 3);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        app::construirCenaTutorial(eng->scene());
        eng->step();
        lab = eng->scene().findObjectOfType<LabirintoTutorial>();
        ASSERT_NE(lab, nullptr);
        // The pending call must go first, or it could generate the stage a second time in the
        // middle of a test.
        lab->cancelInvoke("comecarGerarEstagio");
        lab->comecarGerarEstagio();
        eng->step(); // the monsters' start: their health
    }
    // The name of the box on screen; empty when none.
    std::string caixa() const {
        // The first match in this order wins, so with two boxes up only the earlier name is
        // reported.
        for (const char* n : {"LicaoMover", "LicaoVirar", "LicaoChaves", "LicaoMoedas", "LicaoGolpes", "LicaoCofre",
                              "CaixaLuta", "CaixaTodasChaves", "CaixaAdrenalina"})
            if (eng->scene().findByName(n)) return n;
        return {};
    }
    // Closes whichever box caixa() finds, through the maze as the game's own message closing, then
    // runs one step before the test looks again. A failed ASSERT here leaves this helper only, not
    // the calling test.
    void fechar() {
        engine::GameObject* o = eng->scene().findByName(caixa());
        ASSERT_NE(o, nullptr);
        lab->fecharMensagem(*o);
        eng->step();
    }
};

TEST(LerPosicoes, ItemTextByCodeTheLastDoorWins) {
    // A bare object is enough: reading positions needs just the item text, no scene or engine.
    LabirintoTutorial lab;
    // Each group is column, row, code. Code 8 appears twice, at 6,8 and then 3,5, so the door ends
    // at 3,5; both groups of code 9 are kept as keys, in text order.
    lab.labirintoAtual.itens = "{6,8,8},{2,3,9},{4,4,11},{9,9,7},{3,5,8},{5,5,10},{1,7,12},{7,1,9}";
    lab.lerPosicoes();
    EXPECT_EQ(lab.posicaoPorta, (Celula{3, 5}));
    EXPECT_EQ(lab.posicaoChaves, (std::vector<Celula>{{2, 3}, {7, 1}}));
    EXPECT_EQ(lab.posicaoMoedas, (std::vector<Celula>{{4, 4}}));
    // Right after reading, these hold plain maze numbers. Once the stage is generated, the tests
    // below treat posicaoMobTeste as a world position and convert it with celulaDoMundo.
    EXPECT_EQ(lab.posicaoMobTeste.x, 5);
    EXPECT_EQ(lab.posicaoCofre.y, 7);
}

TEST_F(TutorialTeste, LessonsFollowTheOrderFloorsAreReachedAndEachOpensOnce) {
    // The second floor of the maze first: it still opens the first lesson.
    lab->tabuleiro().ativarArmadilha(10, 1);
    EXPECT_EQ(caixa(), "LicaoMover");
    EXPECT_TRUE(lab->tabuleiro().heroiEsperandoAndar());
    fechar();
    EXPECT_FALSE(lab->tabuleiro().heroiEsperandoAndar());
    lab->tabuleiro().ativarArmadilha(10, 1);
    EXPECT_EQ(caixa(), "");
    // Another cell, the second one reached, gives the second lesson: the sequence follows floors
    // opened, not where they lie.
    lab->tabuleiro().ativarArmadilha(2, 1);
    EXPECT_EQ(caixa(), "LicaoVirar");
}

TEST_F(TutorialTeste, FightingBoxOnlyForABlowThatDoesNotKill) {
    const Celula celula = celulaDoMundo(lab->posicaoMobTeste.x, lab->posicaoMobTeste.y);
    auto dummy = [&] { return eng->scene().findObjectOfType<DummyTutorial>(); };
    ASSERT_NE(dummy(), nullptr);
    ASSERT_EQ(lab->checarQualPersonagem(celula), kPrimeiroMonstro);
    // A blow of 100 is enough to kill the dummy, so its cell becomes free and no box shows.
    lab->tabuleiro().atacarPersonagem(kSlotHeroi, celula, 100);
    EXPECT_EQ(caixa(), "");
    EXPECT_EQ(lab->checarQualPersonagem(celula), kNinguem);
}

TEST_F(TutorialTeste, AWoundingBlowOpensTheFightingBoxOnce) {
    const Celula celula = celulaDoMundo(lab->posicaoMobTeste.x, lab->posicaoMobTeste.y);
    lab->tabuleiro().atacarPersonagem(kSlotHeroi, celula, 1);
    EXPECT_EQ(caixa(), "CaixaLuta");
    // Without closing the first box, the last check would find it still on screen and could not
    // tell whether a second one opened.
    fechar();
    lab->tabuleiro().atacarPersonagem(kSlotHeroi, celula, 1);
    EXPECT_EQ(caixa(), "");
}

TEST_F(TutorialTeste, TheDoorOpensOnTheLastKey) {
    // Every key of the item text counts, the dummy carries none.
    ASSERT_EQ(lab->quantidadeChave, int(lab->posicaoChaves.size()));
    EXPECT_FALSE(eng->scene().findObjectOfType<DummyTutorial>()->temChave);
    // Starts at 1 to leave exactly one key missing: with three keys it hands over two.
    for (int i = 1; i < lab->quantidadeChave; ++i) lab->receberChave();
    // Striking the door is how the hero tries to leave. posicaoPorta is already a cell, so it
    // needs no conversion, unlike the dummy's position.
    lab->tabuleiro().atacarPersonagem(kSlotHeroi, lab->posicaoPorta, 1);
    EXPECT_EQ(eng->settings().getInt(pref::kPassouTutorial, 0), 0);
    lab->receberChave();
    EXPECT_EQ(caixa(), "CaixaTodasChaves");
    lab->tabuleiro().atacarPersonagem(kSlotHeroi, lab->posicaoPorta, 1);
    EXPECT_EQ(eng->settings().getInt(pref::kPassouTutorial, 0), 1);
}

// A key that comes as loot is the tutorial's key too: the last one opens its box.
TEST_F(TutorialTeste, TheLastKeyPaidAsLootOpensTheAllKeysBox) {
    for (int i = 1; i < lab->quantidadeChave; ++i) lab->receberChave();
    ASSERT_NE(caixa(), "CaixaTodasChaves");
    lab->tabuleiro().receberLoot(0, false, true);
    // Loot need not be paid at once, so the box gets up to 60 steps to appear and the loop ends as
    // soon as it does.
    for (int i = 0; i < 60 && caixa() != "CaixaTodasChaves"; ++i) eng->step();
    EXPECT_EQ(caixa(), "CaixaTodasChaves");
    // Equality also catches a key counted twice.
    EXPECT_EQ(lab->chavesColetadas, lab->quantidadeChave);
}

TEST_F(TutorialTeste, LeavingPassesTheTutorialAndPlayThenOpensTheStageSelect) {
    lab->passarEstagio();
    EXPECT_EQ(eng->settings().getInt(pref::kPassouTutorial, 0), 1);
    // Must be read before btnJogar, which writes its own destination to the same setting.
    EXPECT_EQ(eng->settings().getInt(pref::kCenaCarregada, 0), cenas::kEstagio);
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1);
    MenuInicial menu;
    menu.btnJogar();
    EXPECT_EQ(eng->settings().getInt(pref::kCenaCarregada, 0), cenas::kSelecaoFases);
}

} // namespace
