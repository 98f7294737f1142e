/*
 * Does the geometry behind drags and taps: whether a movement is long enough, which direction it
 * means and which side a tap turns to. Direction is judged on the points as given, while length is
 * measured in canvas units, which needs a running engine. Mouse asks arrastoLongo first and
 * direcaoDoArrasto after it.
 */
#include "player/Arrasto.h"
#include "engine/Engine.h"

engine::Vec2 normalizado(engine::Vec2 v) {
    const float n = v.length();
    if (n == 0.0f || !std::isfinite(n)) return {0, 0};
    return v / n;
}

std::optional<Direcoes> direcaoDoArrasto(engine::Vec2 inicio, engine::Vec2 fim, float limite) {
    // With limite 0.5, a drag of (30, 10) has the unit vector (0.95, 0.32) and means DIREITA; (10,
    // 10) gives 0.71 on both axes and means nothing.
    const engine::Vec2 d = normalizado(fim - inicio);
    const bool quaseVertical = -limite < d.x && d.x < limite;
    const bool quaseHorizontal = -limite < d.y && d.y < limite;
    if (d.y > 0 && quaseVertical) return CIMA;
    if (d.y < 0 && quaseVertical) return BAIXO;
    if (d.x < 0 && quaseHorizontal) return ESQUERDA;
    if (d.x > 0 && quaseHorizontal) return DIREITA;
    return std::nullopt;
}

float distanciaMinimaArrasto() {
    const int s = engine::Engine::current().inputMap().swipeSensitivity;
    // A sensitivity of 200 halves the distance to 12; zero or less counts as 100, which keeps the
    // division valid.
    return kDistanciaArrasto * 100.0f / float(s > 0 ? s : 100);
}

bool arrastoLongo(engine::Vec2 inicio, engine::Vec2 fim) {
    const auto& eng = engine::Engine::current();
    return (eng.screenToCanvas(fim) - eng.screenToCanvas(inicio)).length() >= distanciaMinimaArrasto();
}

Direcoes virarPara(Direcoes rumo, bool esquerda) {
    Direcoes a = rumo;
    switch (rumo) {
    case CIMA: a = ESQUERDA; break;
    case ESQUERDA: a = BAIXO; break;
    case BAIXO: a = DIREITA; break;
    case DIREITA: a = CIMA; break;
    }
    return esquerda ? a : direcaoOposta(a);
}

bool toqueNaEsquerda(engine::Vec2 tela) {
    int w = 0, h = 0;
    engine::Engine::current().outputSize(w, h);
    return tela.x < float(w) / 2;
}
