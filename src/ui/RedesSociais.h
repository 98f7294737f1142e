#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// The maker's pages opened by the credits buttons (content/online/redes.json).
struct RedesSociais {
    std::string twitter;
    std::string facebook;
    std::string instagram;

    static constexpr const char* kCaminho = "online/redes";

    // Each address is an http or https web address, or empty (absent) when the
    // page is not set: its button is then not shown. Placeholder hosts are refused.
    static RedesSociais fromJson(const nlohmann::json& j, const std::string& file);
};
