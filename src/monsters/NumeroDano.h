#pragma once
#include "engine/Behaviour.h"
#include <array>
#include <string>

namespace engine {
class RecordReader;
}

// A damage number: the picture of the blow's damage, drifting up where a
// character was hit and gone after half a second.
class NumeroDano : public engine::Behaviour {
public:
    static constexpr float kVida = 0.5f;
    static constexpr float kVelocidade = 2.5f; // world units per second

    // Pictures ("sprite:frame"): 0-3 show 1-4 dealt to a monster, 4-7 show 1-4
    // dealt to the hero.
    std::array<std::string, 8> numeros;

    // `player` is true when a monster took the blow (the hero dealt it).
    void mudarDano(int danoCausado, bool player);

    void start() override;
    void update() override;

    // Picture index for a blow; -1 when there is none to show. Damage above 4
    // shows the 4: the bar tops out there, and an under-read beats a blank.
    static int indiceNumero(int danoCausado, bool player);

    // Template kind "NumeroDano": reads "values": { "numeros": [8 sprite names] }.
    static void construir(engine::GameObject& o, engine::RecordReader& registro);

private:
    engine::Transform* transformNumero = nullptr;
    double nascimento = 0;
};
