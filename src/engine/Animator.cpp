#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include <algorithm>

namespace engine {

Animator::Animator(std::shared_ptr<const AnimationController> controller) : ctl_(std::move(controller)) {
    for (auto& [name, type] : ctl_->parameters) values_[name] = 0;
    state_ = ctl_->defaultState;
}

void Animator::awake() {
    renderer_ = gameObject().getComponent<SpriteRenderer>();
    enter(ctl_->defaultState);
}

const AnimationClip& Animator::clip() const { return clip_ ? *clip_ : ctl_->states.at(state_); }

void Animator::setBool(const std::string& n, bool v) {
    if (values_.count(n)) values_[n] = v ? 1 : 0;
}
void Animator::setInteger(const std::string& n, int v) {
    if (values_.count(n)) values_[n] = v;
}
void Animator::setTrigger(const std::string& n) {
    if (values_.count(n)) values_[n] = 1;
}
void Animator::resetTrigger(const std::string& n) {
    if (values_.count(n)) values_[n] = 0;
}
bool Animator::getBool(const std::string& n) const {
    auto it = values_.find(n);
    return it != values_.end() && it->second != 0;
}
int Animator::getInteger(const std::string& n) const {
    auto it = values_.find(n);
    return it != values_.end() ? it->second : 0;
}

bool Animator::clipFinished() const {
    const AnimationClip& c = clip();
    return t_ >= c.length();
}

bool Animator::conditionsHold(const AnimationTransition& t) const {
    if (t.exitTime && !clipFinished()) return false;
    for (const auto& c : t.when) {
        int v = values_.at(c.param);
        switch (c.op) {
        case AnimationCondition::Op::Eq: if (v != c.value) return false; break;
        case AnimationCondition::Op::Ne: if (v == c.value) return false; break;
        case AnimationCondition::Op::Gt: if (!(v > c.value)) return false; break;
        case AnimationCondition::Op::Lt: if (!(v < c.value)) return false; break;
        case AnimationCondition::Op::Trigger: if (v == 0) return false; break;
        }
    }
    return true;
}

void Animator::play(const std::string& state) {
    if (ctl_->states.count(state)) enter(state);
}

void Animator::enter(const std::string& state) {
    state_ = state;
    clip_ = &ctl_->states.at(state_);
    fromAny_.clear();
    fromHere_.clear();
    for (const auto& t : ctl_->transitions) {
        if (t.from == "*" && t.to != state_) fromAny_.push_back(&t);
        if (t.from == state_) fromHere_.push_back(&t);
    }
    ++entered_;
    t_ = 0;
    frameIndex_ = 0;
    endFired_ = false;
    applySprite();
    fire(0);
}

void Animator::fire(int frame) {
    // Copy: a handler may switch state or destroy the object.
    const uint64_t current = entered_;
    std::vector<std::string> calls;
    for (const auto& e : clip().events)
        if (e.frame == frame) calls.push_back(e.call);
    for (const auto& call : calls) {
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
        int v = getInteger(c.selector);
        which = static_cast<size_t>(std::clamp(v, 0, static_cast<int>(c.sprites.size()) - 1));
    }
    renderer_->sprite = c.sprites[which];
    renderer_->frame = c.frames[static_cast<size_t>(frameIndex_)];
}

void Animator::update() {
    advance((useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime()) * speed);
}

void Animator::advance(float dt) {
    // Transitions from any state first, then from the current one; at most one a tick.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimationTransition* t : pass == 0 ? fromAny_ : fromHere_) {
            if (!conditionsHold(*t)) continue;
            for (const auto& c : t->when)
                if (c.op == AnimationCondition::Op::Trigger) values_[c.param] = 0;
            enter(t->to);
            return;
        }
    }
    if (dt <= 0) {
        applySprite();
        return;
    }
    const AnimationClip& c = clip();
    const uint64_t gen = entered_;
    const float len = c.length();
    float t = t_ + dt;
    if (c.loop) {
        // Walk frame by frame so every crossed frame fires its events once.
        int guard = 0;
        float start = 0;
        for (int i = 0; i < frameIndex_; ++i) start += c.durations[static_cast<size_t>(i)];
        while (t - start >= c.durations[static_cast<size_t>(frameIndex_)] && guard++ < 1000) {
            start += c.durations[static_cast<size_t>(frameIndex_)];
            frameIndex_ = (frameIndex_ + 1) % static_cast<int>(c.frames.size());
            if (frameIndex_ == 0) {
                t -= len;
                start = 0;
            }
            fire(frameIndex_);
            if (gameObject().destroyed() || gen != entered_) return;
        }
        t_ = t;
    } else {
        t_ = std::min(t, len);
        float start = 0;
        for (int i = 0; i < frameIndex_; ++i) start += c.durations[static_cast<size_t>(i)];
        while (frameIndex_ + 1 < static_cast<int>(c.frames.size()) &&
               t - start >= c.durations[static_cast<size_t>(frameIndex_)]) {
            start += c.durations[static_cast<size_t>(frameIndex_)];
            ++frameIndex_;
            fire(frameIndex_);
            if (gameObject().destroyed() || gen != entered_) return;
        }
        if (t >= len && !endFired_) {
            endFired_ = true;
            fire(-1);
            if (gameObject().destroyed() || gen != entered_) return;
        }
    }
    applySprite();
}

} // namespace engine
