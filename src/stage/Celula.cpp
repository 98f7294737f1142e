/*
 * Rounds world positions to the nearest cell, with halves going to the even coordinate.
 */
#include "stage/Celula.h"

#include <cmath>

float coordenadaCelula(float mundo) {
    const float q = mundo / kLadoCelula;
    if (!std::isfinite(q)) return q;
    const float baixo = std::floor(q);
    // 1.5 cells gives 2, and so does 2.5. Because floor rounds downwards, this also holds below
    // zero: -0.5 gives 0.
    const float resto = q - baixo;
    if (resto < 0.5f) return baixo;
    if (resto > 0.5f) return baixo + 1.0f;
    // Exact half: the even one of the two neighbours.
    return std::fmod(baixo, 2.0f) == 0.0f ? baixo : baixo + 1.0f;
}

Celula celulaDoMundo(float mundoX, float mundoY) { return {coordenadaCelula(mundoX), coordenadaCelula(mundoY)}; }
