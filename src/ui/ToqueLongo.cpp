/*
 * Fires aoSegurar from two independent gestures, both checked in update: a row of taps, when
 * sideTaps is on, and a long hold. Both are timed with unscaled time, so changing the game's time
 * scale does not affect them.
 */
#include "ui/ToqueLongo.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"

bool ToqueLongo::tocouAgora(const engine::UiRect& rect) const {
    auto& eng = engine::Engine::current();
    const engine::InputState& in = eng.input();
    const engine::Rect r = rect.canvasRect();
    if (in.mouseDown && r.contains(eng.screenToCanvas(in.mouse))) return true;
    for (const auto& t : in.touches)
        if (t.phase == engine::Touch::Phase::Began && r.contains(eng.screenToCanvas(t.position))) return true;
    return false;
}

void ToqueLongo::update() {
    auto* rect = gameObject().getComponent<engine::UiRect>();
    if (!rect) return;
    if (engine::Engine::current().inputMap().sideTaps) {
        desdeToque_ += engine::Engine::current().clock().unscaledDeltaTime();
        if (desdeToque_ > kIntervaloToques) toques_ = 0;
        if (tocouAgora(*rect)) {
            // Taps 0.5 s apart count 1, 2, 3; one that comes 0.7 s after the last starts again at
            // 1.
            toques_ = desdeToque_ <= kIntervaloToques ? toques_ + 1 : 1;
            desdeToque_ = 0;
            if (toques_ >= kToquesSeguidos) {
                toques_ = 0;
                if (aoSegurar) aoSegurar();
                return;
            }
        }
    }
    bool dentro = false;
    for (auto p : telas::ponteirosSegurados()) dentro |= rect->canvasRect().contains(p);
    if (!dentro) {
        segurado_ = 0;
        disparou_ = false;
        return;
    }
    segurado_ += engine::Engine::current().clock().unscaledDeltaTime();
    // disparou_ stops a continued hold from firing again each frame; it clears once no pointer is
    // inside.
    if (!disparou_ && segurado_ >= segundos) {
        disparou_ = true;
        if (aoSegurar) aoSegurar();
    }
}
