#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include <vector>

class Labirinto;

// The locked door: entry 1 of the board. Knocks come through the stage controller.
class Porta : public engine::Behaviour {
public:
    Celula posicaoPorta;
    engine::Ref<Labirinto> model;
    // The kinds a knock without every key releases.
    std::vector<const engine::Template*> monstros;

    void adicionarMonstro(const engine::Template* monstro) { monstros.push_back(monstro); }
    // A blow on the door: with every key it lets the hero through, without them it
    // lets a monster out.
    void baterNaPorta(Celula posicaoAtacante, bool chave, bool playerAtacou);
    void abrir();
};
