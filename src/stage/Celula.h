#pragma once
#include "engine/Math.h"

// Cell coordinates: whole numbers carried as floats, compared exactly. World
// positions are cell * 1.275 at depth 0.
struct Celula {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr bool operator==(const Celula& a, const Celula& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr Celula operator+(const Celula& a, const Celula& b) { return {a.x + b.x, a.y + b.y}; }
};

// Written into a registry entry whose occupant has left the board; never a grid cell.
inline constexpr Celula kCelulaRetirada{-1.0f, -1.0f};

// World units per cell (the float nearest to 1.275).
inline constexpr float kLadoCelula = 1.275f;

struct PosicaoMundo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

constexpr float coordenadaMundo(float celula) { return celula * kLadoCelula; }
constexpr PosicaoMundo posicaoMundo(const Celula& c) { return {coordenadaMundo(c.x), coordenadaMundo(c.y), 0.0f}; }
// The world point at the middle of a cell: where a character stands still.
inline engine::Vec2 centro(Celula c) { return {coordenadaMundo(c.x), coordenadaMundo(c.y)}; }

// The nearest cell coordinate of a world coordinate; an exact half goes to the even
// neighbour, so a character exactly between two cells registers the same way every time.
float coordenadaCelula(float mundo);
Celula celulaDoMundo(float mundoX, float mundoY);
