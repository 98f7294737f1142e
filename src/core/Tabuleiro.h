#pragma once
#include "stage/Celula.h"
#include "stage/Vagas.h"

namespace engine {
class GameObject;
struct Template;
} // namespace engine

// The board as the characters on it see it: who stands where, blows, loot,
// creations and traps. The hero, the monsters and their effects hold this and
// never the stage controller behind it, so none of them depends on the board.
// Registry places are the ones named in stage/Vagas.h.
class Tabuleiro {
public:
    virtual ~Tabuleiro() = default;

    // Who stands where.
    virtual bool checarExisteMonstro(Celula posicao) const = 0;
    virtual bool checarPosicaoPlayer(Celula posicao) const = 0;
    virtual bool checarExistePlayerProximo(Celula posicao) const = 0;
    // The first registry entry on the cell, or kNinguem.
    virtual int checarQualPersonagem(Celula posicao) const = 0;
    // The same, passing over entry `id` (a character asking about its own cell).
    virtual int checarQualPersonagem(Celula posicao, int id) const = 0;
    // Where an entry is registered; kCelulaRetirada for an entry that does not exist.
    virtual Celula posicaoDe(int id) const = 0;
    // An entry's object; nullptr when it is gone or never existed.
    virtual engine::GameObject* personagem(int id) const = 0;
    virtual void atualizarPosicao(Celula posicao, int id) = 0;

    // The hero's side.
    // The hero is standing still, waiting to walk (a blast spares him then).
    virtual bool heroiEsperandoAndar() const = 0;
    // Picks up whatever lies on the cell; false when nothing does.
    virtual bool checarExisteItem(Celula posicao) = 0;
    virtual void ativarArmadilha(int x, int y) = 0;
    // The hero has finished dying and left the board.
    virtual void morteDoPlayer() = 0;
    // The coins collected so far, the stage's included.
    virtual int moedasDoEstagio() const = 0;

    // Blows: `idAtacante` is a registry entry or kSemAtacante.
    virtual void atacarPersonagem(int idAtacante, Celula posicao, int dano) = 0;
    virtual void gerarMiss(Celula posicao) = 0;

    // Loot and the vault.
    virtual void receberLoot(int quantidadeMoedas, bool cura, bool chave) = 0;
    virtual void receberLootBoss(int quantidadeMoedas, bool cura) = 0;
    virtual void salvarMoedas() = 0;

    // Creations during play; each returns the new character's object, or nullptr.
    virtual engine::GameObject* criarMonstro(const engine::Template& monstro, Celula posicao) = 0;
    virtual engine::GameObject* criarSlime(Celula posicaoAtual) = 0;
    virtual engine::GameObject* adicionarOvo(Celula posicaoAtual) = 0;
    virtual engine::GameObject* adicionarSpherid(Celula posicaoAtual) = 0;

    // False walls.
    virtual bool checarExisteParedeFalsa(Celula posicao) const = 0;
    virtual void destruirParedeFalsa(Celula posicao) = 0;
};
