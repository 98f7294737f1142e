/*
 * Answers which character stands on a cell without walking the whole registry. Each write updates
 * the entries and the index lists together: whole cells inside the square use a grid slot, and
 * other cells that have a key use the map. abranger runs before an entry is written, since growing
 * the square changes where cells are filed. Lists stay in ascending order, which the binary
 * searches and the two-index fronts rely on.
 */
#include "board/RegistroPersonagens.h"
#include <algorithm>
#include <cmath>
#include <cstring>

bool RegistroPersonagens::chave(Celula c, uint64_t& k) {
    if (std::isnan(c.x) || std::isnan(c.y)) return false;
    // Adding 0 turns -0 into +0 and leaves every other value as it is.
    const float x = c.x + 0.0f, y = c.y + 0.0f;
    uint32_t bx, by;
    std::memcpy(&bx, &x, sizeof bx);
    std::memcpy(&by, &y, sizeof by);
    k = (uint64_t(bx) << 32) | by;
    return true;
}

bool RegistroPersonagens::naGrade(Celula c, size_t& pos) const {
    const float x = c.x + 0.0f, y = c.y + 0.0f;
    // NaN fails every comparison here, so it never lands in the grid.
    if (!(x >= 0 && y >= 0 && x < float(lado_) && y < float(lado_))) return false;
    // A half step between cells has no slot and goes to the map.
    if (std::floor(x) != x || std::floor(y) != y) return false;
    // With a side of 32, cell (3, 5) is slot 3 * 32 + 5 = 101.
    pos = size_t(x) * size_t(lado_) + size_t(y);
    return true;
}

std::vector<int>* RegistroPersonagens::listaForaDaGrade(Celula c, bool criar) {
    uint64_t k;
    if (!chave(c, k)) return nullptr;
    if (criar) return &porCelula_[k];
    auto it = porCelula_.find(k);
    return it == porCelula_.end() ? nullptr : &it->second;
}

const std::vector<int>* RegistroPersonagens::listaForaDaGrade(Celula c) const {
    // With criar false the other overload only looks up, so the cast changes nothing.
    return const_cast<RegistroPersonagens*>(this)->listaForaDaGrade(c, false);
}

void RegistroPersonagens::abranger(Celula c) {
    const float x = c.x + 0.0f, y = c.y + 0.0f;
    if (!(x >= 0 && y >= 0 && x < float(kLadoMaximo) && y < float(kLadoMaximo))) return;
    if (std::floor(x) != x || std::floor(y) != y) return;
    const int preciso = int(std::max(x, y)) + 1;
    if (preciso <= lado_) return;
    // The side at least doubles, up to the limit, so re-filing stays rare. The first cell (3, 5)
    // gives 32; then (40, 7) needs 41 and gives 64; then (300, 0) needs 301, more than 128, and
    // gives 301.
    lado_ = std::min(kLadoMaximo, std::max({preciso, 2 * lado_, 32}));
    grade_.assign(size_t(lado_) * size_t(lado_), {});
    frente_.assign(grade_.size(), {});
    // Slot numbers depend on the side, and cells from the map may now fit the grid, so every list
    // is rebuilt from the entries.
    porCelula_.clear();
    for (size_t i = 0; i < entradas_.size(); ++i) inserir(i, entradas_[i]);
}

namespace {
// Keeps the order when a lower index arrives: 6 moving into {4, 9} gives {4, 6, 9}.
void juntar(std::vector<int>& lista, int i) {
    // Appends are the usual case: a new entry has the highest index.
    if (lista.empty() || lista.back() < i) lista.push_back(i);
    else lista.insert(std::lower_bound(lista.begin(), lista.end(), i), i);
}

void tirar(std::vector<int>& lista, int i) {
    auto pos = std::lower_bound(lista.begin(), lista.end(), i);
    if (pos != lista.end() && *pos == i) lista.erase(pos);
}
} // namespace

void RegistroPersonagens::renovarFrente(size_t pos) {
    const std::vector<int>& l = grade_[pos];
    frente_[pos] = {l.empty() ? -1 : l[0], l.size() < 2 ? -1 : l[1]};
}

void RegistroPersonagens::inserir(size_t i, Celula c) {
    if (size_t pos; naGrade(c, pos)) {
        juntar(grade_[pos], int(i));
        renovarFrente(pos);
    } else if (std::vector<int>* l = listaForaDaGrade(c, true)) {
        juntar(*l, int(i));
    }
}

void RegistroPersonagens::retirar(size_t i, Celula c) {
    if (size_t pos; naGrade(c, pos)) {
        tirar(grade_[pos], int(i));
        renovarFrente(pos);
    } else if (std::vector<int>* l = listaForaDaGrade(c, false)) {
        tirar(*l, int(i));
    }
}

void RegistroPersonagens::push_back(Celula c) {
    // Widening comes before the append; otherwise the rebuild would file the new entry and inserir
    // would file it a second time.
    abranger(c);
    entradas_.push_back(c);
    inserir(entradas_.size() - 1, c);
}

void RegistroPersonagens::mover(size_t i, Celula c) {
    abranger(c);
    Celula& atual = entradas_[i];
    uint64_t antes, depois;
    const bool tinha = chave(atual, antes), tera = chave(c, depois);
    // Lists change only when the key does, so a character staying on its cell costs no list work.
    // A move between two NaN cells touches no list either.
    if (tinha != tera || (tinha && antes != depois)) {
        retirar(i, atual);
        inserir(i, c);
    }
    atual = c;
}

void RegistroPersonagens::clear() {
    entradas_.clear();
    porCelula_.clear();
    // The square keeps its size; only its lists are emptied.
    for (auto& l : grade_) l.clear();
    frente_.assign(grade_.size(), {});
}

void RegistroPersonagens::assign(size_t n, Celula c) {
    clear();
    for (size_t i = 0; i < n; ++i) push_back(c);
}

void RegistroPersonagens::assign(std::initializer_list<Celula> celulas) {
    clear();
    for (Celula c : celulas) push_back(c);
}

int RegistroPersonagens::primeira(size_t desde, Celula c) const {
    const std::vector<int>* l;
    if (size_t pos; naGrade(c, pos)) {
        const Frente f = frente_[pos];
        // With a front of {2, 7} and desde 3, 2 is too low and 7 is the answer. A missing index
        // ends the search with -1, as nothing higher can follow. The list is read only when both
        // indices lie below desde.
        if (f.primeiro < 0 || size_t(f.primeiro) >= desde) return f.primeiro;
        if (f.segundo < 0 || size_t(f.segundo) >= desde) return f.segundo;
        l = &grade_[pos];
    } else {
        l = listaForaDaGrade(c);
    }
    if (!l || l->empty()) return -1;
    const std::vector<int>& lista = *l;
    // Most cells hold one entry or none; the retired cell holds many.
    auto pos = std::lower_bound(lista.begin(), lista.end(), desde, [](int i, size_t d) { return size_t(i) < d; });
    return pos == lista.end() ? -1 : *pos;
}

int RegistroPersonagens::primeiraLinear(size_t desde, Celula c) const {
    for (size_t i = desde; i < entradas_.size(); ++i)
        if (entradas_[i] == c) return int(i);
    return -1;
}
