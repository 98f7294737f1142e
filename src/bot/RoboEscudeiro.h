#pragma once
#include "stage/Direcoes.h"
#include <optional>

namespace bot {

class VistaTabuleiro;

// The autoplayer's plan against the shield squire: a guarded squire is never
// struck (every blow is a miss) and its charge lane and reach are shunned while
// the hero goes for a power-up; a fleeing squire is struck from behind or the
// side, never on its shield. Returns false when the stage holds no squire, so
// the ordinary plan decides.
class RoboEscudeiro {
public:
    // The direction to give the hero goes in `escolha` (none: he goes on).
    static bool decidir(const VistaTabuleiro& vista, std::optional<Direcoes>& escolha);
};

} // namespace bot
