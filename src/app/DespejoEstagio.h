#pragma once
#include <nlohmann/json_fwd.hpp>

namespace app {

// The stage part of --dump-state: grid, door and the three registries, once built.
void despejarEstagio(nlohmann::json& out);

} // namespace app
