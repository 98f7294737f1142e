/*
 * Plays its sound and books its own removal in start, then drifts each frame along the direction
 * its rotation gives.
 */
#include "player/EfeitoCurto.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include <cmath>

void EfeitoCurto::start() {
    if (!som.empty()) engine::Engine::current().audio().play(som);
    destroy(gameObject(), duracao);
}

void EfeitoCurto::update() {
    if (velocidade == 0) return;
    const float a = transform().rotation() * 3.14159265f / 180.0f;
    const float passo = velocidade * time().deltaTime();
    // Rotation 0 moves straight up, 90 to the left.
    transform().setPosition(transform().position() + engine::Vec2{-std::sin(a), std::cos(a)} * passo);
}
