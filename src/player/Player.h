#pragma once
#include "engine/Behaviour.h"
#include "stage/Celula.h"
#include "stage/Grade.h"
#include <memory>

class Hud;

// The hero. He stands on his cell while the stage is being built.
class Player : public engine::Behaviour {
public:
    Celula posicaoAtual;
    std::shared_ptr<Grade> labirinto;
    bool esperandoAndar = true;
    Hud* hud = nullptr;

    void awake() override;
    void receberHud(Hud* h) { hud = h; }
};
