#pragma once
#include "engine/Math.h"

// Sounds that carry information, told to whoever shows them as captions. The
// places that trigger such a sound (the board, the monsters, the door) call
// `soar`; the game registers the stage's caption display as the listener. Nothing is told while the
// "Legendas" option is off or nobody listens, so play is the same either way.
namespace legendas {

enum class Som {
    Avistou,       // a monster has seen the hero
    Armadilha,     // a spike or web trap fired
    PortaAbriu,    // the door opened
    BossAcordou,   // a boss woke up
    UltimoCoracao, // the hero is down to his last heart
    Pavio,         // a bomb's fuse is burning
};
inline constexpr int kQuantosSons = 6;

using Ouvinte = void (*)(Som som, engine::Vec2 mundo);
void definirOuvinte(Ouvinte ouvinte);
// `mundo`: where the sound comes from, in world units.
void soar(Som som, engine::Vec2 mundo);

} // namespace legendas
