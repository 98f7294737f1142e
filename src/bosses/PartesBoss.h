#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// The boss stage controller's own templates (LabirintoBoss/Partes): one per
// placement kind; an empty path leaves the kind out of the build.
struct PartesBoss {
    std::string bossBomberman;
    std::string cloneBomberman;
    std::string cobrinhaCabeca;
    std::string cobrinhaCorpo;
    std::string escudeiro;
    std::string spawn;

    static PartesBoss fromJson(const nlohmann::json& j, const std::string& file);
};
