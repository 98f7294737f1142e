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
    // The kinds a knock without every key releases.
    std::vector<const engine::Template*> listaInimigos;
    Celula posicaoPorta;
    engine::Ref<Labirinto> model;
    bool aberta = false;
    const engine::Template* efeitoDanoPorta = nullptr;

    void adicionarMonstro(const engine::Template* monstro) { listaInimigos.push_back(monstro); }
    // With every key and a character knocking, the hero goes through; otherwise
    // the knock shows and lets one more monster out.
    void baterNaPorta(Celula posicaoAtacante, bool chave, bool playerAtacou);
    // Shows the door open (the last key was collected).
    void abrir();
    const char* tipo() const { return "Porta"; }
};
