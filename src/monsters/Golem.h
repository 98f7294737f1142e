#pragma once
#include "monsters/Enemy.h"

// Lies in the floor like a rock pile until it rises to hunt.
class Golem : public Enemy {
public:
    // Awake: hunts and can be hurt.
    bool acordou = false;
    // The rising animation has been started.
    bool acordando = false;

    // Starts the rise from the floor.
    void animacaoAcordar();
    const char* tipo() const override { return "Golem"; }
};
