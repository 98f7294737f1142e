#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/RecordReader.h"

// Field rules the stage records share, on top of the engine's record reader.
namespace camposJson {

// An array of at most N entries, each a name or null (an empty slot); the slots
// after the last entry stay empty.
template <std::size_t N>
std::array<std::string, N> nomes(engine::RecordReader& r, const char* campo) {
    std::array<std::string, N> out;
    const auto lidos = r.nullableTexts(campo, 0, N);
    std::copy(lidos.begin(), lidos.end(), out.begin());
    return out;
}

// A side of a grid: a whole number from 1 to the grid's largest side.
int lado(engine::RecordReader& r, const char* campo);

} // namespace camposJson
