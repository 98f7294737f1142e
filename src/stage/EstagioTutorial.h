#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The tutorial stage: a fixed maze and the item text of its lessons.
struct EstagioTutorial {
    // Its one record.
    static constexpr const char* kRegistro = "Tutorial/EstagioTutorial";
    // Item codes of the item text.
    static constexpr int kItemPorta = 8;
    static constexpr int kItemChave = 9;
    static constexpr int kItemMonstro = 10;
    static constexpr int kItemMoeda = 11;
    static constexpr int kItemCofre = 12;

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
    // The maze and item texts are read once to refuse, at load, a tutorial that
    // would be built with nothing in it: the door on the maze's door cell, a key
    // entry for every key the counts ask for, the training monster and the vault,
    // each on a floor cell of its own.
    static EstagioTutorial fromJson(const nlohmann::json& j, const std::string& file);
};
