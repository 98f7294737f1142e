#pragma once
#include "monsters/Enemy.h"

// The pack hunter: low and long, slow until it hunts, and it joins the hunt of
// any hunting scaly it bumps into.
class Scaly : public Enemy {
public:
    static constexpr float kVelocidadePasseio = 2.0f;
    static constexpr float kVelocidadeCaca = 4.0f;

    void movimentar() override;
    void procurarPlayer() override;
    const char* tipo() const override { return "Scaly"; }
};
