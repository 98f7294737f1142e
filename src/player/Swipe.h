#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

class Player;

// Touch swipes on the hero's object. While the first finger moves, once it is far
// enough from where it came down, the line from there to where it is now queues a
// direction, every frame. In one-handed mode a tap (a touch that ends without
// becoming a swipe) on the left or right half turns the hero to his left or right.
class Swipe : public engine::Behaviour {
public:
    static constexpr float kLimite = 0.6f;

    engine::Vec2 firstPressPos;
    engine::Vec2 secondPressPos;
    engine::Vec2 currentSwipe;
    Player* player = nullptr;

    void start() override;
    void update() override;

private:
    // The first finger came down on a button: its gesture is the button's.
    bool ignorado_ = false;
    bool arrastou_ = false; // this touch went far enough to be a swipe
};
