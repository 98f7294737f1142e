/*
 * Moves the camera by a share of the remaining distance each frame, then attaches it to the player
 * and notifies model once it is inside a small window around the target.
 */
#include "player/MovimentoCamera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include <algorithm>

namespace {
// The hero's starting cell (1, 1) in world units: where the glide ends.
constexpr float kAlvo = 1.275f;
// The glide usually covers only part of the remaining way, so arrival is a range around 1.275, not
// an equality.
bool naJanela(float v) { return v >= 1.25f && v <= 1.32f; }
} // namespace

void MovimentoCamera::start() { jaAtivou = false; }

void MovimentoCamera::update() {
    engine::Vec2 p = transform().position();
    if (!jaAtivou && ativarEfeito) {
        // A frame of 0.02 s covers 4% of what is left; the cap keeps a frame longer than half a
        // second from overshooting.
        const float t = std::min(1.0f, 2 * time().deltaTime());
        p = {p.x + (kAlvo - p.x) * t, p.y + (kAlvo - p.y) * t};
        transform().setPosition(p);
    }
    if (naJanela(p.x) && naJanela(p.y) && ativarEfeito) {
        ativarEfeito = false;
        jaAtivou = true;
        if (player) {
            gameObject().setParent(player.get());
            transform().localPosition = {0, 0};
        }
        if (model) model->liberarMovimentos();
    }
}
