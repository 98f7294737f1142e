/*
 * Shows one arrow at a time and slides the hand its way in a loop, on unscaled time so that a
 * stopped clock does not freeze it.
 */
#include "tutorial/MaoTutorial.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "tutorial/LayoutLicao.h"
#include <cmath>

void MaoTutorial::limparSetinhas() {
    for (auto& s : setinhas)
        if (s) s->setActive(false);
    direcao_ = -1;
}

void MaoTutorial::mostrarSetinhas(int index) {
    limparSetinhas();
    if (index < 0 || index >= int(setinhas.size())) return;
    if (setinhas[size_t(index)]) setinhas[size_t(index)]->setActive(true);
    direcao_ = index;
    tempo_ = 0;
}

void MaoTutorial::update() {
    auto* r = mao ? mao->getComponent<engine::UiRect>() : nullptr;
    if (!r) return;
    // The resting position is read once, before the first move; read later, it would include the
    // offset and the hand would drift.
    if (!origemLida_) {
        origem_ = r->position;
        origemLida_ = true;
    }
    // One stroke of 1.2 s: press, slide along the lane, lift, rest.
    tempo_ = std::fmod(tempo_ + time().unscaledDeltaTime(), 1.2f);
    const float t = std::min(tempo_ / 0.8f, 1.0f);
    // The order must match setinhas: up, down, left, right.
    static const engine::Vec2 passos[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const engine::Vec2 d = direcao_ >= 0 ? passos[direcao_] : engine::Vec2{0, 0};
    const float curso = LayoutLicao::kCurso * (t * t * (3 - 2 * t));
    r->position = {origem_.x + d.x * curso, origem_.y + d.y * curso};
    if (auto* img = mao->getComponent<engine::Image>()) img->frame = tempo_ < 0.8f ? 1 : 0;
}
