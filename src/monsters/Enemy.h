#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include "stage/Grade.h"
#include <memory>
#include <string>

class Labirinto;

// The base of every monster, chest, vault, egg and boss: what the stage
// controller hands it when it is registered, and the key it may carry.
class Enemy : public engine::Behaviour {
public:
    engine::Ref<Labirinto> model;
    int id = -1;
    std::shared_ptr<Grade> labirinto;
    bool loot = false;
    bool temChave = false;

    virtual void atualizarInfo(Labirinto* controlador, int indice, std::shared_ptr<Grade> grade, bool comLoot);
    virtual void ativarChave();
    // A blow landed on this character's cell.
    virtual void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer);

    // The class name, as the state dump reports it.
    virtual const char* tipo() const { return "Enemy"; }
};
