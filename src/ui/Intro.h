#pragma once
#include "engine/Behaviour.h"

// The skip control of the opening story.
class Intro : public engine::Behaviour {
public:
    void pularCena();
};
