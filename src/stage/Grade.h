#pragma once
#include <cstdint>
#include <vector>

// Cell codes. Only PAREDE blocks movement and sight; codes above PORTA are active
// floor that fires a trap when the hero arrives. A maze text may hold 7 to 9 too.
enum CodigoCelula : int32_t {
    CHAO = 0,
    PAREDE = 1,
    PORTA = 2,
    ESPINHO = 3,
    TEIA = 4,
    PAREDE_FALSA = 5,
    PISO_TUTORIAL = 6,
};

// The stage grid [tamanhoX, tamanhoY], x to the right and y upwards, (0, 0) the
// bottom-left corner. Element [x, y] lives at x * tamanhoY + y.
class Grade {
public:
    // Largest side accepted; keeps W * H and every index well inside int.
    static constexpr int kLadoMaximo = 1024;

    Grade() = default;
    // Throws std::length_error for a negative or oversized side.
    Grade(int tamanhoX, int tamanhoY, int32_t valor = CHAO);

    int tamanhoX() const { return tamanhoX_; }
    int tamanhoY() const { return tamanhoY_; }

    bool dentro(int x, int y) const { return x >= 0 && y >= 0 && x < tamanhoX_ && y < tamanhoY_; }

    // Unchecked access; callers stay inside the grid.
    int32_t& operator()(int x, int y) { return celulas_[indice(x, y)]; }
    int32_t operator()(int x, int y) const { return celulas_[indice(x, y)]; }

    // Checked read: outside the grid reads as wall, so a question about a cell beyond
    // the outer ring gets the same answer as the ring itself.
    int32_t codigo(int x, int y) const { return dentro(x, y) ? (*this)(x, y) : PAREDE; }
    bool ehParede(int x, int y) const { return codigo(x, y) == PAREDE; }

    // How many of the four neighbours are wall (code exactly 1); outside counts as wall.
    int paredesAoRedor(int x, int y) const;

    void preencher(int32_t valor);

    const std::vector<int32_t>& celulas() const { return celulas_; }

    friend bool operator==(const Grade&, const Grade&) = default;

private:
    std::size_t indice(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(tamanhoY_) + static_cast<std::size_t>(y);
    }

    int tamanhoX_ = 0;
    int tamanhoY_ = 0;
    std::vector<int32_t> celulas_;
};
