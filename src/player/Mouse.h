#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

class Player;

// Mouse drags on the hero's object: one press-and-release queues at most one direction.
class Mouse : public engine::Behaviour {
public:
    static constexpr float kLimite = 0.5f;

    engine::Vec2 firstPressPos;
    engine::Vec2 secondPressPos;
    engine::Vec2 currentSwipe;
    Player* player = nullptr;

    void start() override;
    void update() override;

private:
    // A press that went to a button (or came before this reader) is no drag.
    bool arrastando_ = false;
};
