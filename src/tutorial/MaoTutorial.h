#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include <array>

// The pointing hand of the lessons that teach a way to go: it slides the way of
// the one arrow shown, over and over. Without a hand (a player on keys sees the
// key instead) only the arrow shows.
class MaoTutorial : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 4> setinhas;
    engine::Ref<engine::GameObject> mao;

    void limparSetinhas();
    void mostrarSetinhas(int index);
    void update() override;

private:
    int direcao_ = -1;
    float tempo_ = 0;
    engine::Vec2 origem_{0, 0};
    bool origemLida_ = false;
};
