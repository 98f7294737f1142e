/*
 * Fits the shared canvas to an output's shape and resolves rects against their nearest ancestor
 * rect, or the canvas for a root. Positions and sizes are computed afresh by walking up the
 * parents. A changed canvas therefore shows in the next query.
 */
#include "engine/Ui.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vec2 g_canvas{kCanvasWidth, kCanvasHeight};
float g_textScale = 1;

const UiRect* parentRect(const UiRect& r) {
    for (GameObject* p = r.gameObject().transform.parent(); p; p = p->transform.parent())
        if (auto* pr = p->getComponent<UiRect>()) return pr;
    return nullptr;
}
} // namespace

Vec2 canvasFor(int outW, int outH) {
    const bool upright = outH > outW;
    const Vec2 ref = upright ? Vec2{kCanvasHeight, kCanvasWidth} : Vec2{kCanvasWidth, kCanvasHeight};
    // Also keeps the division below from meeting a zero height.
    if (outW <= 0 || outH <= 0) return ref;
    const float shape = float(outW) / float(outH);
    // Grow the side the output has more of; a shape within a hair of the
    // reference keeps it exactly.
    if (std::fabs(shape * ref.y - ref.x) < 0.5f) return ref;
    // 1600 x 1200 has shape 1.33, under 1.78, so the height grows: 1920 x 1440.
    if (shape > ref.x / ref.y) return {ref.y * shape, ref.y};
    return {ref.x, ref.x / shape};
}

Vec2 canvasSize() { return g_canvas; }
void setCanvasSize(Vec2 size) {
    if (size.x > 0 && size.y > 0) g_canvas = size;
}
bool canvasPortrait() { return g_canvas.y > g_canvas.x; }

// Nested instances must end in reverse order, since each puts back the size it found.
ReferenceCanvas::ReferenceCanvas(Vec2 reference) : saved_(g_canvas) { g_canvas = reference; }
ReferenceCanvas::~ReferenceCanvas() { g_canvas = saved_; }

float textScale() { return g_textScale; }
void setTextScale(float scale) { g_textScale = std::clamp(scale, 0.5f, 2.0f); }

Vec2 UiRect::canvasSizeNow() const {
    if (stretch.x == 0 && stretch.y == 0) return size;
    const UiRect* p = parentRect(*this);
    // Recurses until an unstretched ancestor or the canvas gives a fixed size.
    const Vec2 ps = p ? p->canvasSizeNow() : g_canvas;
    return {size.x + stretch.x * ps.x, size.y + stretch.y * ps.y};
}

Vec2 UiRect::canvasCentre() const {
    Vec2 c = position;
    const UiRect* r = this;
    for (;;) {
        const UiRect* p = parentRect(*r);
        if (r->anchor.x != 0 || r->anchor.y != 0) {
            const Vec2 ps = p ? p->canvasSizeNow() : g_canvas;
            c += Vec2{r->anchor.x * ps.x / 2, r->anchor.y * ps.y / 2};
        }
        if (!p) break;
        // The parent's own anchor is added on the next pass. Position -100 with anchor 1 in a 400
        // wide root at 50 gives -100 + 200 + 50 = 150.
        c += p->position;
        r = p;
    }
    return c;
}

Rect UiRect::canvasRect() const {
    Vec2 c = canvasCentre();
    const Vec2 s = canvasSizeNow();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

} // namespace engine
