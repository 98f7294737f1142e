#pragma once
#include "engine/Math.h"
#include "stage/Celula.h"

namespace engine {
class GameObject;
struct Template;
} // namespace engine

// What a boss asks of the arena it fights in, beside the board it walks on
// (core/Tabuleiro.h): the hero, its hearts on the HUD, the opening glide, the
// creations only bosses make and its victory. Bosses hold this and never the boss
// stage controller behind it, so none of them depends on that controller.
class Arena {
public:
    virtual ~Arena() = default;

    // The centre cell of the arena.
    virtual Celula centroArena() const = 0;
    // The hero's object; nullptr when there is none.
    virtual engine::GameObject* heroiArena() const = 0;
    // The boss's blow is the last of the fight: the hero stops where he is.
    virtual void pararHeroi() = 0;

    // The boss's hearts on the HUD.
    virtual void criarCoracoesBoss(int vidaMaxima) = 0;
    virtual void modificarVidaBoss(int vida) = 0;
    // A waking boss starts the camera's opening glide (once per stage).
    virtual void iniciarMovimentoCamera() = 0;

    // A character registered on a cell, carrying no loot; nullptr when it could not be made.
    virtual engine::GameObject* registrarNaArena(const engine::Template& modelo, Celula posicao) = 0;
    // The same at a world position (a snake segment lies between cells).
    virtual engine::GameObject* registrarNoMundo(const engine::Template& modelo, engine::Vec2 posicao) = 0;
    virtual void adicionarPowerUps(Celula posicaoItem) = 0;
    // A monster spawner on the cell, making its first monster at once.
    virtual void criarSpawn(Celula posicao) = 0;

    // The boss is beaten: the victory card, and the false walls fall.
    virtual void abrirCaixaDialogo() = 0;
    virtual void destruirParedesFalsas() = 0;
};
