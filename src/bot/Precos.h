#pragma once
#include "bot/MapaPerigo.h"

namespace bot {

// Prices on top of a step, shared by the stage's decisions. A trap costs a heart or
// three seconds; a blast or acid is walked through only when there is no other way out.
inline constexpr int kPrecoEspinho = 30;
inline constexpr int kPrecoTeia = 20; // three seconds held, the adrenaline gone
inline constexpr int kPrecoParedeFalsa = 10;
inline constexpr int kPrecoArmadilhaFraco = 400; // one heart left: a spike ends the run
inline constexpr int kPrecoFogo = 150;
inline constexpr int kPrecoVisaoFraco = 8;
inline constexpr int kPrecoVisao = 1;
inline constexpr int kPrecoAlcanceFraco = 25;
inline constexpr int kPrecoAlcance = 6;
// No limit: any danger is worth walking through for the goal.
inline constexpr int kLivre = MapaPerigo::kSemLimite;

} // namespace bot
