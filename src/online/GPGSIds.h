#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The online games service's identifiers of this game's achievements and events,
// one text per constant. The values are configuration, read from "online/GPGSIds".
struct GPGSIds {
    std::string achievement_mirrors_and_smoke;
    std::string achievement_poisonous;
    std::string achievement_fulfill_the_prophecy;
    std::string achievement_tireless;
    std::string achievement_obstinate;
    std::string achievement_stubborn;
    std::string achievement_immortal;
    std::string achievement_rampage;
    std::string achievement_slaughter;
    std::string achievement_annihilation;
    std::string achievement_bloodlust;
    std::string achievement_stingy;
    std::string achievement_raider;
    std::string achievement_greedy;
    std::string achievement_toughness;
    std::string achievement_stronger;
    std::string achievement_faster;
    std::string achievement_longshot;
    std::string achievement_anima;
    std::string achievement_true_hero;
    std::string event_deaths;
    std::string event_killed_enemies;
    std::string event_started_game;
    std::string event_upgraded_vorlin;
    std::string event_kill_boss_1;
    std::string event_kill_boss_2;
    std::string event_kill_boss_3;

    static constexpr const char* kCaminho = "online/GPGSIds";

    // Every constant must be present as a non-empty text, and no two may share a value.
    static GPGSIds fromJson(const nlohmann::json& j, const std::string& file);

    // The achievements that advance in steps, in the order the game reports them.
    std::vector<std::string> conquistasIncrementais() const;
    // The achievements unlocked at once.
    std::vector<std::string> conquistasSimples() const;
    std::vector<std::string> eventos() const;
};
