#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"

class Labirinto;

// A wall that rises on a false-wall trap once the hero has left the cell, and can
// be blown up, re-arming the trap.
class ParedeFalsa : public engine::Behaviour {
public:
    int id = -1;
    bool ativou = true;
    Celula posicaoAtual;
    engine::Ref<Labirinto> model;

    void awake() override;
    void update() override;
    void atualizarInfo(Labirinto* controlador, int indice, int x, int y);
    // Starts the destruction; its animation's end calls destruir().
    void atingir();
    void destruir();
    void atualizarModel();

private:
    bool destruindo_ = false;
};
