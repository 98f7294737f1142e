#pragma once
#include "monsters/Enemy.h"

class Cofre : public Enemy {
public:
    const char* tipo() const override { return "Cofre"; }
};
