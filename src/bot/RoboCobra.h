#pragma once
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <optional>

namespace bot {

class VistaTabuleiro;

// The autoplayer's fight with the snake: cut its body from the side away from the
// head until one segment is left, then strike the head; never strike the tail,
// keep out of the bite and the spit's line, and walk round acid.
class RoboCobra {
public:
    // One frame's choice in the snake's arena, the direction to give the hero in
    // `escolha` (none: he goes on); false anywhere else (or once the snake is dead),
    // leaving the frame to the ordinary bot.
    bool decidir(const VistaTabuleiro& vista, std::optional<Direcoes>& escolha);

private:
    // How long the fight has gone without a cut (frames), and the mark it is read by.
    int semProgresso_ = 0;
    int marcaAntes_ = -1;
    // Breaking off: the place it heads for, and for how many more frames.
    Celula desvio_{0, 0};
    int quadrosDesvio_ = 0;
};

} // namespace bot
