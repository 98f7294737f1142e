#pragma once
#include "engine/Behaviour.h"

// The first screen: applies the stored volume, picks the language from the device
// on a first launch, signs in to the online service and moves on to the opening
// story after four seconds.
class SplashScreen : public engine::Behaviour {
public:
    static constexpr float kEspera = 4.0f;

    void start() override;
    void mudarTela();
};
