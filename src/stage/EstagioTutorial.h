#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The tutorial stage: a fixed maze and the item text of its lessons.
struct EstagioTutorial {
    // Its one record.
    static constexpr const char* kRegistro = "Tutorial/EstagioTutorial";

    std::string nivel;
    std::string nomePt;
    std::string nomeEn;
    std::string nomeEs;
    int largura = 0;
    int altura = 0;
    int qntdChavesChao = 2;
    int qntdChavesInimigos = 1;
    std::string labirinto;
    std::string itens;
    std::array<std::string, 8> spritesChao;
    std::array<std::string, 16> spritesParede;
    std::array<std::string, 4> armadilhas;
    std::string bauFase;

    // The two key counts may be left out (2 and 1); everything else is required.
    // The maze text is read once to refuse a damaged one at load.
    static EstagioTutorial fromJson(const nlohmann::json& j, const std::string& file);
};
