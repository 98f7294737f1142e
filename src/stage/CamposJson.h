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

// A text the stage parses, refused before it is read when it is longer than a
// largura x altura grid can hold (`maximo` characters).
std::string textoLimitado(engine::RecordReader& r, const char* campo, std::size_t maximo, int largura, int altura);
// The same for a text that may be absent (read as empty).
std::string textoLimitadoOu(engine::RecordReader& r, const char* campo, std::size_t maximo, int largura, int altura);

} // namespace camposJson
