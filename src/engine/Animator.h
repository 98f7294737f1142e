#pragma once
#include "engine/AnimationController.h"
#include "engine/Behaviour.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteRenderer;

// Runs an AnimationController on its object: parameters in, sprite frames and
// named events out. Ticks after the frame's game logic.
class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimationController> controller);
    // values_ may point into the object itself.
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    Phase phase() const override { return Phase::Late; }
    void awake() override;
    void update() override;

    void setBool(const std::string& name, bool v);
    void setInteger(const std::string& name, int v);
    // A parameter's number, found once by a caller that sets it every frame, or -1
    // (setting -1 does nothing, as an unknown name does).
    int parameter(const std::string& name) const { return indexOf(name); }
    void setBool(int parameter, bool v) { set(parameter, v ? 1 : 0); }
    void setInteger(int parameter, int v) { set(parameter, v); }
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getBool(const std::string& name) const;
    int getInteger(const std::string& name) const;

    // Operations the clips call by name at their frames ("ataqueFeito", "destruir", ...).
    void on(const std::string& event, std::function<void()> fn) { handlers_[event] = std::move(fn); }

    // Jumps to a state at once, firing its first frame's events.
    void play(const std::string& state);
    const std::string& state() const { return state_; }
    int clipFrame() const { return frameIndex_; }
    bool clipFinished() const;

    bool useUnscaledTime = false;
    float speed = 1.0f;

    // Advances by an explicit step (what update() does with the frame time).
    void advance(float dt);

private:
    // A transition that may leave the current state, with its conditions'
    // parameters as indices into values_.
    struct Exit {
        const AnimationTransition* transition;
        const int* params;
    };

    const AnimationClip& clip() const;
    bool conditionsHold(const Exit& e) const;
    // The parameter's index in values_, or -1.
    int indexOf(const std::string& name) const;
    void enter(const std::string& state);
    // Makes `c` the current clip, with what a tick needs of it.
    void useClip(const AnimationClip& c);
    void set(int parameter, int v) {
        if (parameter < 0 || values_[size_t(parameter)] == v) return;
        values_[size_t(parameter)] = v;
        if (parameter >= 64 || (conditionMask_ >> parameter) & 1) exitsStale_ = true;
    }
    void fire(int frame);
    void applySprite();

    std::shared_ptr<const AnimationController> ctl_;
    // Parameter values in the controller's (name) order; names point into it. A
    // controller has a handful, kept in the object (a tick reads them) unless many.
    static constexpr size_t kInlineValues = 8;
    std::array<int, kInlineValues> fewValues_{};
    std::vector<int> manyValues_;
    int* values_ = fewValues_.data();
    std::vector<const std::string*> names_;
    // Every transition's condition parameters, one run per transition in order.
    std::vector<int> conditionParams_;
    std::vector<size_t> conditionStart_;
    std::map<std::string, std::function<void()>> handlers_;
    std::string state_;
    // What the current state needs each tick, found once on entering it: its clip,
    // and the transitions that may leave it (from any state, then from this one).
    const AnimationClip* clip_ = nullptr;
    std::vector<Exit> fromAny_, fromHere_;
    // The selector parameter of the current clip, or -1.
    int selector_ = -1;
    // Whether the exits must be tried this tick: their answer only changes with a
    // parameter, a new state, or (for exits on the clip's end) the clip's time.
    bool exitsStale_ = true;
    // Bit i: some transition's condition reads parameter i (a facing that only picks
    // the sprite does not call for the exits). Parameters past 64 always count.
    uint64_t conditionMask_ = 0;
    bool exitTimed_ = false;
    float clipLength_ = 0;
    float frameStart_ = 0; // where the current frame begins in the clip
    float t_ = 0;
    int frameIndex_ = 0;
    bool endFired_ = false;
    uint64_t entered_ = 0; // bumps on every state entry, so handlers that switch state stop the walk
    SpriteRenderer* renderer_ = nullptr;
};

} // namespace engine
