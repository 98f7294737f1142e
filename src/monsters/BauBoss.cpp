/*
 * Replaces only the payout; opening, smoke and removal stay those of Bau.
 */
#include "monsters/BauBoss.h"
#include "core/Tabuleiro.h"
#include "engine/Random.h"

void BauBoss::gerarLootBau() {
    if (!model) return;
    model->receberLootBoss(engine::Random::shared().range(minimoMoedas, maximoMoedas), true);
}
