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

    // Checks the shape of every field and reads the arena text once, so a damaged
    // arena is refused at load rather than when the stage is built.
    static EstagioBoss fromJson(const nlohmann::json& j, const std::string& file);
};
