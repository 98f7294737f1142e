#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class RecordReader;
}

// What the attribute shop sells, authored in "Loja/Atributos": five entries in shop
// order (Fortitude, Potência, Celeridade, Fortuna, anima), each with its level
// ceiling, one picture and one price per level, and its name and description in
// Portuguese, English and Spanish.
struct EntradaLoja {
    int32_t nivelMaximo = 0;
    std::vector<std::string> niveisSprite; // "sprite:frame", index = level
    std::vector<int32_t> precoPorNivel;    // price of level i -> i + 1; anima uses entry 0 only
    std::vector<std::string> nome;         // 0 Portuguese, 1 English, 2 Spanish
    std::vector<std::string> descricao;    // backslash + n stands for a line break

    // Anima sells one thing, so it needs one picture and one price only.
    static EntradaLoja ler(engine::RecordReader& r, bool anima);
};

struct CatalogoLoja {
    static constexpr const char* kCaminho = "Loja/Atributos";
    static constexpr int32_t kEntradas = 5;
    static constexpr int32_t kAnima = 4;

    std::vector<EntradaLoja> entradas;

    // Refuses anything but five entries; a level ceiling below 1; an attribute with
    // fewer pictures or prices than nivelMaximo + 1 (the highest level is shown
    // too); a price below 1; names and descriptions without all three languages.
    static CatalogoLoja fromJson(const nlohmann::json& j, const std::string& file);
};

// The shop's catalogue against the attribute tables (every level it sells has an
// entry there) and its pictures (when the art is loaded). --check-content and the
// shop's load run this same pass; one line per fault, naming the catalogue's file.
std::vector<std::string> problemasLoja();
