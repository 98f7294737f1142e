/*
 * Covers what happens to the hero's hearts and adrenaline: being hit, flinching, dying, healing,
 * and filling or draining the bar. Most tests put him in the middle of an open room, call
 * perderVida, receberVida or ajustarNivelAdrenalina directly and then step the engine to let
 * timers and animations run. Hearts and facing change at once in the call, while the flinch, the
 * flash and the death play out over later frames. The last two tests leave the adrenaline to the
 * hero's own frame step instead.
 */
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "engine/Synth.h"
#include "support/TabuleiroTeste.h"
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// The hit flash multiplies the sprite by this: the hero darkens to a deep green.
constexpr engine::Color kFlash{0, 44, 0, 255};
// A hero standing in the middle of an open room.
const std::vector<std::string> kSala = {
    "#####", "#...#", "#.H.#", "#...#", "#####",
};
} // namespace

TEST(PlayerCombate, HitTakesHeartsFlinchesFlashesAndFacesTheAttacker) {
    TabuleiroComHeroi t(kSala);
    t.heroi->esperandoAndar = true;
    // Moved off the centre so that the centre check after the hit can only pass if the hit itself
    // put him back.
    t.heroi->transform().setPosition(centro({2, 2}) + engine::Vec2{0.3f, 0}); // mid-step
    t.heroi->perderVida(1, {1, 2});
    EXPECT_EQ(t.heroi->hpAtual, 2);
    EXPECT_TRUE(t.noCentroDe({2, 2})) << "a step in progress is abandoned";
    EXPECT_EQ(t.heroi->direcaoAtual, ESQUERDA);
    EXPECT_EQ(t.animacao().getInteger("Direcao"), ESQUERDA);
    EXPECT_TRUE(t.heroi->sofrendoAtaque);
    EXPECT_EQ(t.heroi->sRenderer->tint, kFlash);
    EXPECT_TRUE(t.heroi->vivo);
    engine::GameObject* numero = t.eng->scene().findByName("NumeroDano");
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->getComponent<engine::SpriteRenderer>()->frame, 4) << "the hero's digit for 1";

    // The checks fall at 0.15, 0.22 and 0.27 s after the hit, on either side of the 0.2 s flinch
    // and the 0.25 s flash, so the middle one catches the flash outlasting the flinch.
    t.segundos(0.15f);
    EXPECT_TRUE(t.heroi->sofrendoAtaque);
    t.segundos(0.07f);
    EXPECT_FALSE(t.heroi->sofrendoAtaque) << "the flinch lasts 0.2 s";
    EXPECT_EQ(t.heroi->sRenderer->tint, kFlash) << "the flash lasts 0.25 s";
    t.segundos(0.05f);
    EXPECT_EQ(t.heroi->sRenderer->tint, engine::Color::white());
}

TEST(PlayerCombate, FacingFollowsTheAttackersSideAndSnapsTheTarget) {
    struct Caso {
        Celula atacante;
        Direcoes esperado;
    };
    // The attacker's column decides first: from (1, 3), up and to the left, he turns ESQUERDA, not
    // CIMA. The row counts only when the columns are equal.
    const Caso casos[] = {
        {{1, 2}, ESQUERDA}, {{3, 2}, DIREITA}, {{1, 3}, ESQUERDA},
        {{2, 3}, CIMA},     {{2, 1}, BAIXO},   {{2, 2}, BAIXO}, // same cell: the facing he had
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.atacante.x << "," << c.atacante.y);
        TabuleiroComHeroi t(kSala, [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 5; });
        t.heroi->esperandoAndar = true;
        t.heroi->direcaoAtual = BAIXO;
        // The target starts on a neighbouring cell so that the snap back to (2, 2) is visible. For
        // an attacker on his own cell only the facing is checked.
        t.heroi->destino = centro({2, 1});
        t.heroi->perderVida(1, c.atacante);
        EXPECT_EQ(t.heroi->direcaoAtual, c.esperado);
        if (!(c.atacante == Celula{2, 2})) {
            EXPECT_EQ(t.heroi->destino, centro({2, 2}));
        }
    }
}

TEST(PlayerCombate, FlinchZeroesTheSpeedAndEachHitEndsItsOwnFlinch) {
    TabuleiroComHeroi t(kSala, [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 5; });
    t.heroi->perderVida(1, {2, 3});
    // 5 - 1 - 2 leaves 2 hearts: a flinch in progress does not shield him from the next hit.
    t.heroi->perderVida(2, {2, 3});
    EXPECT_EQ(t.heroi->hpAtual, 2) << "two hits in one frame both count";
    // The hit only marks the flinch; the speed is read after a frame has run with it.
    t.passo();
    EXPECT_EQ(t.heroi->velocidadeAtual, 0);
    EXPECT_TRUE(t.noCentroDe({2, 2}));
    t.segundos(0.1f);
    // This hit lands about 0.12 s after the first two. The check comes at about 0.27 s, past the
    // first flinch's end at 0.2 s but before this one's own at about 0.32 s, so the earlier timer
    // is what clears the flag.
    t.heroi->perderVida(1, {2, 3});
    t.segundos(0.15f);
    EXPECT_FALSE(t.heroi->sofrendoAtaque) << "the first hit's end of flinch clears it";
    t.passo();
    EXPECT_GT(t.heroi->velocidadeAtual, 0);
}

TEST(PlayerCombate, DeathIsSetOnceAndEndsByLeavingTheBoard) {
    TabuleiroComHeroi t(kSala, [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 1; });
    // Two points of damage on one heart: the count stops at 0 instead of going to -1.
    t.heroi->perderVida(2, {2, 3});
    EXPECT_EQ(t.heroi->hpAtual, 0) << "hearts stop at none";
    EXPECT_FALSE(t.heroi->vivo);
    EXPECT_TRUE(t.animacao().getBool("Morto"));
    t.passo();
    EXPECT_EQ(t.animacao().state(), "Ferido");
    t.heroi->perderVida(1, {2, 3}); // a monster still striking the body
    t.heroi->receberVida(1);
    EXPECT_EQ(t.heroi->hpAtual, 0) << "a dead hero is not healed";

    const engine::Vec2 onde = t.heroi->transform().position();
    // The death reaches the board only once the animation has run, so the test waits for the count
    // instead of checking it in the same frame.
    ASSERT_TRUE(t.ate([&] { return t.lab->mortes > 0; }, 3));
    // Entry 0 of the board's registry is the hero's. Dying retires his cell but keeps the entry,
    // so the indices of the others stay as they are.
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens()[0], kCelulaRetirada);
    // A direction is queued on purpose: over the next two seconds it must neither move the body
    // nor bring a second death.
    t.heroi->mudarDirecao(CIMA);
    t.segundos(2);
    EXPECT_EQ(t.lab->mortes, 1) << "the death animation plays once";
    EXPECT_EQ(t.heroi->transform().position(), onde) << "a dead hero does not move";
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens()[0], kCelulaRetirada);
}

TEST(PlayerCombate, HealingNeverPassesTheMaximum) {
    TabuleiroComHeroi t(kSala, [](DadosPartida& d) {
        d.hpPlayer = 4;
        d.hpAtual = 2;
    });
    t.heroi->receberVida(1);
    EXPECT_EQ(t.heroi->hpAtual, 3);
    // 3 + 5 would be 8; the maximum of 4 cuts it.
    t.heroi->receberVida(5);
    EXPECT_EQ(t.heroi->hpAtual, 4);
    t.heroi->receberVida(1);
    EXPECT_EQ(t.heroi->hpAtual, 4);
    // Hearts live in the hero during play and reach the shared run data through this call.
    t.heroi->salvarInformacoes();
    EXPECT_EQ(DadosPartida::Instance().hpAtual, 4);
}

TEST(PlayerCombate, BarFromLevel) {
    // Each step is tried just below and exactly on its limit: 25, 58 and 99 already belong to the
    // higher bar.
    const std::pair<float, int> casos[] = {{0, 0},  {24.99f, 0}, {25, 1}, {57.99f, 1},
                                           {58, 2}, {98.99f, 2}, {99, 3}, {100, 3}};
    for (auto [nivel, barra] : casos) EXPECT_EQ(Player::barraDoNivel(nivel), barra) << nivel;
}

TEST(PlayerCombate, RunningFillsTheBarOnScheduleWithOneLevelUpSoundPerStep) {
    TabuleiroComHeroi t(kSala);
    // Thirty silent seconds, longer than the whole run, so the clip cannot end by itself before
    // isPlaying is read.
    t.eng->audio().addClip("level_up", std::vector<int16_t>(size_t(engine::Synth::kSampleRate) * 30, 0));
    t.heroi->esperandoAndar = true; // only our calls adjust it
    t.passo();
    engine::AudioSource& som = *t.heroi->audioS;
    std::vector<std::pair<int, int>> subidas; // (frame, bar)
    // Each call adds 10 / 60 of a level, so 25, 58 and 99 are reached at calls 150, 348 and 594.
    // Call 600 reaches 100, and the 60 after it show that the level stays there.
    for (int quadro = 1; quadro <= 660; ++quadro) {
        const int antes = t.heroi->barraAdrenalina;
        t.heroi->ajustarNivelAdrenalina(true);
        if (t.heroi->barraAdrenalina != antes) {
            subidas.push_back({quadro, t.heroi->barraAdrenalina});
            EXPECT_TRUE(som.isPlaying() && som.clip == "level_up") << "frame " << quadro;
            // Stopped by hand so that the silence check on the following frames can tell a new
            // sound from the old one.
            som.stop();
        } else {
            EXPECT_FALSE(som.isPlaying()) << "frame " << quadro;
        }
    }
    ASSERT_EQ(subidas.size(), 3u);
    // 2.5 s, 5.8 s and 9.9 s at 60 frames a second with a gain of 10 a second.
    EXPECT_NEAR(subidas[0].first, 150, 1);
    EXPECT_NEAR(subidas[1].first, 348, 1);
    EXPECT_NEAR(subidas[2].first, 594, 1);
    // The bar is shown once per change, not on every frame: 660 calls leave just these four
    // entries.
    EXPECT_EQ(t.hud->barras, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(t.heroi->nivelAdrenalina, 100);

    // Standing still drains at the same rate, silently.
    int quadros = 0;
    // From 100 at 1/6 a frame the level is at 99 after 6 frames and below it after 7, which drops
    // the bar to 2. The limit of 100 ends the loop if the bar never falls.
    while (t.heroi->barraAdrenalina == 3 && quadros < 100) {
        t.heroi->ajustarNivelAdrenalina(false);
        ++quadros;
    }
    EXPECT_NEAR(quadros, 7, 1);
    EXPECT_FALSE(som.isPlaying());
}

TEST(PlayerCombate, TheFrameStepRisesOnlyWhileMoving) {
    TabuleiroComHeroi t({
        "###",
        "#.#",
        "#.#",
        "#H#",
        "###",
    });
    t.heroi->nivelAdrenalina = 10;
    t.segundos(0.3f);
    EXPECT_GT(t.heroi->nivelAdrenalina, 10) << "running";
    // Draining is measured only once he stands at the wall, since the level still rises while he
    // moves.
    ASSERT_TRUE(t.ate([&] { return t.heroi->velocidadeAtual == 0; }, 3));
    const float parado = t.heroi->nivelAdrenalina;
    t.segundos(0.5f);
    // Half a second at 10 a second takes 5 off.
    EXPECT_NEAR(t.heroi->nivelAdrenalina, parado - 5, 0.2f) << "standing against the wall";
}

TEST(PlayerCombate, StandingBeforeAnUnfacedMonsterDoesNotFillTheBar) {
    // The queued way is a wall, so he never squares up to the monster ahead.
    TabuleiroComHeroi t({
        "###",
        "#M#",
        "#H#",
        "###",
    });
    t.heroi->proximaDirecao = ESQUERDA;
    t.heroi->nivelAdrenalina = 10;
    t.segundos(1);
    // Facing a monster without moving or fighting counts as standing still, so the level drains
    // from 10.
    EXPECT_LT(t.heroi->nivelAdrenalina, 10);
    EXPECT_FALSE(t.animacao().getBool("Correndo"));
    EXPECT_TRUE(t.monstros[0]->golpes.empty());
}
