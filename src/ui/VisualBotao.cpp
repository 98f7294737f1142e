/*
 * Rewrites a button's image from its Aparencia on each update, choosing the highlight colour by
 * the button's state.
 */
#include "ui/VisualBotao.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

void VisualBotao::aplicar(const Aparencia& a) {
    aparencia = a;
    // Applied at once, so the new look does not wait for the next update.
    update();
}

void VisualBotao::update() {
    auto* img = gameObject().getComponent<engine::Image>();
    if (!img) return;
    auto* b = gameObject().getComponent<engine::Button>();
    // A disabled button, or an object without one, keeps the normal colour.
    const bool realce = b && b->interactable && (b->hovered() || b->focused());
    img->borderColor = aparencia.borda;
    if (!aparencia.sprite.empty()) {
        img->sprite = aparencia.sprite;
        img->frame = aparencia.frame;
        img->color = realce ? aparencia.corRealce : aparencia.cor;
    } else {
        img->sprite.clear();
        img->color = realce ? aparencia.corRealce : aparencia.cor;
    }
}
