/*
 * Checks how a drag becomes a queued direction, first in the shared direction function and then
 * through the touch and mouse readers on a small board. The board tests hold the hero still with
 * esperandoAndar, write the input state by hand, step one frame and read proximaDirecao. Touch
 * queues while the finger moves, the mouse only on release. CIMA is put back as a marker before a
 * check, so a direction that was not queued again shows up.
 */
#include "player/Arrasto.h"
#include "player/Mouse.h"
#include "player/Swipe.h"
#include "support/TabuleiroTeste.h"
#include <gtest/gtest.h>
#include <optional>

using namespace testsupport;
using engine::Touch;
using engine::Vec2;

TEST(Entrada, DragDirectionsWithTheTouchAndMouseThresholds) {
    struct Caso {
        Vec2 arrasto;
        std::optional<Direcoes> toque, mouse;
    };
    // Up is positive y. What counts is the drag's slant, not its length: (0.55, 0.8) passes for
    // touch but not for the mouse, while (-30, 30), about (-0.71, 0.71) at unit length, is refused
    // by both.
    const Caso casos[] = {
        {{0.55f, 0.8f}, CIMA, std::nullopt}, // about (0.57, 0.82)
        {{0, 40}, CIMA, CIMA},
        {{3, -90}, BAIXO, BAIXO},
        {{-50, 10}, ESQUERDA, ESQUERDA},
        {{50, -20}, DIREITA, DIREITA},
        {{0.8f, 0.55f}, DIREITA, std::nullopt},
        {{-30, 30}, std::nullopt, std::nullopt}, // a diagonal
        {{0, 0}, std::nullopt, std::nullopt},    // no movement
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.arrasto.x << "," << c.arrasto.y);
        const Vec2 inicio{400, 300};
        EXPECT_EQ(direcaoDoArrasto(inicio, inicio + c.arrasto, Swipe::kLimite), c.toque);
        EXPECT_EQ(direcaoDoArrasto(inicio, inicio + c.arrasto, Mouse::kLimite), c.mouse);
    }
}

TEST(Entrada, SwipeQueuesEveryFrameTheFingerMovesFromWhereItCameDown) {
    TabuleiroComHeroi t({
        "#####",
        "#...#",
        "#.H.#",
        "#...#",
        "#####",
    });
    t.heroi->esperandoAndar = true;
    auto& in = t.eng->input();
    in.touches = {{1, Touch::Phase::Began, {500, 500}}};
    t.passo();
    in.touches = {{1, Touch::Phase::Moved, {420, 505}}};
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, ESQUERDA);
    // Still measured from where it came down, and queued again while it moves.
    t.heroi->proximaDirecao = CIMA;
    // The finger went back 50 to the right since the last frame but is still 30 left of where it
    // came down. Measuring from the previous frame would give DIREITA here.
    in.touches = {{1, Touch::Phase::Moved, {470, 500}}};
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, ESQUERDA);
    // Held still: nothing new.
    t.heroi->proximaDirecao = CIMA;
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, CIMA);
    in.touches = {{1, Touch::Phase::Ended, {470, 500}}};
    t.passo();

    // A finger that came down on a button is the button's.
    in.touches = {{2, Touch::Phase::Began, {500, 500}}};
    // The flag is set on the frame the finger comes down. The move that follows is 100 straight
    // down and would otherwise queue BAIXO.
    in.pointerOnUi = true;
    t.passo();
    in.touches = {{2, Touch::Phase::Moved, {500, 400}}};
    t.passo();
    EXPECT_EQ(t.heroi->proximaDirecao, CIMA);
}

TEST(Entrada, MouseDragQueuesOnceOnReleaseAndIgnoresButtons) {
    TabuleiroComHeroi t({
        "#####",
        "#...#",
        "#.H.#",
        "#...#",
        "#####",
    });
    t.heroi->esperandoAndar = true;
    auto& in = t.eng->input();
    // Press, move and release take one frame each. The check inside expects CIMA, so the caller
    // must have it queued before the call.
    auto arrastar = [&](Vec2 de, Vec2 para, bool botaoNaDescida) {
        in.mouse = de;
        in.mouseDown = in.mouseHeld = true;
        in.pointerOnUi = botaoNaDescida;
        t.passo();
        in.mouse = para;
        t.passo();
        EXPECT_EQ(t.heroi->proximaDirecao, CIMA) << "nothing until the release";
        in.mouseHeld = false;
        in.mouseUp = true;
        t.passo();
    };
    t.heroi->proximaDirecao = CIMA;
    arrastar({300, 300}, {300, 200}, false);
    EXPECT_EQ(t.heroi->proximaDirecao, BAIXO);
    // The drag of (0, -100) is kept at unit length, hence -1.
    EXPECT_NEAR(t.eng->scene().findWithTag("Player")->getComponent<Mouse>()->currentSwipe.y, -1, 1e-6);

    t.heroi->proximaDirecao = CIMA;
    arrastar({300, 300}, {300 + 55, 300 + 80}, false);
    EXPECT_EQ(t.heroi->proximaDirecao, CIMA) << "a drag of (0.55, 0.8) is too diagonal for the mouse";

    arrastar({300, 300}, {400, 300}, true);
    EXPECT_EQ(t.heroi->proximaDirecao, CIMA) << "a press on a button is no drag";
}
