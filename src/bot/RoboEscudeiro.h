#pragma once

class Player;

namespace bot {

class VistaTabuleiro;

// The autoplayer's plan against the shield squire: a guarded squire is never
// struck (every blow is a miss) and its charge lane and reach are shunned while
// the hero goes for a power-up; a fleeing squire is struck from behind or the
// side, never on its shield. Returns false when the stage holds no squire, so
// the ordinary plan decides.
class RoboEscudeiro {
public:
    static bool decidir(const VistaTabuleiro& vista, Player& heroi);
};

} // namespace bot
