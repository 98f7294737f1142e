#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What the local games service knows about this game: each achievement with its
// names and, for incremental ones, the steps that unlock it; and the events it counts.
// Read from "online/Conquistas".
struct CatalogoConquistas {
    struct Conquista {
        std::string id;
        std::array<std::string, 3> nome; // Portuguese, English, Spanish
        int passos = 0;                  // steps to unlock; 0 for an achievement unlocked at once
        bool incremental() const { return passos > 0; }
    };
    std::vector<Conquista> conquistas;
    std::vector<std::string> eventos;

    static constexpr const char* kCaminho = "online/Conquistas";

    static CatalogoConquistas fromJson(const nlohmann::json& j, const std::string& file);

    const Conquista* conquista(const std::string& id) const;
    bool temEvento(const std::string& id) const;
};
