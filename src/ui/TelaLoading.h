#pragma once
#include "engine/Behaviour.h"
#include <cstdint>

// The loading scene: un-pauses the game, then loads the scene stored in
// "CenaCarregada" in the background and waits for it. Shows no progress.
class TelaLoading : public engine::Behaviour {
public:
    int32_t cena = 1;

    void start() override;

private:
    engine::Routine carregar();
};
