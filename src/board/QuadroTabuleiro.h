#pragma once
#include "board/RegistroPersonagens.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

// Who stands where: the board registry of characters (append-only, an index is an
// identity; entry 0 the hero, 1 the door), the items on the floor and the false
// walls, each a pair of parallel lists kept in step here, with the queries the
// characters ask every frame. It knows nothing of blows, loot or exits.
class QuadroTabuleiro {
public:
    // The registries, read-only; every change goes through the operations below.
    const RegistroPersonagens& posicaoPersonagens() const { return posicaoPersonagens_; }
    const std::vector<engine::Ref<engine::GameObject>>& personagensLabirinto() const { return personagensLabirinto_; }
    const std::vector<Celula>& posicaoItens() const { return posicaoItens_; }
    const std::vector<engine::Ref<engine::GameObject>>& itensLabirinto() const { return itensLabirinto_; }
    const std::vector<Celula>& posicaoParedesFalsas() const { return posicaoParedesFalsas_; }
    const std::vector<engine::Ref<engine::GameObject>>& paredesFalsasLabirinto() const {
        return paredesFalsasLabirinto_;
    }

    // Characters.
    // Appends an entry; returns its index.
    int registrar(Celula posicao, engine::Ref<engine::GameObject> objeto);
    // Puts another object (and cell) into an existing entry: an arena's door takes
    // the place held for it.
    void substituir(int id, Celula posicao, engine::Ref<engine::GameObject> objeto);
    void atualizarPosicao(Celula posicao, int id);
    bool checarExisteMonstro(Celula posicao) const;
    bool checarPosicaoPlayer(Celula posicao) const;
    bool checarExistePlayerProximo(Celula posicao) const;
    int checarQualPersonagem(Celula posicao) const;
    int checarQualPersonagem(Celula posicao, int id) const;
    Celula posicaoDe(int id) const;
    engine::GameObject* personagem(int id) const;

    // Items on the floor.
    void adicionarItem(Celula posicao, engine::Ref<engine::GameObject> objeto);
    bool temItem(Celula posicao) const;
    // The object of the first item on the cell (an empty handle when none).
    engine::Ref<engine::GameObject> itemEm(Celula posicao) const;
    // Takes the first item on the cell out of both lists; false when none lies there.
    bool retirarItem(Celula posicao);

    // False walls.
    // Appends a wall that has not risen (its cell is kCelulaRetirada); returns its index.
    int adicionarParedeFalsa(engine::Ref<engine::GameObject> parede);
    // Puts the wall's object into the entry made for it.
    void definirParedeFalsa(int id, engine::Ref<engine::GameObject> parede);
    bool checarExisteParedeFalsa(Celula posicao) const;
    // The first wall registered on the cell, or nullptr.
    engine::GameObject* paredeFalsaEm(Celula posicao) const;
    void atualizarPosicaoParede(Celula posicao, engine::GameObject* parede);
    // Takes a wall out (both lists at the wall's index; by its cell when the object
    // is not found).
    void removerParedeFalsa(Celula posicao, engine::GameObject* parede);

private:
    RegistroPersonagens posicaoPersonagens_;
    std::vector<engine::Ref<engine::GameObject>> personagensLabirinto_;
    std::vector<Celula> posicaoItens_;
    std::vector<engine::Ref<engine::GameObject>> itensLabirinto_;
    std::vector<Celula> posicaoParedesFalsas_;
    std::vector<engine::Ref<engine::GameObject>> paredesFalsasLabirinto_;
};
