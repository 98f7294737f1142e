#pragma once
#include "monsters/Enemy.h"

class Balzur : public Enemy {
public:
    const char* tipo() const override { return "Balzur"; }
};
