#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

// A boss stage: a fixed arena given as a maze text, plus the placement text of its
// bosses and other characters (read by the boss stage controller).
struct EstagioBoss {
    std::string nivel;
    std::string nomePt;
    std::string nomeEn;
    std::string nomeEs;
    int largura = 0;
    int altura = 0;
    std::string labirinto;
    bool ultimaFase = false;
    std::string inimigos;
    std::array<std::string, 8> spritesChao;
    std::array<std::string, 16> spritesParede;
    std::array<std::string, 4> armadilhas;
    std::string bauFase;
    std::string victoryCard;
    std::array<bool, 3> warp{};
    int atualicaoCofre = 0;
    // The file it was read from, for the lines that refuse it.
    std::string arquivo;

    // Checks the shape of every field and reads the arena and placement texts once,
    // so a damaged arena is refused at load rather than when the stage is built.
    // What needs other records (the card, the vault table) and whether the arena
    // can be won is the arena check's (problemasArena).
    static EstagioBoss fromJson(const nlohmann::json& j, const std::string& file);
};
