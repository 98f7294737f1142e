#pragma once
#include "monsters/Enemy.h"

class Scaly : public Enemy {
public:
    const char* tipo() const override { return "Scaly"; }
};
