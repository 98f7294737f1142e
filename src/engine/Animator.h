#pragma once
#include "engine/AnimationController.h"
#include "engine/Behaviour.h"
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

    Phase phase() const override { return Phase::Late; }
    void awake() override;
    void update() override;

    void setBool(const std::string& name, bool v);
    void setInteger(const std::string& name, int v);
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
    const AnimationClip& clip() const;
    bool conditionsHold(const AnimationTransition& t) const;
    void enter(const std::string& state);
    void fire(int frame);
    void applySprite();

    std::shared_ptr<const AnimationController> ctl_;
    std::map<std::string, int> values_;
    std::map<std::string, std::function<void()>> handlers_;
    std::string state_;
    // What the current state needs each tick, found once on entering it: its clip,
    // and the transitions that may leave it (from any state, then from this one).
    const AnimationClip* clip_ = nullptr;
    std::vector<const AnimationTransition*> fromAny_, fromHere_;
    float t_ = 0;
    int frameIndex_ = 0;
    bool endFired_ = false;
    uint64_t entered_ = 0;  // bumps on every state entry, so handlers that switch state stop the walk
    SpriteRenderer* renderer_ = nullptr;
};

} // namespace engine
