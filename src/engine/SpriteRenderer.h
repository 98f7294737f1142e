#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <string>

namespace engine {

// Draws one frame of a named sprite at its object's position.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, int frameIndex = 0, int drawOrder = 0)
        : sprite(std::move(spriteName)), frame(frameIndex), order(drawOrder) {}

    std::string sprite;
    int frame = 0;
    bool flipX = false;
    Color tint = Color::white();
    int order = 0; // higher draws later; same order: lower on screen draws later
    bool visible = true;
};

// Orthographic view of the world; the renderer uses the first active one.
class Camera : public Component {
public:
    float zoom = 1.0f;
    Color background = Color::hex(0x0b0b12);
};

} // namespace engine
