#pragma once
#include <cstdint>

namespace engine {

class GameObject;
class Scene;

// Anything attached to a GameObject. Engine parts (renderers, animators, UI) and
// game behaviours all derive from it; the scene drives the steps.
class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    // Engine components tick after game behaviours (animators fire their events
    // once the frame's logic has run).
    enum class Phase { Game, Late };
    virtual Phase phase() const { return Phase::Game; }

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}

    bool enabled = true;
    bool started() const { return started_; }

    // The concrete class's number (0 for one not added by addComponent).
    uint32_t typeId() const { return typeId_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    // Set by addComponent: whether the class overrides update, and its phase.
    bool updates_ = true;
    Phase phase_ = Phase::Game;
    uint32_t typeId_ = 0;
};

// A number per component class, handed out on first use.
uint32_t nextComponentTypeId();
template <class T>
uint32_t componentTypeId() {
    static const uint32_t id = nextComponentTypeId();
    return id;
}

} // namespace engine
