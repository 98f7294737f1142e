#pragma once
#include "monsters/Enemy.h"

class Spherid : public Enemy {
public:
    const char* tipo() const override { return "Spherid"; }
};
