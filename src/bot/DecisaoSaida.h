#pragma once
#include "bot/SaidaArenaRobo.h"

namespace bot {

class Plano;
class VistaTabuleiro;
struct Leitura;

// How the bot leaves a stage: through the door once it is open (every key in hand,
// or a stage with none), and out of a boss arena after its victory by the arena's
// own plan, which then replaces every other goal.
class DecisaoSaida {
public:
    static void porta(const Leitura& l, Plano& plano);
    // True when the arena's way out has taken the plan over.
    bool arena(const VistaTabuleiro& vista, float segundos, Plano& plano);

private:
    SaidaArenaRobo arena_;
};

} // namespace bot
