#pragma once
#include <array>
#include <cstdint>

#include "stage/Celula.h"

// The four facings. The values index per-direction sprite arrays and are sent to
// animation controllers as "Direcao", so they must stay fixed.
enum Direcoes : int32_t {
    CIMA = 0,
    BAIXO = 1,
    ESQUERDA = 2,
    DIREITA = 3,
};

inline constexpr std::array<Direcoes, 4> kTodasDirecoes = {CIMA, BAIXO, ESQUERDA, DIREITA};

// True for the four named values only; anything else read from an int is no direction.
constexpr bool direcaoValida(int32_t valor) { return valor >= CIMA && valor <= DIREITA; }

// One step in cell coordinates; (0, 0) for a value that is no direction.
constexpr Celula passoDirecao(Direcoes direcao) {
    switch (direcao) {
    case CIMA: return {0.0f, 1.0f};
    case BAIXO: return {0.0f, -1.0f};
    case ESQUERDA: return {-1.0f, 0.0f};
    case DIREITA: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

constexpr Direcoes direcaoOposta(Direcoes direcao) {
    switch (direcao) {
    case CIMA: return BAIXO;
    case BAIXO: return CIMA;
    case ESQUERDA: return DIREITA;
    case DIREITA: return ESQUERDA;
    }
    return direcao;
}
