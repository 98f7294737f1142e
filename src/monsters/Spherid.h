#pragma once
#include "monsters/Enemy.h"

// A wandering ball that lays eggs and leaves a bomb behind.
class Spherid : public Enemy {
public:
    const char* tipo() const override { return "Spherid"; }
};
