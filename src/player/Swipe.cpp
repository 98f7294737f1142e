/*
 * Turns the frame's first touch into direction requests on the Player found on the same object.
 * Began resets the gesture's state, Moved measures from that starting point, and Ended decides
 * whether it was a tap, so the later phases rely on Began having run.
 */
#include "player/Swipe.h"
#include "engine/Engine.h"
#include "player/Arrasto.h"
#include "player/Player.h"

void Swipe::start() { player = gameObject().getComponent<Player>(); }

void Swipe::update() {
    auto& eng = engine::Engine::current();
    const engine::InputState& in = eng.input();
    if (in.touches.empty()) return;
    const engine::Touch& t = in.touches.front();
    if (t.phase == engine::Touch::Phase::Began) {
        ignorado_ = in.pointerOnUi;
        arrastou_ = false;
        firstPressPos = t.position;
        return;
    }
    // A touch that begins while time is stopped has already been recorded above, so it can still
    // steer once time runs again.
    if (ignorado_ || in.pointerOnUi || eng.clock().timeScale == 0) return;
    if (t.phase == engine::Touch::Phase::Ended) {
        // One-handed: a tap that never became a swipe turns the hero to that side.
        if (!arrastou_ && eng.inputMap().sideTaps && player && !arrastoLongo(firstPressPos, t.position))
            player->mudarDirecao(virarPara(player->direcaoAtual, toqueNaEsquerda(t.position)), FormaControle::TOQUE);
        return;
    }
    if (t.phase != engine::Touch::Phase::Moved) return;
    if (!arrastoLongo(firstPressPos, t.position)) return;
    arrastou_ = true;
    secondPressPos = t.position;
    currentSwipe = normalizado(secondPressPos - firstPressPos);
    if (auto d = direcaoDoArrasto(firstPressPos, secondPressPos, kLimite))
        if (player) player->mudarDirecao(*d, FormaControle::TOQUE);
}
