/*
 * Turns rect positions stored relative to their parents into canvas coordinates by summing offsets
 * up the parent chain; ancestors without a UiRect add nothing.
 */
#include "engine/Ui.h"
#include "engine/GameObject.h"

namespace engine {

Vec2 UiRect::canvasCentre() const {
    Vec2 c = position;
    for (GameObject* p = gameObject().transform.parent(); p; p = p->transform.parent())
        if (auto* r = p->getComponent<UiRect>()) c += r->position;
    return c;
}

Rect UiRect::canvasRect() const {
    Vec2 c = canvasCentre();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

} // namespace engine
