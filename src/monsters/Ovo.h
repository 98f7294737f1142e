#pragma once
#include "monsters/Enemy.h"

// A spherid egg: it lies on its cell blocking the way, hatches into a spherid
// when its animation ends, and breaks at the first hit of any strength.
class Ovo : public Enemy {
public:
    void awake() override;
    // Inert: it never moves, looks or strikes.
    void start() override {}
    void update() override {}

    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    // Called by the hatching animation as it ends.
    void eclodir();

    const char* tipo() const override { return "Ovo"; }
};
