/*
 * Remembers where the button went down and, on release, hands Player the direction of a long drag
 * or, in one-handed mode, the turn asked for by a short click.
 */
#include "player/Mouse.h"
#include "engine/Engine.h"
#include "player/Arrasto.h"
#include "player/Player.h"

void Mouse::start() { player = gameObject().getComponent<Player>(); }

void Mouse::update() {
    auto& eng = engine::Engine::current();
    const engine::InputState& in = eng.input();
    if (in.mouseDown) {
        arrastando_ = !in.pointerOnUi;
        firstPressPos = in.mouse;
    }
    if (!in.mouseUp) return;
    // Time must be running and the release must be off the UI as well. The flag is cleared
    // whatever the outcome, so a release without a new press does nothing.
    const bool valido = arrastando_ && !in.pointerOnUi && eng.clock().timeScale != 0;
    arrastando_ = false;
    if (!valido) return;
    if (!arrastoLongo(firstPressPos, in.mouse)) {
        // A click: in one-handed mode it turns the hero as a tap does.
        if (eng.inputMap().sideTaps && player)
            player->mudarDirecao(virarPara(player->direcaoAtual, toqueNaEsquerda(in.mouse)), FormaControle::MOUSE);
        return;
    }
    secondPressPos = in.mouse;
    currentSwipe = normalizado(secondPressPos - firstPressPos);
    if (auto d = direcaoDoArrasto(firstPressPos, secondPressPos, kLimite))
        if (player) player->mudarDirecao(*d, FormaControle::MOUSE);
}
