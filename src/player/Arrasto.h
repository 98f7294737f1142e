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
