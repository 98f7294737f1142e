#pragma once
#include "monsters/Enemy.h"

// Follows scalies; hides while it hunts.
class Balzur : public Enemy {
public:
    const char* tipo() const override { return "Balzur"; }
};
