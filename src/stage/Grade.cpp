/*
 * Builds the stage grid within its side limits, counts the walls beside a cell and refills the
 * whole grid with one code.
 */
#include "stage/Grade.h"

#include <algorithm>
#include <stdexcept>
#include <string>

Grade::Grade(int tamanhoX, int tamanhoY, int32_t valor) : tamanhoX_(tamanhoX), tamanhoY_(tamanhoY) {
    if (tamanhoX < 0 || tamanhoY < 0 || tamanhoX > kLadoMaximo || tamanhoY > kLadoMaximo)
        throw std::length_error("grid size " + std::to_string(tamanhoX) + " x " + std::to_string(tamanhoY) +
                                " is outside 0 .. " + std::to_string(kLadoMaximo));
    // Has to follow the check, since a negative side would turn huge as size_t.
    celulas_.assign(static_cast<std::size_t>(tamanhoX) * static_cast<std::size_t>(tamanhoY), valor);
}

int Grade::paredesAoRedor(int x, int y) const {
    return int(ehParede(x + 1, y)) + int(ehParede(x - 1, y)) + int(ehParede(x, y + 1)) + int(ehParede(x, y - 1));
}

void Grade::preencher(int32_t valor) { std::fill(celulas_.begin(), celulas_.end(), valor); }
