#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace app {

// What --dump-state writes: the scene, the stored settings, and whatever each
// subsystem adds (run data, the stage's board).
class StateDump {
public:
    using Contributor = std::function<void(nlohmann::json&)>;
    static void addContributor(Contributor c);
    static nlohmann::json collect();

private:
    static std::vector<Contributor>& contributors();
};

} // namespace app
