/*
 * Gathers the engine's own state into one JSON object, then passes that object to the registered
 * contributors in turn so that they can add theirs.
 */
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include <nlohmann/json.hpp>

namespace app {

std::vector<StateDump::Contributor>& StateDump::contributors() {
    // Created on the first call, so registering works even during static initialization.
    static std::vector<Contributor> list;
    return list;
}

void StateDump::addContributor(Contributor c) { contributors().push_back(std::move(c)); }

nlohmann::json StateDump::collect() {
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
    // Runs last, in registration order; a contributor can overwrite the keys set above.
    for (auto& c : contributors()) c(j);
    return j;
}

} // namespace app
