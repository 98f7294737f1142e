#pragma once
#include "engine/Component.h"
#include <cstdint>

// One piece of a card (a picture, a text): the phase that shows it and the phase
// that hides it.
class ObjetoVictoryCard : public engine::Component {
public:
    int32_t faseAtivar = 0;
    int32_t faseDesativar = 0;
};
