#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace app {

// What --dump-state writes: the scene, the stored settings, and whatever each
// subsystem adds (run data, the stage's board).
class DespejoEstado {
public:
    using Parte = std::function<void(nlohmann::json&)>;
    static void adicionarParte(Parte p);
    static nlohmann::json coletar();

private:
    static std::vector<Parte>& partes();
};

} // namespace app
