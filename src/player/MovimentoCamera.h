#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

// Told when the camera's opening glide has reached the hero.
class DonoMovimentoCamera {
public:
    virtual ~DonoMovimentoCamera() = default;
    virtual void liberarMovimentos() = 0;
};

// The boss stage's opening view: the camera starts over the arena and, once a
// waking boss sets `ativarEfeito`, glides to the hero's corner, takes him as its
// parent and hands the stage back to him. It glides once per stage.
class MovimentoCamera : public engine::Behaviour {
public:
    bool ativarEfeito = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<DonoMovimentoCamera> model;
    bool jaAtivou = false;

    void start() override;
    void update() override;
};
