// The accessibility controls on the real stage 1 scene, with every object that
// listens to keys and touches there (the hero and his swipe and mouse readers, the
// HUD's pause button and panel, the UI focus): a remapped key steers the hero and
// the key it replaced no longer does; in one-handed mode a tap on either side of the
// screen turns him to his left or right.
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Scene.h"
#include "player/Arrasto.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "ui/TelasFixture.h"
#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

struct Estagio1 : Telas {
    Player* heroi = nullptr;
    explicit Estagio1(std::function<void(engine::Settings&)> antes = {}) : Telas(true) {
        if (antes) antes(settings());
        pref::aplicarNoMotor(); // as the game does at its start
        DadosPartida::Instance().estagioAtual = 1;
        carregar(cenas::kEstagio);
        segundos(4); // past the stage's title card
        heroi = cena().findObjectOfType<Player>();
    }
    void teclaSdl(int32_t keycode) {
        eng->inputMap().keyDown(eng->input(), keycode);
        passos(1);
        eng->inputMap().keyUp(eng->input(), keycode);
        passos(1);
    }
    void tocar(engine::Vec2 p) {
        eng->input().touches = {{9, engine::Touch::Phase::Began, p}};
        passos(1);
        eng->input().touches = {{9, engine::Touch::Phase::Ended, p}};
        passos(1);
    }
};

TEST(ControlesAcessiveis, ARemappedKeySteersTheHeroOnStageOne) {
    Estagio1 t([](engine::Settings& s) {
        s.setInt(pref::chaveTeclaDe(engine::Key::Left), SDLK_a);
        s.setInt(pref::chaveTeclaDe(engine::Key::Right), SDLK_d);
        s.setInt(pref::chaveTeclaDe(engine::Key::Space), SDLK_p);
    });
    ASSERT_EQ(t.atual(), cenas::kEstagio);
    ASSERT_NE(t.heroi, nullptr);
    ASSERT_GT(t.eng->clock().timeScale, 0.0f);
    t.heroi->proximaDirecao = CIMA;
    t.teclaSdl(SDLK_LEFT); // the key A replaced: nothing listens to it now
    EXPECT_EQ(t.heroi->proximaDirecao, CIMA);
    t.teclaSdl(SDLK_a);
    EXPECT_EQ(t.heroi->proximaDirecao, ESQUERDA);
    EXPECT_EQ(t.heroi->formaControle, FormaControle::TECLAS);
    t.teclaSdl(SDLK_d);
    EXPECT_EQ(t.heroi->proximaDirecao, DIREITA);
    // The hero walks on the remapped steering: over a few seconds of D and A he
    // leaves the cell he stood on.
    const Celula inicio = t.heroi->posicaoAtual;
    bool andou = false;
    for (int i = 0; i < 8 && !andou; ++i) {
        t.teclaSdl(i % 2 ? SDLK_a : SDLK_d);
        t.segundos(0.5f);
        andou = t.heroi->posicaoAtual.x != inicio.x || t.heroi->posicaoAtual.y != inicio.y;
        if (!andou) {
            t.teclaSdl(i % 2 ? SDLK_UP : SDLK_DOWN);
            t.segundos(0.5f);
            andou = t.heroi->posicaoAtual.x != inicio.x || t.heroi->posicaoAtual.y != inicio.y;
        }
    }
    EXPECT_TRUE(andou);
    // Pause moved to P: Space does nothing, P pauses, and P resumes from the panel.
    t.teclaSdl(SDLK_SPACE);
    EXPECT_GT(t.eng->clock().timeScale, 0.0f);
    t.teclaSdl(SDLK_p);
    EXPECT_EQ(t.eng->clock().timeScale, 0.0f);
    t.teclaSdl(SDLK_p);
    EXPECT_GT(t.eng->clock().timeScale, 0.0f);
}

TEST(ControlesAcessiveis, OneHandedTapsTurnTheHeroToHisLeftOrRight) {
    for (bool umaMao : {true, false}) {
        SCOPED_TRACE(umaMao ? "one-handed" : "usual");
        Estagio1 t([&](engine::Settings& s) { s.setInt(pref::kToqueUmaMao, umaMao ? 1 : 0); });
        ASSERT_NE(t.heroi, nullptr);
        int w = 0, h = 0;
        t.eng->outputSize(w, h);
        const engine::Vec2 esquerda{float(w) * 0.04f, float(h) * 0.5f}, direita{float(w) * 0.96f, float(h) * 0.5f};
        for (Direcoes rumo : kTodasDirecoes) {
            SCOPED_TRACE(int(rumo));
            t.heroi->direcaoAtual = rumo;
            t.heroi->proximaDirecao = rumo;
            t.tocar(esquerda);
            EXPECT_EQ(t.heroi->proximaDirecao, umaMao ? virarPara(rumo, true) : rumo);
            t.heroi->direcaoAtual = rumo;
            t.heroi->proximaDirecao = rumo;
            t.tocar(direita);
            EXPECT_EQ(t.heroi->proximaDirecao, umaMao ? virarPara(rumo, false) : rumo);
        }
        // A swipe still steers in either mode, and is not also taken for a tap.
        t.heroi->direcaoAtual = CIMA;
        t.heroi->proximaDirecao = CIMA;
        auto& in = t.eng->input();
        in.touches = {{4, engine::Touch::Phase::Began, {float(w) * 0.3f, float(h) * 0.5f}}};
        t.passos(1);
        in.touches = {{4, engine::Touch::Phase::Moved, {float(w) * 0.3f, float(h) * 0.2f}}};
        t.passos(1);
        in.touches = {{4, engine::Touch::Phase::Ended, {float(w) * 0.3f, float(h) * 0.2f}}};
        t.passos(1);
        EXPECT_EQ(t.heroi->proximaDirecao, BAIXO);
    }
}

TEST(ControlesAcessiveis, TurningLeftOrRightIsRelativeToTheHeading) {
    EXPECT_EQ(virarPara(CIMA, true), ESQUERDA);
    EXPECT_EQ(virarPara(CIMA, false), DIREITA);
    EXPECT_EQ(virarPara(DIREITA, true), CIMA);
    EXPECT_EQ(virarPara(BAIXO, true), DIREITA);
    EXPECT_EQ(virarPara(ESQUERDA, false), CIMA);
}

// The sensitivity sets how far a swipe must go: a short one counts only when the
// sensitivity is high, a long one always.
TEST(ControlesAcessiveis, SwipeDistanceFollowsTheSensitivity) {
    const struct {
        int sensibilidade;
        float pixels; // on a 1280-wide output: 1.5 canvas units each
        bool conta;
    } casos[] = {{100, 12, false}, {100, 20, true}, {200, 10, true}, {200, 6, false}, {50, 20, false}, {50, 40, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.sensibilidade << "% " << c.pixels << " px");
        Estagio1 t([&](engine::Settings& s) { s.setInt(pref::kSensibilidadeToque, c.sensibilidade); });
        ASSERT_NE(t.heroi, nullptr);
        t.heroi->proximaDirecao = CIMA;
        auto& in = t.eng->input();
        in.touches = {{4, engine::Touch::Phase::Began, {600, 300}}};
        t.passos(1);
        in.touches = {{4, engine::Touch::Phase::Moved, {600 - c.pixels, 300}}};
        t.passos(1);
        EXPECT_EQ(t.heroi->proximaDirecao, c.conta ? ESQUERDA : CIMA);
        in.touches = {{4, engine::Touch::Phase::Ended, {600 - c.pixels, 300}}};
        t.passos(1);
    }
}

} // namespace
