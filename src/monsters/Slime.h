#pragma once
#include "monsters/Enemy.h"

// A slow drop that splits in two the first time it is killed.
class Slime : public Enemy {
public:
    // Splits at its next death; the second slime of a split never does.
    bool podeReproduzir = true;
    const char* tipo() const override { return "Slime"; }
};
