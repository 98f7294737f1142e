#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "stage/TiposMonstro.h"

// A normal stage: the authored definition the maze generator and the stage
// controller build from. Sprite and template slots hold resource names; an empty
// name is an empty slot.
struct Estagio {
    std::string nivel;
    std::string nomePt;
    std::string nomeEn;
    std::string nomeEs;
    bool antesDoBoss = false;
    // Resource path of the boss record that follows; empty when none is handed over.
    std::string bossSeguinte;
    int largura = 0;
    int altura = 0;
    int qntdChavesChao = 0;
    int qntdChavesInimigos = 0;
    // Monster counts by row of kTiposMonstro, read from each row's count field
    // (quantidadeScaly, quantidadeBalzur, ...).
    std::array<int, kNumTiposMonstro> quantidades{};
    int quantidadeEspinho = 0;
    int quantidadeTeia = 0;
    bool temBau = false;
    bool temCofre = false;
    std::array<std::string, 8> spritesChao;
    std::array<std::string, 16> spritesParede;
    std::array<std::string, 4> armadilhas;
    std::string bauFase;
    std::string cofre;

    // Shape only (every field present and of its type, sides 1 .. Grade::kLadoMaximo);
    // whether the placements can succeed is validarEstagio's question.
    static Estagio fromJson(const nlohmann::json& j, const std::string& file);
};
