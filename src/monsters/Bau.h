#pragma once
#include "monsters/Enemy.h"

class Bau : public Enemy {
public:
    const char* tipo() const override { return "Bau"; }
};
