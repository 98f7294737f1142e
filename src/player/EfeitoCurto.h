#pragma once
#include "engine/Behaviour.h"
#include <string>

// A short effect on the board (a heal, a coin, a key, a miss, a speech balloon):
// it sounds once, may drift upwards, and removes itself after its time.
class EfeitoCurto : public engine::Behaviour {
public:
    float duracao = 0.5f;    // seconds on screen
    float velocidade = 0.0f; // world units per second along its own vertical axis
    std::string som;         // played when it appears; empty for none

    void start() override;
    void update() override;
};
