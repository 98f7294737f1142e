#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;

    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked objects survive scene changes (the music keeper).
    bool persistent = false;
    bool destroyed() const { return !life_->alive || pendingDestroy_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->typeId_ = componentTypeId<T>();
        // A class that keeps the base's empty update has nothing to do each frame.
        c->updates_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        attach(std::move(c));
        return ref;
    }
    // The first component that is a T. Whether a class is a T is worked out once
    // per pair of classes, so the search compares numbers, not type names.
    // An interface that is no component is found by a cross cast.
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            for (auto& c : components_)
                if (isA<T>(*c)) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : transform.children())
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> ref() const {
        return Ref<T>(getComponent<T>(), life_);
    }
    Ref<GameObject> self() { return Ref<GameObject>(this, life_); }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void setParent(GameObject* parent, bool keepWorldPosition = false);
    GameObject* child(size_t i) const;
    size_t childCount() const { return transform.children().size(); }
    GameObject* findChild(const std::string& childName) const;

    const std::shared_ptr<Life>& life() const { return life_; }
    uint64_t id() const { return id_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    static bool isA(Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            const uint32_t id = c.typeId();
            if (id == componentTypeId<T>()) return true;
            if (id == 0) return dynamic_cast<T*>(&c) != nullptr;
            // 0 unknown, 1 no, 2 yes.
            static std::vector<uint8_t> known;
            if (id >= known.size()) known.resize(id + 1, 0);
            if (known[id] == 0) known[id] = dynamic_cast<T*>(&c) ? 2 : 1;
            return known[id] == 2;
        }
    }

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    // Per frame step (game, late), bit k: component k's class takes it, fixed when it
    // is added. The step visits those alone, reading no more than the object.
    // Components past the 64th take every step they ask for through the slow path.
    uint64_t steps_[2] = {0, 0};
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool active_ = true;
    bool pendingDestroy_ = false;
    bool constructing_ = false;
    // On the scene's lists of objects with pending starts / with frame steps.
    bool inStarts_ = false;
    bool inUpdates_[2] = {false, false};
    // Hidden with components still to start: off the start list until it or a
    // parent is shown, so the frame does not visit it meanwhile.
    bool startsWhenShown_ = false;
    // The same for each frame step's list: a hidden object steps nothing.
    bool stepsWhenShown_[2] = {false, false};
    uint64_t id_ = 0;
};

template <class T>
Ref<T> refOf(T* component) {
    if (!component) return {};
    return Ref<T>(component, component->gameObject().life());
}

} // namespace engine
