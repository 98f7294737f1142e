#include "engine/UiSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The UiRect check here is what lets update dereference the rect of every listed button without a
// null test.
std::vector<Button*> UiSystem::reachable(Scene& scene) const {
    std::vector<Button*> out;
    for (GameObject* o : scene.objectsWith<Button>()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* b = o->getComponent<Button>();
        if (b && b->enabled && b->interactable && o->getComponent<UiRect>()) out.push_back(b);
    }
    return out;
}

Rect UiSystem::hitArea(const Rect& r, float minSide) {
    const float w = std::max(r.w, minSide), h = std::max(r.h, minSide);
    return {r.x - (w - r.w) / 2, r.y - (h - r.h) / 2, w, h};
}

float UiSystem::cssPerUnit(int outW, int outH, float pixelRatio) {
    if (!(pixelRatio > 0)) return 0;
    return Renderer::viewportFor(outW, outH).scale() / pixelRatio;
}

float UiSystem::minHitSideFor(int outW, int outH, float pixelRatio) {
    const Renderer::Viewport vp = Renderer::viewportFor(outW, outH);
    if (vp.scale() <= 0 || !(pixelRatio > 0)) return kMinHitSize;
    const float unitsPerOutputPixel = 1 / vp.scale();
    return std::max(kMinHitSize, kFingerCss * pixelRatio * unitsPerOutputPixel);
}

// Clears the old flag before setting the new one, so focusing the same button again keeps it lit;
// null just drops the focus.
void UiSystem::focus(Button* b) {
    if (auto* old = focused_.get()) old->focused_ = false;
    focused_ = refOf(b);
    if (b) b->focused_ = true;
}

void UiSystem::update(Scene& scene, InputState& input, const ToCanvas& toCanvas) {
    auto buttons = reachable(scene);
    if (focused_ &&
        (focused_->gameObject().destroyed() || !focused_->gameObject().activeInHierarchy() || !focused_->interactable))
        focus(nullptr);

    // The topmost is the one drawn last. The grown areas only take a press that
    // lands on no button's drawn place, so a small button never steals from a
    // neighbour; where grown areas overlap, the nearest drawn button takes it.
    auto hit = [&](Vec2 screen) -> Button* {
        Vec2 c = toCanvas(screen);
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            if ((*it)->gameObject().getComponent<UiRect>()->canvasRect().contains(c)) return *it;
        Button* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            const Rect r = (*it)->gameObject().getComponent<UiRect>()->canvasRect();
            if (!hitArea(r, minHitSide_).contains(c)) continue;
            const float dx = std::max({r.x - c.x, 0.0f, c.x - (r.x + r.w)});
            const float dy = std::max({r.y - c.y, 0.0f, c.y - (r.y + r.h)});
            const float d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                nearest = *it;
            }
        }
        return nearest;
    };

    std::vector<Button*> clicked;
    Button* over = hit(input.mouse);
    for (auto* b : buttons) b->hovered_ = (b == over);
    // The focus follows the last pointer press, so focus and pointer never light
    // two buttons of a screen at once.
    auto pressionar = [&](Button* b) {
        b->pressed_ = true;
        if (b->navigable) focus(b);
    };
    if (input.mouseDown && over) {
        pressionar(over);
        input.pointerOnUi = true;
    }
    if (input.mouseUp) {
        for (auto* b : buttons) {
            if (b->pressed_ && b->touchId_ < 0) {
                if (b == over) clicked.push_back(b);
                b->pressed_ = false;
                input.pointerOnUi = true;
            }
        }
    }
    if (input.mouseHeld && over && over->pressed_) input.pointerOnUi = true;

    for (const auto& t : input.touches) {
        Button* under = hit(t.position);
        if (t.phase == Touch::Phase::Began && under) {
            pressionar(under);
            under->touchId_ = t.id;
            input.pointerOnUi = true;
        }
        for (auto* b : buttons) {
            if (b->touchId_ != t.id) continue;
            input.pointerOnUi = true;
            if (t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled) {
                if (t.phase == Touch::Phase::Ended && b == under) clicked.push_back(b);
                b->pressed_ = false;
                b->touchId_ = -1;
            }
        }
    }

    // Keyboard: Tab cycles, arrows move to the nearest button that way, Enter or
    // Space presses. Only buttons that opt in are reached this way.
    std::vector<Button*> nav;
    for (auto* b : buttons)
        if (b->navigable) nav.push_back(b);
    if (!focused_)
        for (auto* b : nav)
            if (b->autoFocus) {
                focus(b);
                break;
            }
    if (!nav.empty()) {
        Button* f = focused_.get();
        if (f && !f->navigable) f = nullptr;
        auto centre = [](Button* b) { return b->gameObject().getComponent<UiRect>()->canvasCentre(); };
        if (input.pressed(Key::Tab)) {
            size_t i = 0;
            for (; i < nav.size() && nav[i] != f; ++i) {}
            focus(nav[f ? (i + 1) % nav.size() : 0]);
            input.keysPressed &= ~InputState::bit(Key::Tab);
        }
        const struct {
            Key key;
            Vec2 dir;
        } arrows[] = {{Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
        for (const auto& a : arrows) {
            if (!input.pressed(a.key)) continue;
            input.keysPressed &= ~InputState::bit(a.key);
            if (!focused_ || !focused_->navigable) {
                focus(nav.front());
                continue;
            }
            Vec2 from = centre(focused_.get());
            // Up and Down take the nearest row first and then the nearest button
            // in it, so a short row between two long ones is never skipped; Left
            // and Right weigh the distance along against the offset across.
            const bool vertical = a.dir.x == 0;
            const float rowTolerance = focused_->gameObject().getComponent<UiRect>()->size.y / 2;
            float nearestRow = std::numeric_limits<float>::max();
            if (vertical)
                for (auto* b : nav) {
                    if (b == focused_.get()) continue;
                    float along = (centre(b) - from).y * a.dir.y;
                    if (along > 1) nearestRow = std::min(nearestRow, along);
                }
            Button* best = nullptr;
            float bestScore = std::numeric_limits<float>::max();
            for (auto* b : nav) {
                if (b == focused_.get()) continue;
                Vec2 d = centre(b) - from;
                float along = d.x * a.dir.x + d.y * a.dir.y;
                if (along <= 1) continue;
                float across = std::fabs(d.x * a.dir.y - d.y * a.dir.x);
                if (vertical && along > nearestRow + rowTolerance) continue;
                float score = vertical ? across : along + 2 * across;
                if (score < bestScore) {
                    bestScore = score;
                    best = b;
                }
            }
            if (best) focus(best);
        }
        if (focused_ && focused_->navigable) {
            const bool space = focused_->spacePresses && input.pressed(Key::Space);
            if (input.pressed(Key::Enter) || space) {
                clicked.push_back(focused_.get());
                input.keysPressed &= ~InputState::bit(Key::Enter);
                if (space) input.keysPressed &= ~InputState::bit(Key::Space);
            }
        }
    }

    // Handlers may change the scene; run them after the routing is done, and only
    // for buttons that still exist.
    std::vector<Ref<Button>> refs;
    for (auto* b : clicked) refs.push_back(refOf(b));
    for (auto& r : refs)
        if (r && r->onClick) r->onClick();
}

} // namespace engine
