#pragma once
#include <array>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

// Field readers shared by the stage records. Each throws
// ContentError(file, "field 'x': expected ...") on a missing or mistyped field.
namespace camposJson {

void exigirObjeto(const nlohmann::json& j, const std::string& file);

std::string texto(const nlohmann::json& j, const char* campo, const std::string& file);
// Absent or null reads as the empty text.
std::string textoOpcional(const nlohmann::json& j, const char* campo, const std::string& file);
int inteiro(const nlohmann::json& j, const char* campo, const std::string& file);
int inteiroOpcional(const nlohmann::json& j, const char* campo, int padrao, const std::string& file);
bool logico(const nlohmann::json& j, const char* campo, const std::string& file);

// An array of at most `slots` entries, each a text or null (an empty slot); the slots
// after the last entry stay empty.
void nomes(const nlohmann::json& j, const char* campo, std::string* destino, std::size_t slots,
           const std::string& file);

template <std::size_t N>
std::array<std::string, N> nomes(const nlohmann::json& j, const char* campo, const std::string& file) {
    std::array<std::string, N> r;
    nomes(j, campo, r.data(), N, file);
    return r;
}

// An array of exactly `slots` booleans.
void logicos(const nlohmann::json& j, const char* campo, bool* destino, std::size_t slots, const std::string& file);

// A side of a grid: a whole number from 1 to the grid's largest side.
int lado(const nlohmann::json& j, const char* campo, const std::string& file);

} // namespace camposJson
