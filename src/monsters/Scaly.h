#pragma once
#include "monsters/Enemy.h"

// The pack hunter: low and long, slow until it hunts.
class Scaly : public Enemy {
public:
    const char* tipo() const override { return "Scaly"; }
};
