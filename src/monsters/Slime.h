#pragma once
#include "monsters/Enemy.h"

class Slime : public Enemy {
public:
    bool podeReproduzir = true;
    const char* tipo() const override { return "Slime"; }
};
