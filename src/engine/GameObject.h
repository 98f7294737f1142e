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
    void setActive(bool active) { active_ = active; }

    // Marked objects survive scene changes (the music keeper).
    bool persistent = false;
    bool destroyed() const { return !life_->alive || pendingDestroy_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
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
    Ref<T> ref() const { return Ref<T>(getComponent<T>(), life_); }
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

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool active_ = true;
    bool pendingDestroy_ = false;
    bool constructing_ = false;
    uint64_t id_ = 0;
};

template <class T>
Ref<T> refOf(T* component) {
    if (!component) return {};
    return Ref<T>(component, component->gameObject().life());
}

} // namespace engine
