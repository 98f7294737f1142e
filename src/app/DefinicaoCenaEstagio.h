#pragma once
#include "engine/Math.h"
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What a stage scene is made of (content/Cenas/*.json): which stage controller,
// the template in each of its slots, the hero, the camera and the overlay parts.
struct DefinicaoCenaEstagio {
    std::string arquivo;     // for messages
    std::string controlador; // a kind known to the scene builder
    // Slot (the controller's member name) → template path.
    std::vector<std::pair<std::string, std::string>> templates;
    std::string heroi;
    engine::Color fundoCamera = engine::Color::black();
    bool hud = false;
    bool hudFase = false;
    bool painelAnima = false;
    // "estagio": the current stage's track; any other text names a track; empty: none.
    std::string musica;

    static DefinicaoCenaEstagio fromJson(const nlohmann::json& j, const std::string& file);
};

} // namespace app
