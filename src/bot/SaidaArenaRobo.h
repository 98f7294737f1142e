#pragma once
#include "bot/VistaTabuleiro.h"
#include "stage/Celula.h"
#include <optional>
#include <vector>

namespace bot {

// The bot's way out of a boss arena once the victory card has closed: break the
// boss chest, keep away from the door while the chest's coins are still being paid
// (leaving earlier loses them), pick up anything lying about, then take the door.
class SaidaArenaRobo {
public:
    // Seconds the boss chest's loot takes to be paid in full, with a little slack.
    static constexpr float kPagamentoBau = 1.8f;

    // The goals for this frame, most wanted first; none while the stage is no boss
    // arena or its door has not appeared yet.
    std::optional<std::vector<std::vector<Celula>>> planejar(const VistaTabuleiro& vista, float segundos);

private:
    // Held by its life, not its address: a new arena may be built where the old one was.
    VistaTabuleiro::Marca arena_;
    bool viuBau_ = false;
    float desdeOBau_ = 0; // seconds since the chest left the board
};

} // namespace bot
