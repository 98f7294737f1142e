/*
 * Turns the way out of a stage into goals appended to the shared plan.
 */
#include "bot/DecisaoSaida.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"

namespace bot {

void DecisaoSaida::porta(const Leitura& l, Plano& plano) { plano.depois({l.porta}, kLivre); }

bool DecisaoSaida::arena(const VistaTabuleiro& vista, float segundos, Plano& plano) {
    auto saida = arena_.planejar(vista, segundos);
    // No arena plan leaves the goals already in `plano` untouched.
    if (!saida) return false;
    plano.esquecer();
    for (auto& alvos : *saida) plano.depois(std::move(alvos), kLivre);
    return true;
}

} // namespace bot
