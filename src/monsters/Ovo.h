#pragma once
#include "monsters/Enemy.h"

// A spherid egg lying on the board until it hatches or breaks.
class Ovo : public Enemy {
public:
    const char* tipo() const override { return "Ovo"; }
};
