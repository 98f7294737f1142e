/*
 * Supplies a sound 21 x 15 stage as JSON and, parsed by Estagio::fromJson, as a record. Both
 * functions build a new value on each call, so a test can change its copy freely. Limits worked
 * out in the tests depend on these counts.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "stage/Estagio.h"

// A small, sound normal stage for tests to vary one field at a time.
inline nlohmann::json exemploEstagioJson() {
    nlohmann::json j = {
        {"nivel", "T"},
        {"nomePt", "Teste"},
        {"nomeEn", "Test"},
        {"nomeEs", "Prueba"},
        {"antesDoBoss", false},
        {"largura", 21},
        {"altura", 15},
        {"qntdChavesChao", 3},
        {"qntdChavesInimigos", 1},
        {"quantidadeScaly", 2},
        {"quantidadeBalzur", 1},
        {"quantidadeGolem", 1},
        {"quantidadeSlime", 1},
        {"quantidadeSpherid", 1},
        {"quantidadeOvosSpherid", 1},
        {"quantidadeEspinho", 3},
        {"quantidadeTeia", 2},
        {"temBau", true},
        {"temCofre", true},
        {"bauFase", "Templates/Bau"},
        {"cofre", "Templates/Cofre"},
        {"armadilhas", {"Templates/Espinho", "Templates/Teia", "Templates/ParedeFalsa", "Templates/PisoTutorial"}},
    };
    // The key does not exist yet: operator[] adds it as null and the first push_back turns it into
    // an array.
    for (int i = 0; i < 6; ++i) j["spritesChao"].push_back("Chao " + std::to_string(i));
    for (int i = 0; i < 16; ++i) j["spritesParede"].push_back("Parede " + std::to_string(i));
    return j;
}

inline Estagio exemploEstagio() { return Estagio::fromJson(exemploEstagioJson(), "exemplo.json"); }
