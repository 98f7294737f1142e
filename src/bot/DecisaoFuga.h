#pragma once
#include "stage/Celula.h"

namespace bot {

class Plano;
struct Leitura;

// Going round in circles (a hunter chased round a pillar chases the hero round it
// too): after a long stretch without anything moving the stage on, the bot breaks
// off to places drawn at random for a while, so that the chase takes another shape.
// Not in a boss arena: there a wait for the boss to open up is the fight itself.
class DecisaoFuga {
public:
    // Puts the place it breaks off to before everything planned, half the time.
    void desviar(const Leitura& l, Plano& plano);

private:
    Celula desvio_{0, 0}; // the place it heads for
    int quadros_ = 0;     // frames left before another is drawn
};

} // namespace bot
