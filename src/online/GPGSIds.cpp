/*
 * Turns a JSON record into the set of service identifiers and groups them for callers. The table
 * in campos drives the reading: fromJson walks it once, checks each text and stores it through the
 * paired member pointer. The list functions copy members of the filled struct, so they are useful
 * only after fromJson has run. The table and the lists are kept by hand, so a new constant has to
 * be entered in the table and in one list.
 */
#include "online/GPGSIds.h"

#include <set>
#include <utility>

#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

namespace {

// Member and JSON key side by side, so the two can never drift apart.
using Campo = std::pair<const char*, std::string GPGSIds::*>;

// Built on the first call and shared afterwards. A member left out here would be neither read nor
// checked and would stay an empty text.
const std::vector<Campo>& campos() {
    static const std::vector<Campo> lista{
        {"achievement_mirrors_and_smoke", &GPGSIds::achievement_mirrors_and_smoke},
        {"achievement_poisonous", &GPGSIds::achievement_poisonous},
        {"achievement_fulfill_the_prophecy", &GPGSIds::achievement_fulfill_the_prophecy},
        {"achievement_tireless", &GPGSIds::achievement_tireless},
        {"achievement_obstinate", &GPGSIds::achievement_obstinate},
        {"achievement_stubborn", &GPGSIds::achievement_stubborn},
        {"achievement_immortal", &GPGSIds::achievement_immortal},
        {"achievement_rampage", &GPGSIds::achievement_rampage},
        {"achievement_slaughter", &GPGSIds::achievement_slaughter},
        {"achievement_annihilation", &GPGSIds::achievement_annihilation},
        {"achievement_bloodlust", &GPGSIds::achievement_bloodlust},
        {"achievement_stingy", &GPGSIds::achievement_stingy},
        {"achievement_raider", &GPGSIds::achievement_raider},
        {"achievement_greedy", &GPGSIds::achievement_greedy},
        {"achievement_toughness", &GPGSIds::achievement_toughness},
        {"achievement_stronger", &GPGSIds::achievement_stronger},
        {"achievement_faster", &GPGSIds::achievement_faster},
        {"achievement_longshot", &GPGSIds::achievement_longshot},
        {"achievement_anima", &GPGSIds::achievement_anima},
        {"achievement_true_hero", &GPGSIds::achievement_true_hero},
        {"event_deaths", &GPGSIds::event_deaths},
        {"event_killed_enemies", &GPGSIds::event_killed_enemies},
        {"event_started_game", &GPGSIds::event_started_game},
        {"event_upgraded_vorlin", &GPGSIds::event_upgraded_vorlin},
        {"event_kill_boss_1", &GPGSIds::event_kill_boss_1},
        {"event_kill_boss_2", &GPGSIds::event_kill_boss_2},
        {"event_kill_boss_3", &GPGSIds::event_kill_boss_3},
    };
    return lista;
}

} // namespace

GPGSIds GPGSIds::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    GPGSIds ids;
    std::set<std::string> vistos;
    for (const auto& [nome, membro] : campos()) {
        const std::string valor = r.text(nome);
        if (valor.empty()) r.fail(nome, "expected a non-empty text");
        // insert's second is false when the text is already taken. If event_deaths repeated the
        // text of achievement_anima, the failure would name event_deaths, the later of the two in
        // the table.
        if (!vistos.insert(valor).second)
            r.fail(nome, "identifier \"" + valor + "\" is already used by another constant");
        ids.*membro = valor;
    }
    r.finish();
    return ids;
}

// The groups match the reports in GooglePlayServices: four advance on deaths, four on kills and
// three on coins. Moving an identifier between this list and conquistasSimples needs the matching
// call changed there too.
std::vector<std::string> GPGSIds::conquistasIncrementais() const {
    return {achievement_tireless, achievement_obstinate, achievement_stubborn,     achievement_immortal,
            achievement_rampage,  achievement_slaughter, achievement_annihilation, achievement_bloodlust,
            achievement_stingy,   achievement_raider,    achievement_greedy};
}

std::vector<std::string> GPGSIds::conquistasSimples() const {
    return {achievement_mirrors_and_smoke, achievement_poisonous, achievement_fulfill_the_prophecy,
            achievement_toughness,         achievement_stronger,  achievement_faster,
            achievement_longshot,          achievement_anima,     achievement_true_hero};
}

std::vector<std::string> GPGSIds::eventos() const {
    return {event_deaths,      event_killed_enemies, event_started_game, event_upgraded_vorlin,
            event_kill_boss_1, event_kill_boss_2,    event_kill_boss_3};
}
