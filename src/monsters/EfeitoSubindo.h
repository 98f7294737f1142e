#pragma once
#include "engine/Behaviour.h"
#include <string>

namespace engine {
class RecordReader;
}

// A small effect picture (a heal, a coin, a key, a miss) drifting up at its own
// speed and gone after half a second.
class EfeitoSubindo : public engine::Behaviour {
public:
    static constexpr float kVida = 0.5f;

    float velocidade = 1.0f; // world units per second

    void start() override;
    void update() override;

    // Template kind "EfeitoSubindo": reads "values": { "velocidade": number }.
    static void construir(engine::GameObject& o, engine::RecordReader& registro);

private:
    engine::Transform* transformEfeito = nullptr;
    double nascimento = 0;
};

// One frame of a rising picture: up its own vertical axis by speed × frame time,
// fading over the second half of its life.
void subirEDesvanecer(engine::GameObject& o, engine::Transform& t, float velocidade, float idade, float vida);
