#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

class Player;

// Touch swipes on the hero's object. While the first finger moves, the line from
// where it came down to where it is now queues a direction, every frame.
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
};
