#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The attribute tables: what each saved attribute level gives the hero, level 0
// first. The shop's highest level of an attribute is its table's last index, so
// every level the shop sells has an entry.
struct AtributosNivel {
    std::vector<int32_t> fortitude;            // maximum hearts, by nivelVidaMaxima
    std::vector<float> potencia;               // adrenaline ceiling, by nivelAdrenalinaMaxima
    std::vector<float> celeridade;             // adrenaline per second, by nivelGanhoAdrenalina
    std::vector<int32_t> segundaTentativaDrop; // second loot roll chance in percent, by nivelSorte
    std::vector<int32_t> maximoMoedaCofre;     // vault ceiling, by nivelCofre

    // The HUD has five heart slots.
    static constexpr int32_t kCoracoesMaximos = 5;
    // Below this the adrenaline bar never fills its first energy unit.
    static constexpr float kPrimeiraUnidade = 25.0f;

    // Shop entry indices, as the shop numbers its attributes.
    enum Atributo { FORTITUDE = 0, POTENCIA = 1, CELERIDADE = 2, FORTUNA = 3 };

    // Refuses a table that is missing, empty or mistyped, hearts outside 1..5, a
    // ceiling below the first energy unit, a gain that is not positive, a chance
    // outside 0..100 or a negative vault ceiling.
    static AtributosNivel fromJson(const nlohmann::json& j, const std::string& file);

    // Lookups by a saved level. A level outside its table (a hand-edited or damaged
    // save) reads the nearest end of the table instead of past it.
    int32_t lerFortitude(int32_t nivel) const;
    float lerPotencia(int32_t nivel) const;
    float lerCeleridade(int32_t nivel) const;
    int32_t lerSegundaTentativaDrop(int32_t nivel) const;
    int32_t lerMaximoMoedaCofre(int32_t nivel) const;

    // Highest level of a shop attribute (0 Fortitude .. 3 Fortuna); -1 for any other index.
    int32_t nivelMaximo(int32_t atributo) const;
};
