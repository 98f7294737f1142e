/*
 * Reduces a drag to its unit vector and reads a direction from that, so the length of the drag
 * plays no part.
 */
#include "player/Arrasto.h"

engine::Vec2 normalizado(engine::Vec2 v) {
    const float n = v.length();
    if (n == 0.0f || !std::isfinite(n)) return {0, 0};
    return v / n;
}

std::optional<Direcoes> direcaoDoArrasto(engine::Vec2 inicio, engine::Vec2 fim, float limite) {
    const engine::Vec2 d = normalizado(fim - inicio);
    // With limite 0.5, a drag of (30, 100) becomes about (0.29, 0.96) and gives CIMA; (60, 80)
    // becomes (0.6, 0.8) and gives nothing.
    const bool quaseVertical = -limite < d.x && d.x < limite;
    const bool quaseHorizontal = -limite < d.y && d.y < limite;
    if (d.y > 0 && quaseVertical) return CIMA;
    if (d.y < 0 && quaseVertical) return BAIXO;
    if (d.x < 0 && quaseHorizontal) return ESQUERDA;
    if (d.x > 0 && quaseHorizontal) return DIREITA;
    return std::nullopt;
}
