#pragma once
#include <nlohmann/json_fwd.hpp>

namespace app {

// --dump-state in the shop: its entries with levels and prices, the banked coins,
// the open pop-up and message box.
void despejarLoja(nlohmann::json& j);

} // namespace app
