#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"

class Labirinto;

// A wall that rises where the hero stepped on a false-wall trap, once he has left the cell.
class ParedeFalsa : public engine::Behaviour {
public:
    engine::Ref<Labirinto> model;
    bool ativou = false;
    int id = -1;
    Celula posicaoAtual;
};
