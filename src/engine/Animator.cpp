/*
 * Keeps a clip's clock, picks the transitions whose conditions hold, and hands the resulting
 * sprite and frame to the renderer. Setters write ints into values_ and mark the exits stale when
 * a transition reads that parameter. advance() then tries the exits and either enters a new state
 * or walks the clock through the frames, firing their events. The exit lists are built in enter(),
 * so no transition is taken before awake() or play(). Event handlers may re-enter this code, so
 * entered_ is compared after they run.
 */
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include <algorithm>
#include <stdexcept>

namespace engine {

Animator::Animator(std::shared_ptr<const AnimationController> controller) : ctl_(std::move(controller)) {
    for (auto& [name, type] : ctl_->parameters) names_.push_back(&name);
    // Up to 8 values stay in the object's own array; a ninth parameter moves them all to the
    // vector. It is not resized afterwards, so values_ stays valid.
    if (names_.size() > kInlineValues) {
        manyValues_.assign(names_.size(), 0);
        values_ = manyValues_.data();
    }
    // Offsets into one flat list: transitions with 2, 0 and 3 conditions start at 0, 2 and 2. An
    // unknown parameter is stored as -1 and throws only when its condition is tested.
    conditionStart_.reserve(ctl_->transitions.size());
    for (const auto& t : ctl_->transitions) {
        conditionStart_.push_back(conditionParams_.size());
        for (const auto& c : t.when) {
            const int i = indexOf(c.param);
            conditionParams_.push_back(i);
            if (i >= 0 && i < 64) conditionMask_ |= uint64_t(1) << i;
        }
    }
    state_ = ctl_->defaultState;
    if (auto it = ctl_->states.find(state_); it != ctl_->states.end()) {
        useClip(it->second);
    }
}

// Keeps a pointer to `c`, so it must belong to the controller, which ctl_ keeps alive.
void Animator::useClip(const AnimationClip& c) {
    clip_ = &c;
    clipLength_ = c.length();
    selector_ = c.selector.empty() ? -1 : indexOf(c.selector);
}

int Animator::indexOf(const std::string& name) const {
    // Parameter names often share a length; the first letter settles most of those
    // without a full compare.
    const size_t n = name.size();
    for (size_t i = 0; i < names_.size(); ++i) {
        const std::string& s = *names_[i];
        if (s.size() == n && (n == 0 || s[0] == name[0]) && s == name) return int(i);
    }
    return -1;
}

void Animator::awake() {
    // Fetched before enter(), which draws the first frame. Handlers must already be registered to
    // receive the default state's frame 0 events.
    renderer_ = gameObject().getComponent<SpriteRenderer>();
    enter(ctl_->defaultState);
}

const AnimationClip& Animator::clip() const { return clip_ ? *clip_ : ctl_->states.at(state_); }

void Animator::setBool(const std::string& n, bool v) { set(indexOf(n), v ? 1 : 0); }
void Animator::setInteger(const std::string& n, int v) { set(indexOf(n), v); }
void Animator::setTrigger(const std::string& n) { set(indexOf(n), 1); }
void Animator::resetTrigger(const std::string& n) { set(indexOf(n), 0); }
bool Animator::getBool(const std::string& n) const {
    const int i = indexOf(n);
    return i >= 0 && values_[size_t(i)] != 0;
}
int Animator::getInteger(const std::string& n) const {
    const int i = indexOf(n);
    return i >= 0 ? values_[size_t(i)] : 0;
}

bool Animator::clipFinished() const {
    // A non-looping clip's time is clamped to its length, so this holds from its end on. Exits are
    // tried before time moves, so an exit on the clip's end is taken on the following tick.
    if (clip_) return t_ >= clipLength_;
    const AnimationClip& c = clip();
    return t_ >= c.length();
}

// All conditions must hold; a transition with none and no exitTime holds at once.
bool Animator::conditionsHold(const Exit& e) const {
    const AnimationTransition& t = *e.transition;
    if (t.exitTime && !clipFinished()) return false;
    for (size_t k = 0; k < t.when.size(); ++k) {
        const auto& c = t.when[k];
        if (e.params[k] < 0) throw std::out_of_range("animator: no parameter '" + c.param + "'");
        int v = values_[size_t(e.params[k])];
        switch (c.op) {
        case AnimationCondition::Op::Eq:
            if (v != c.value) return false;
            break;
        case AnimationCondition::Op::Ne:
            if (v == c.value) return false;
            break;
        case AnimationCondition::Op::Gt:
            if (!(v > c.value)) return false;
            break;
        case AnimationCondition::Op::Lt:
            if (!(v < c.value)) return false;
            break;
        case AnimationCondition::Op::Trigger:
            // Only tested here. advance() clears the trigger once the whole transition is taken,
            // so a failed try does not use it up.
            if (v == 0) return false;
            break;
        }
    }
    return true;
}

void Animator::play(const std::string& state) {
    if (ctl_->states.count(state)) enter(state);
}

void Animator::enter(const std::string& state) {
    state_ = state;
    useClip(ctl_->states.at(state_));
    fromAny_.clear();
    fromHere_.clear();
    for (size_t i = 0; i < ctl_->transitions.size(); ++i) {
        const auto& t = ctl_->transitions[i];
        const Exit e{&t, conditionParams_.data() + conditionStart_[i]};
        // An any-state transition is skipped in its own target; otherwise a condition that stays
        // true would restart the clip every tick. A transition naming this state as both ends is
        // kept and does restart it.
        if (t.from == "*" && t.to != state_ && std::find(t.except.begin(), t.except.end(), state_) == t.except.end())
            fromAny_.push_back(e);
        if (t.from == state_) fromHere_.push_back(e);
    }
    // Clip time moves without passing through set(), so these exits must be tried every tick.
    exitTimed_ = std::any_of(fromAny_.begin(), fromAny_.end(), [](const Exit& e) { return e.transition->exitTime; }) ||
                 std::any_of(fromHere_.begin(), fromHere_.end(), [](const Exit& e) { return e.transition->exitTime; });
    exitsStale_ = true;
    ++entered_;
    t_ = 0;
    frameStart_ = 0;
    frameIndex_ = 0;
    endFired_ = false;
    applySprite();
    fire(0);
}

void Animator::fire(int frame) {
    // Copy: a handler may switch state or destroy the object.
    const uint64_t current = entered_;
    const auto& events = clip().events;
    if (std::none_of(events.begin(), events.end(), [&](const AnimationClip::Event& e) { return e.frame == frame; }))
        return;
    std::vector<std::string> calls;
    for (const auto& e : events)
        if (e.frame == frame) calls.push_back(e.call);
    for (const auto& call : calls) {
        // Checked before each call: once a handler switches state, the frame's remaining events
        // are dropped.
        if (gameObject().destroyed() || entered_ != current) return;
        auto h = handlers_.find(call);
        if (h != handlers_.end()) h->second();
    }
}

void Animator::applySprite() {
    if (!renderer_) return;
    const AnimationClip& c = clip();
    size_t which = 0;
    if (!c.selector.empty()) {
        const int v = selector_ >= 0 ? values_[size_t(selector_)] : 0;
        // Out-of-range values take the nearest sprite: with 4 sprites, 7 picks index 3 and -2
        // picks 0.
        which = static_cast<size_t>(std::clamp(v, 0, static_cast<int>(c.sprites.size()) - 1));
    }
    // Most ticks keep the sprite: compare rather than copy the name every frame.
    if (renderer_->sprite != c.sprites[which]) renderer_->sprite = c.sprites[which];
    renderer_->frame = c.frames[static_cast<size_t>(frameIndex_)];
}

void Animator::update() { advance((useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime()) * speed); }

void Animator::advance(float dt) {
    // Transitions from any state first, then from the current one; at most one a tick.
    if (exitsStale_ || exitTimed_) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const Exit& e : pass == 0 ? fromAny_ : fromHere_) {
                if (!conditionsHold(e)) continue;
                const AnimationTransition* t = e.transition;
                // Cleared before enter(), so a first-frame handler that sets the same trigger
                // again is not undone.
                for (size_t k = 0; k < t->when.size(); ++k)
                    if (t->when[k].op == AnimationCondition::Op::Trigger) values_[size_t(e.params[k])] = 0;
                enter(t->to);
                // enter() has just rebuilt the list being walked, so the loop must not continue.
                return;
            }
        }
        exitsStale_ = false;
    }
    // A stopped clock still refreshes the sprite, since the selector parameter may have changed.
    if (dt <= 0) {
        applySprite();
        return;
    }
    const AnimationClip& c = clip();
    const uint64_t gen = entered_;
    const float len = clipLength_;
    float t = t_ + dt;
    // frameStart_ is the sum of the earlier frames' durations, added in order as
    // the walk below adds them.
    float& start = frameStart_;
    if (c.loop) {
        // Walk frame by frame so every crossed frame fires its events once.
        int guard = 0;
        // With durations 0.5 and 0.25, length 0.75 and t = 0.9, this fires frame 1, wraps to t =
        // 0.15 and fires frame 0. The guard ends the walk when all durations are 0.
        while (t - start >= c.durations[static_cast<size_t>(frameIndex_)] && guard++ < 1000) {
            start += c.durations[static_cast<size_t>(frameIndex_)];
            frameIndex_ = (frameIndex_ + 1) % static_cast<int>(c.frames.size());
            if (frameIndex_ == 0) {
                t -= len;
                start = 0;
            }
            fire(frameIndex_);
            // Returns before t_ is written, which would overwrite the zero a new state's enter()
            // has set.
            if (gameObject().destroyed() || gen != entered_) return;
        }
        t_ = t;
    } else {
        // Stored before the walk, so handlers asking clipFinished() see the new time.
        t_ = std::min(t, len);
        while (frameIndex_ + 1 < static_cast<int>(c.frames.size()) &&
               t - start >= c.durations[static_cast<size_t>(frameIndex_)]) {
            start += c.durations[static_cast<size_t>(frameIndex_)];
            ++frameIndex_;
            fire(frameIndex_);
            if (gameObject().destroyed() || gen != entered_) return;
        }
        // Comes after the last frame's own events, and once per state entry.
        if (t >= len && !endFired_) {
            endFired_ = true;
            fire(-1);
            if (gameObject().destroyed() || gen != entered_) return;
        }
    }
    applySprite();
}

} // namespace engine
