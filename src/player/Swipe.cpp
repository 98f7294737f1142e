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
        firstPressPos = t.position;
        return;
    }
    if (t.phase != engine::Touch::Phase::Moved || ignorado_ || in.pointerOnUi) return;
    if (eng.clock().timeScale == 0) return;
    secondPressPos = t.position;
    currentSwipe = normalizado(secondPressPos - firstPressPos);
    if (auto d = direcaoDoArrasto(firstPressPos, secondPressPos, kLimite))
        if (player) player->mudarDirecao(*d, FormaControle::TOQUE);
}
