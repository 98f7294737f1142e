#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The tutorial's own templates (content/Tutorial/Partes.json): the training
// monster, the lessons in the order they open, the all-keys and adrenaline boxes.
struct PartesTutorial {
    std::string mobTutorial;
    std::vector<std::string> listaTutorial;
    std::string canvasTodasChaves;
    std::string mensagemCarga;

    static PartesTutorial fromJson(const nlohmann::json& j, const std::string& file);
};
