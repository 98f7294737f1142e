/*
 * Gathers the engine's general state into one JSON object, then lets each registered part add its
 * own keys to it.
 */
#include "app/DespejoEstado.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include <nlohmann/json.hpp>

namespace app {

// A local static exists from its first use, so parts can be added at any point of start-up.
std::vector<DespejoEstado::Parte>& DespejoEstado::partes() {
    static std::vector<Parte> lista;
    return lista;
}

void DespejoEstado::adicionarParte(Parte p) { partes().push_back(std::move(p)); }

nlohmann::json DespejoEstado::coletar() {
    auto& e = engine::Engine::current();
    nlohmann::json j;
    j["scene"] = e.scenes().current();
    j["frame"] = e.clock().frameCount();
    j["seed"] = engine::Random::shared().seedValue();
    // 0 while the game is paused.
    j["timeScale"] = e.clock().timeScale;
    nlohmann::json settings = nlohmann::json::object();
    for (auto& [k, v] : e.settings().values()) settings[k] = v;
    j["settings"] = settings;
    // Parts run in the order added, and a later one can overwrite an earlier key.
    for (auto& p : partes()) p(j);
    return j;
}

} // namespace app
