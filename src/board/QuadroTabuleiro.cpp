/*
 * Keeps three registries of the board, for characters, floor items and false walls, each pairing a
 * cell with an object at the same index. Character entries are moved or replaced but not erased,
 * so their index can serve as an id. Items and walls are erased from both of their lists at once.
 * Character queries by cell go to the index in RegistroPersonagens, while items and walls are
 * searched from the front, so the first one registered on a cell wins.
 */
#include "board/QuadroTabuleiro.h"
#include "engine/GameObject.h"
#include "stage/Direcoes.h"
#include "stage/Vagas.h"
#include <algorithm>

using engine::GameObject;

int QuadroTabuleiro::registrar(Celula posicao, engine::Ref<GameObject> objeto) {
    posicaoPersonagens_.push_back(posicao);
    personagensLabirinto_.push_back(std::move(objeto));
    return int(personagensLabirinto_.size()) - 1;
}

void QuadroTabuleiro::substituir(int id, Celula posicao, engine::Ref<GameObject> objeto) {
    // An id outside the registry is ignored; substituir does not append.
    if (id < 0 || size_t(id) >= posicaoPersonagens_.size()) return;
    posicaoPersonagens_.mover(size_t(id), posicao);
    if (size_t(id) < personagensLabirinto_.size()) personagensLabirinto_[size_t(id)] = std::move(objeto);
}

void QuadroTabuleiro::atualizarPosicao(Celula posicao, int id) {
    if (id >= 0 && size_t(id) < posicaoPersonagens_.size()) posicaoPersonagens_.mover(size_t(id), posicao);
}

bool QuadroTabuleiro::checarExisteMonstro(Celula posicao) const {
    // The search starts at the door's slot, so the door counts here and the hero in entry 0 does
    // not.
    return posicaoPersonagens_.primeira(kSlotPorta, posicao) != kNinguem;
}

bool QuadroTabuleiro::checarPosicaoPlayer(Celula posicao) const {
    // An empty registry has no hero entry to read, hence the test before the index.
    return !posicaoPersonagens_.empty() && posicaoPersonagens_[kSlotHeroi] == posicao;
}

bool QuadroTabuleiro::checarExistePlayerProximo(Celula posicao) const {
    for (Direcoes d : kTodasDirecoes)
        if (checarPosicaoPlayer(posicao + passoDirecao(d))) return true;
    return false;
}

int QuadroTabuleiro::checarQualPersonagem(Celula posicao) const {
    return posicaoPersonagens_.primeira(kSlotHeroi, posicao);
}

int QuadroTabuleiro::checarQualPersonagem(Celula posicao, int id) const {
    const int i = posicaoPersonagens_.primeira(kSlotHeroi, posicao);
    // Finds somebody on the cell other than id. With entries 3 and 7 there, asking for id 3 finds
    // 3 first and goes on from 4 to return 7; asking for id 7 returns 3 at once. The kNinguem test
    // stops an id of kNinguem from starting a second search.
    return i != id || i == kNinguem ? i : posicaoPersonagens_.primeira(size_t(id) + 1, posicao);
}

Celula QuadroTabuleiro::posicaoDe(int id) const {
    // An unknown id gets the same answer as a character that has left the board.
    return id >= 0 && size_t(id) < posicaoPersonagens_.size() ? posicaoPersonagens_[size_t(id)] : kCelulaRetirada;
}

GameObject* QuadroTabuleiro::personagem(int id) const {
    return id >= 0 && size_t(id) < personagensLabirinto_.size() ? personagensLabirinto_[size_t(id)].get() : nullptr;
}

void QuadroTabuleiro::adicionarItem(Celula posicao, engine::Ref<GameObject> objeto) {
    posicaoItens_.push_back(posicao);
    itensLabirinto_.push_back(std::move(objeto));
}

bool QuadroTabuleiro::temItem(Celula posicao) const {
    return std::find(posicaoItens_.begin(), posicaoItens_.end(), posicao) != posicaoItens_.end();
}

engine::Ref<GameObject> QuadroTabuleiro::itemEm(Celula posicao) const {
    auto it = std::find(posicaoItens_.begin(), posicaoItens_.end(), posicao);
    return it == posicaoItens_.end() ? engine::Ref<GameObject>{} : itensLabirinto_[size_t(it - posicaoItens_.begin())];
}

bool QuadroTabuleiro::retirarItem(Celula posicao) {
    auto it = std::find(posicaoItens_.begin(), posicaoItens_.end(), posicao);
    if (it == posicaoItens_.end()) return false;
    // The index is taken before the erase, which invalidates the iterator.
    const size_t k = size_t(it - posicaoItens_.begin());
    posicaoItens_.erase(it);
    itensLabirinto_.erase(itensLabirinto_.begin() + std::ptrdiff_t(k));
    return true;
}

int QuadroTabuleiro::adicionarParedeFalsa(engine::Ref<GameObject> parede) {
    // The wall holds an entry before it rises; its cell matches no board position until
    // atualizarPosicaoParede fills it in.
    posicaoParedesFalsas_.push_back(kCelulaRetirada);
    paredesFalsasLabirinto_.push_back(std::move(parede));
    return int(paredesFalsasLabirinto_.size()) - 1;
}

void QuadroTabuleiro::definirParedeFalsa(int id, engine::Ref<GameObject> parede) {
    if (id >= 0 && size_t(id) < paredesFalsasLabirinto_.size()) paredesFalsasLabirinto_[size_t(id)] = std::move(parede);
}

bool QuadroTabuleiro::checarExisteParedeFalsa(Celula posicao) const {
    return std::find(posicaoParedesFalsas_.begin(), posicaoParedesFalsas_.end(), posicao) !=
           posicaoParedesFalsas_.end();
}

GameObject* QuadroTabuleiro::paredeFalsaEm(Celula posicao) const {
    auto it = std::find(posicaoParedesFalsas_.begin(), posicaoParedesFalsas_.end(), posicao);
    return it == posicaoParedesFalsas_.end()
               ? nullptr
               : paredesFalsasLabirinto_[size_t(it - posicaoParedesFalsas_.begin())].get();
}

void QuadroTabuleiro::atualizarPosicaoParede(Celula posicao, GameObject* parede) {
    // The null test keeps a null argument from matching an entry whose handle gives null.
    for (size_t i = 0; i < paredesFalsasLabirinto_.size(); ++i)
        if (paredesFalsasLabirinto_[i].get() == parede && parede) {
            posicaoParedesFalsas_[i] = posicao;
            return;
        }
}

void QuadroTabuleiro::removerParedeFalsa(Celula posicao, GameObject* parede) {
    // Both lists at one index, so they never fall out of step.
    auto obj = std::find_if(paredesFalsasLabirinto_.begin(), paredesFalsasLabirinto_.end(),
                            [&](const engine::Ref<GameObject>& r) { return parede && r.raw() == parede; });
    // The object is tried first because a cell does not identify a wall: those that have not risen
    // share kCelulaRetirada. The cell is only the fallback, and if that fails too nothing is
    // removed.
    size_t i;
    if (obj != paredesFalsasLabirinto_.end()) {
        i = size_t(obj - paredesFalsasLabirinto_.begin());
    } else {
        auto cel = std::find(posicaoParedesFalsas_.begin(), posicaoParedesFalsas_.end(), posicao);
        if (cel == posicaoParedesFalsas_.end()) return;
        i = size_t(cel - posicaoParedesFalsas_.begin());
    }
    // Walls after this one move down an index, so a number from adicionarParedeFalsa holds only
    // while no earlier wall is removed.
    posicaoParedesFalsas_.erase(posicaoParedesFalsas_.begin() + std::ptrdiff_t(i));
    paredesFalsasLabirinto_.erase(paredesFalsasLabirinto_.begin() + std::ptrdiff_t(i));
}
