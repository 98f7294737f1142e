#pragma once
#include "monsters/Enemy.h"

class Ovo : public Enemy {
public:
    const char* tipo() const override { return "Ovo"; }
};
