#pragma once
#include "engine/Math.h"
#include "stage/Direcoes.h"
#include <optional>

// The direction a drag asks for: its unit vector must point mostly along one axis,
// the other component staying strictly inside (-limite, limite). A diagonal, or no
// movement at all, asks for nothing.
std::optional<Direcoes> direcaoDoArrasto(engine::Vec2 inicio, engine::Vec2 fim, float limite);

// The unit vector of v; a zero vector stays zero.
engine::Vec2 normalizado(engine::Vec2 v);

// How far (canvas units) a swipe or drag must go to count: kDistanciaArrasto at the
// usual sensitivity, shorter as the sensitivity (the engine's input map) rises, so a
// tap that wobbles a little steers nothing.
inline constexpr float kDistanciaArrasto = 24.0f;
float distanciaMinimaArrasto();
// Whether a swipe or drag between two screen points went far enough to count.
bool arrastoLongo(engine::Vec2 inicio, engine::Vec2 fim);

// One-handed touch: the direction to the hero's left or right of where he heads.
Direcoes virarPara(Direcoes rumo, bool esquerda);
// A tap at this screen point, in one-handed mode, turns him to that side.
bool toqueNaEsquerda(engine::Vec2 tela);
