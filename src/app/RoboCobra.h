#pragma once
#include "stage/Celula.h"

class Labirinto;
class Player;

namespace app {

// The autoplayer's fight with the snake: cut its body from the side away from the
// head until one segment is left, then strike the head; never strike the tail,
// keep out of the bite and the spit's line, and walk round acid.
class RoboCobra {
public:
    // One frame's choice in the snake's arena; false anywhere else (or once the
    // snake is dead), leaving the frame to the ordinary bot.
    static bool decidir(Labirinto& lab, Player& heroi);
};

} // namespace app
