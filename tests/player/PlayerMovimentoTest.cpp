/*
 * Runs the real hero on small drawn boards and checks how he walks, turns, strikes, knocks, pauses
 * and springs traps. Drawings list rows from the top while cells count y from the bottom, so the
 * lowest open row is y = 1. Input or mudarDirecao only queues proximaDirecao; the frame step turns
 * it into direcaoAtual when the way is open. The hero runs on by himself, so tests mostly wait for
 * a condition with a time limit rather than count frames.
 */
#include "support/TabuleiroTeste.h"
#include <gtest/gtest.h>

using namespace testsupport;
using engine::Key;

TEST(PlayerMovimento, RunsUpTheCorridorBySelfAndStopsAtTheWall) {
    TabuleiroComHeroi t({
        "###",
        "#.#",
        "#.#",
        "#.#",
        "#H#",
        "###",
    });
    // Nothing is queued: he starts out facing up and walks from (1, 1) to the last open cell, (1,
    // 4).
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({1, 4}); }, 3));
    t.passo();
    EXPECT_TRUE(t.noCentroDe({1, 4}));
    EXPECT_EQ(t.heroi->velocidadeAtual, 0);
    EXPECT_FALSE(t.animacao().getBool("Correndo"));
    EXPECT_TRUE(t.lab->checarPosicaoPlayer({1, 4})) << "the board follows the hero";
}

TEST(PlayerMovimento, WaitingHeroDoesNotMoveOrTurn) {
    TabuleiroComHeroi t({
        "####",
        "#..#",
        "#H.#",
        "####",
    });
    // While this flag is set the frame step neither moves him nor takes up the queued direction,
    // even though the way right is open.
    t.heroi->esperandoAndar = true;
    t.heroi->mudarDirecao(DIREITA);
    t.segundos(1);
    EXPECT_TRUE(t.noCentroDe({1, 1}));
    EXPECT_EQ(t.heroi->direcaoAtual, CIMA);
}

TEST(PlayerMovimento, TurnsAtOnceMidStepBySnappingBackToTheRegisteredCell) {
    TabuleiroComHeroi t({
        "#####",
        "#.###",
        "#.###",
        "#H..#",
        "#####",
    });
    // Walking up from (1, 1) towards (1, 2), still nearer to (1, 1).
    ASSERT_TRUE(t.ate([&] { return t.heroi->transform().position().y > centro({1, 1}).y + 0.2f; }, 1));
    t.heroi->mudarDirecao(DIREITA);
    t.passo();
    EXPECT_EQ(t.heroi->direcaoAtual, DIREITA);
    EXPECT_EQ(t.heroi->destino, centro({1, 1})) << "the target snaps back to the registered cell";
    // Records the highest point of the whole walk. The turn is asked for a little over 0.2 above
    // the centre, so a limit of 0.3 leaves room for one more frame, while walking on to (1, 2)
    // first would pass it.
    float maisAlto = 0;
    ASSERT_TRUE(t.ate(
        [&] {
            maisAlto = std::max(maisAlto, t.heroi->transform().position().y);
            return t.noCentroDe({3, 1});
        },
        3));
    EXPECT_LT(maisAlto, centro({1, 1}).y + 0.3f) << "he went back to (1, 1) before turning";
}

TEST(PlayerMovimento, QueuedWallDirectionIsKeptAndTakenAtTheFirstOpenCentre) {
    TabuleiroComHeroi t({
        "#####",
        "#...#",
        "#.###",
        "#.###",
        "#H###",
        "#####",
    });
    // Right of (1, 1), (1, 2) and (1, 3) is wall; the first opening is at (1, 4). The queued
    // direction has to survive those cells without stopping him.
    t.heroi->mudarDirecao(DIREITA);
    t.passo();
    EXPECT_EQ(t.heroi->direcaoAtual, CIMA) << "the way right is a wall: he walks on";
    EXPECT_EQ(t.heroi->proximaDirecao, DIREITA);
    ASSERT_TRUE(t.ate([&] { return t.heroi->direcaoAtual == DIREITA; }, 3));
    EXPECT_EQ(t.celula(), (Celula{1, 4}));
    // Having turned, he runs on to the wall at the right end, so the turn did not cost him his
    // movement.
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({3, 4}) && t.heroi->velocidadeAtual == 0; }, 3));
}

TEST(PlayerMovimento, StepIntoAMonsterIsABlowAtTheHitFrame) {
    TabuleiroComHeroi t(
        {
            "###",
            "#M#",
            "#.#",
            "#H#",
            "###",
        },
        [](DadosPartida& d) { d.ataquePlayer = 2; });
    Alvo& m = *t.monstros[0];
    // The monster stands on (1, 3), so the hero walks one cell and strikes from (1, 2). The blow
    // is recorded at the hit frame of the attack, not when he reaches the cell.
    ASSERT_TRUE(t.ate([&] { return !m.golpes.empty(); }, 3));
    EXPECT_TRUE(t.noCentroDe({1, 2})) << "the hero never walks onto the monster";
    EXPECT_TRUE(t.heroi->esperandoAtacar);
    EXPECT_TRUE(t.animacao().getBool("Atacando"));
    EXPECT_EQ(m.golpes[0].dano, 2) << "ataqueBase + bar 0";
    EXPECT_EQ(m.golpes[0].atacante, (Celula{1, 2}));
    EXPECT_TRUE(m.golpes[0].porPersonagem);

    // In the stance he strikes again only when input queues the way again.
    t.segundos(1);
    EXPECT_EQ(m.golpes.size(), 1u);
    EXPECT_TRUE(t.noCentroDe({1, 2}));
    // A new key press queues the same way again, and that is what brings the second blow; the
    // stance alone gave none in the second before.
    t.tecla(Key::Up);
    t.segundos(0.3f);
    EXPECT_EQ(m.golpes.size(), 2u);

    // Queuing a way with nobody in it leaves the stance.
    t.heroi->mudarDirecao(BAIXO);
    // Checked without a step in between: mudarDirecao itself drops the stance when the cell that
    // way is empty.
    EXPECT_FALSE(t.heroi->esperandoAtacar);
    EXPECT_FALSE(t.animacao().getBool("Atacando"));
}

TEST(PlayerMovimento, BlowAddsTheBarAndCostsTwentyAdrenaline) {
    TabuleiroComHeroi t({
        "####",
        "#HM#",
        "####",
    });
    t.heroi->nivelAdrenalina = 30;
    // The level was written directly, so a frame must run before the bar follows it: 30 lies
    // between 25 and 58, which is bar 1.
    t.passo();
    ASSERT_EQ(t.heroi->barraAdrenalina, 1);
    t.heroi->mudarDirecao(DIREITA);
    Alvo& m = *t.monstros[0];
    ASSERT_TRUE(t.ate([&] { return !m.golpes.empty(); }, 1));
    // The damage uses the bar from before the cost: 1 + 1 = 2. Then 30 - 20 leaves about 10, below
    // 25, so the bar falls to 0. The tolerance covers the frames that run before the blow lands.
    EXPECT_EQ(m.golpes[0].dano, 2) << "ataqueBase 1 + bar 1";
    EXPECT_NEAR(t.heroi->nivelAdrenalina, 10, 1.5f);
    EXPECT_EQ(t.heroi->barraAdrenalina, 0);
    EXPECT_EQ(t.heroi->direcaoAtual, DIREITA);
}

TEST(PlayerMovimento, WalkingIntoTheDoorKnocksInsteadOfStepping) {
    TabuleiroComHeroi t({
        "#####",
        "#.D.#",
        "#...#",
        "#.H.#",
        "#####",
    });
    t.lab->quantidadeChave = 1; // no key yet: the knock lets a monster out
    t.lab->portaEstagio->getComponent<Porta>()->adicionarMonstro(&t.alvo);
    // Taken before he moves: the released monster is added at the end of the registry, so growth
    // is the sign that the knock happened.
    const size_t antes = t.lab->quadro().posicaoPersonagens().size();
    ASSERT_TRUE(t.ate([&] { return t.lab->quadro().posicaoPersonagens().size() > antes; }, 3));
    EXPECT_TRUE(t.noCentroDe({2, 2}));
    // Entry 1 is the door's, and it must still be found on (2, 3) after the knock.
    EXPECT_EQ(t.lab->checarQualPersonagem({2, 3}), 1) << "the door keeps its cell";
    // Above the door is wall, so the released monster goes beside it.
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().back(), (Celula{3, 3}));
}

TEST(PlayerMovimento, ArrowKeysQueueOnlyOnTheFrameTheyArePressed) {
    TabuleiroComHeroi t({
        "#####",
        "#...#",
        "#.H.#",
        "#...#",
        "#####",
    });
    t.heroi->esperandoAndar = true; // keep him on the cell
    t.tecla(Key::Left);
    EXPECT_EQ(t.heroi->proximaDirecao, ESQUERDA);
    t.heroi->proximaDirecao = CIMA;
    t.eng->input().press(Key::Left);
    t.passo();
    t.passo(); // still held, no longer pressed
    t.eng->input().release(Key::Left);
    t.heroi->proximaDirecao = BAIXO;
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, BAIXO);

    // Several at once: the first of up, down, left, right wins.
    t.heroi->proximaDirecao = CIMA;
    // Right is pressed before Down, yet Down wins: the fixed order of the keys decides, not the
    // order of pressing.
    t.eng->input().press(Key::Right);
    t.eng->input().press(Key::Down);
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, BAIXO);
}

TEST(PlayerMovimento, SpaceEscapeAndLosingFocusPauseAndPausedKeysDoNothing) {
    struct Caso {
        const char* nome;
        std::function<void(engine::InputState&)> pede;
    };
    const Caso casos[] = {
        {"Space", [](engine::InputState& in) { in.press(Key::Space); }},
        {"Escape", [](engine::InputState& in) { in.press(Key::Escape); }},
        {"focus lost", [](engine::InputState& in) { in.focusLost = true; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh board for each case, because the one before ends paused with the time scale at
        // 0.
        TabuleiroComHeroi t({
            "#####",
            "#...#",
            "#.H.#",
            "#...#",
            "#####",
        });
        c.pede(t.eng->input());
        t.passo();
        EXPECT_EQ(t.eng->clock().timeScale, 0);
        // While paused the arrows and Space are the pause panel's.
        t.heroi->proximaDirecao = CIMA;
        // Frames still run while paused, so the key is seen; CIMA staying queued shows that the
        // hero ignores it.
        t.tecla(Key::Left);
        EXPECT_EQ(t.heroi->proximaDirecao, CIMA);
        t.tecla(Key::Space);
        EXPECT_EQ(t.eng->clock().timeScale, 0);
    }
}

TEST(PlayerMovimento, TrapOnTheEnteredCellFiresOnceWhenTheRegisteredCellChanges) {
    TabuleiroComHeroi t(
        {
            "###",
            "#^#",
            "#H#",
            "###",
        },
        [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 5; });
    // Halfway: the registered cell becomes the spike and it bites.
    ASSERT_TRUE(t.ate([&] { return t.heroi->hpAtual < 5; }, 2));
    // The bite comes with the change of registered cell, before he reaches the centre by walking;
    // the hit then snaps him there.
    EXPECT_EQ(t.heroi->posicaoAtual, (Celula{1, 2}));
    EXPECT_TRUE(t.noCentroDe({1, 2})) << "the hit puts him on the cell's centre";
    t.segundos(2);
    EXPECT_EQ(t.heroi->hpAtual, 4) << "standing on it bites no more";
    // Off and on again: a new arrival, a new bite.
    t.heroi->mudarDirecao(BAIXO);
    // He has to be registered on (1, 1) again before turning back, or there would be no new
    // arrival on the spike. The hearts go from 5 to 4 on the first and to 3 on the second.
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({1, 1}); }, 2));
    t.heroi->mudarDirecao(CIMA);
    t.segundos(1);
    EXPECT_EQ(t.heroi->hpAtual, 3);
}
