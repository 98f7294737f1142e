#pragma once
#include "stage/Celula.h"
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

// The board's character registry: one cell per identity, append-only (an index is
// an identity; a character that leaves keeps its entry, moved to kCelulaRetirada).
// Beside the entries it keeps, per cell, the live indices standing there in
// ascending order, so a query costs what stands on the cell, not the length of
// the registry. Every write goes through here, which keeps the entries, the lists
// and the grid's fronts in step. The board's own cells are looked up in a grid,
// others in a map.
class RegistroPersonagens {
public:
    RegistroPersonagens() = default;
    RegistroPersonagens(std::initializer_list<Celula> celulas) { assign(celulas); }
    RegistroPersonagens& operator=(std::initializer_list<Celula> celulas) {
        assign(celulas);
        return *this;
    }

    size_t size() const { return entradas_.size(); }
    bool empty() const { return entradas_.empty(); }
    const Celula& operator[](size_t i) const { return entradas_[i]; }
    const Celula& back() const { return entradas_.back(); }
    std::vector<Celula>::const_iterator begin() const { return entradas_.begin(); }
    std::vector<Celula>::const_iterator end() const { return entradas_.end(); }
    const std::vector<Celula>& entradas() const { return entradas_; }

    void push_back(Celula c);
    // Moves entry i to c (i must be an entry).
    void mover(size_t i, Celula c);
    void clear();
    void assign(size_t n, Celula c);
    void assign(std::initializer_list<Celula> celulas);

    // The lowest index from `desde` on whose cell equals `c` (the float comparison:
    // 0 equals -0, NaN equals nothing), or -1.
    int primeira(size_t desde, Celula c) const;
    // The same by walking every entry: the reference the index must agree with.
    int primeiraLinear(size_t desde, Celula c) const;

private:
    // Equal cells give equal keys (-0 is folded into 0); a NaN cell has none.
    static bool chave(Celula c, uint64_t& k);
    // The list of a cell off the grid (the retired one, a half step, a far one): a map
    // entry; whole cells inside the square are grid slots. nullptr: no list yet.
    std::vector<int>* listaForaDaGrade(Celula c, bool criar);
    const std::vector<int>* listaForaDaGrade(Celula c) const;
    bool naGrade(Celula c, size_t& pos) const;
    // Widens the square when a whole cell lands just past it, and re-files every entry.
    void abranger(Celula c);
    void inserir(size_t i, Celula c);
    void retirar(size_t i, Celula c);
    // Copies a grid slot's two lowest indices into its front.
    void renovarFrente(size_t pos);

    std::vector<Celula> entradas_;
    // Side of the square of whole cells kept as a grid (x-major), at most kLadoMaximo.
    static constexpr int kLadoMaximo = 512;
    int lado_ = 0;
    std::vector<std::vector<int>> grade_;
    // Per grid slot, its two lowest indices (-1: none): they answer nearly every
    // question from one flat array, without reaching the list.
    struct Frente {
        int primeiro = -1, segundo = -1;
    };
    std::vector<Frente> frente_;
    std::unordered_map<uint64_t, std::vector<int>> porCelula_;
};
