#pragma once
#include "engine/Behaviour.h"

// The skip control of the opening story (its button, or Escape).
class Intro : public engine::Behaviour {
public:
    void update() override;
    void pularCena();
};
