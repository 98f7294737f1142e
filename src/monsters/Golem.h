#pragma once
#include "monsters/Enemy.h"

class Golem : public Enemy {
public:
    bool cacando = false;
    bool acordado = false;
    // Starts the rise from the floor.
    void animacaoAcordar();
    const char* tipo() const override { return "Golem"; }
};
