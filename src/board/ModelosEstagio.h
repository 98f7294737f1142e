#pragma once
#include "stage/TiposMonstro.h"
#include <array>

namespace engine {
struct Template;
}

// The templates a stage scene hands its controller (content/Cenas/*.json names
// them by these member names): tiles, pickups, the door, false walls, effects and
// one per monster kind. An empty slot creates nothing.
struct ModelosEstagio {
    const engine::Template* chao = nullptr;
    // One per monster kind, by row of kTiposMonstro.
    std::array<const engine::Template*, kNumTiposMonstro> modelosMonstro{};
    const engine::Template* paredeFalsa = nullptr;
    const engine::Template* moeda = nullptr;
    const engine::Template* chave = nullptr;
    const engine::Template* porta = nullptr;
    const engine::Template* powerUp = nullptr;
    const engine::Template* bau = nullptr;
    const engine::Template* cofre = nullptr;
    // Short effects shown on the board.
    const engine::Template* efeitoCura = nullptr;
    const engine::Template* efeitoMoeda = nullptr;
    const engine::Template* efeitoChave = nullptr;
    const engine::Template* efeitoPowerUp = nullptr;
    const engine::Template* efeitoMiss = nullptr;
};
