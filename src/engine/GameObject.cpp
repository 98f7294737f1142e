/*
 * Builds the object tree: objects own components, link to parents and children through their
 * transforms, and tell the scene when something is added, shown or destroyed. World position,
 * rotation and scale are not stored but worked out on each call by walking up the parents, so
 * moving a parent moves everything below it. Those walks end only if the chain has no loop, so an
 * object must never be parented to itself or to one beneath it.
 */
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include <algorithm>
#include <cmath>

namespace engine {

Scene& Component::scene() const { return owner_->scene(); }

uint32_t nextComponentTypeId() {
    static uint32_t next = 0;
    return ++next;
}

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
    // Cleared before the scene is told, so whatever forget() reaches already sees destroyed() as
    // true.
    life_->alive = false;
    scene_->forget(*this);
}

// Only a change from hidden to active notifies the scene; hiding, or activating twice, just sets
// the flag.
void GameObject::setActive(bool active) {
    const bool shown = active && !active_;
    active_ = active;
    if (shown) scene_->shown(*this);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->transform.parent())
        if (!o->active_) return false;
    return true;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->phase_ = c->phase();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The bit is the component's index: the fourth one, k = 3, sets value 8. Components must
    // therefore keep their places in the vector. A shift by 64 or more would be undefined, hence
    // the limit.
    if (const size_t k = components_.size() - 1; raw->updates_ && k < 64)
        steps_[raw->phase_ == Component::Phase::Game ? 0 : 1] |= uint64_t(1) << k;
    scene_->noteComponent(*this, *raw);
    // Inside instantiate the template finishes first, then every component wakes.
    if (!constructing_) {
        raw->awoken_ = true;
        raw->awake();
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    // Read before relinking, because position() depends on the current parent. Without
    // keepWorldPosition the local values stay and the object moves with its new parent.
    Vec2 world = transform.position();
    if (transform.parent_) {
        auto& sib = transform.parent_->transform.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    transform.parent_ = parent;
    if (parent) parent->transform.children_.push_back(this);
    if (keepWorldPosition) transform.setPosition(world);
    // Under a shown parent a hidden-waiting child may now be shown.
    scene_->shown(*this);
}

GameObject* GameObject::child(size_t i) const {
    return i < transform.children().size() ? transform.children()[i] : nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the object itself
// is not tested.
GameObject* GameObject::findChild(const std::string& childName) const {
    for (auto* c : transform.children()) {
        if (c->name == childName) return c;
        if (auto* deeper = c->findChild(childName)) return deeper;
    }
    return nullptr;
}

// --- Transform ---

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

// Scale, then rotate, then add the parent's position. Local (1, 0) under a parent at (10, 0),
// scaled by 2 and turned 90 degrees, becomes (2, 0), (0, 2) and finally (10, 2).
Vec2 Transform::position() const {
    if (!parent_) return localPosition;
    const Transform& p = parent_->transform;
    Vec2 scaled{localPosition.x * p.lossyScale().x, localPosition.y * p.lossyScale().y};
    return p.position() + rotate(scaled, p.rotation());
}

void Transform::setPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Transform& p = parent_->transform;
    Vec2 d = rotate(world - p.position(), -p.rotation());
    Vec2 s = p.lossyScale();
    // Undoes position() in reverse order. A zero scale cannot be divided out, so that axis gets 0.
    localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

float Transform::rotation() const { return parent_ ? parent_->transform.rotation() + localRotation : localRotation; }

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vec2 p = parent_->transform.lossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

} // namespace engine
