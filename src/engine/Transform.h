#pragma once
#include "engine/Math.h"
#include <vector>

namespace engine {

class GameObject;

// Position, rotation about the view axis, scale; all relative to the parent.
class Transform {
public:
    Vec2 localPosition;
    float depth = 0;         // drawing depth hint; the world is flat
    float localRotation = 0; // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    Vec2 lossyScale() const;

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }

private:
    friend class GameObject;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
};

} // namespace engine
