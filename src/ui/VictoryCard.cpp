/*
 * Walks a card through numbered steps on real-time timers: `start` arms the first wait, and
 * `avancarFases` applies a step and arms the next one until the count is reached.
 */
#include "ui/VictoryCard.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlatformServices.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "ui/ObjetoVictoryCard.h"
#include <algorithm>

// With waits {2, 1}, step 5 gives 1 and step -1 gives 2; an empty list or a negative wait gives 0.
float VictoryCard::espera(int32_t k) const {
    if (tempoPorFases.empty()) return 0;
    size_t i = size_t(std::clamp<int32_t>(k, 0, int32_t(tempoPorFases.size()) - 1));
    return std::max(0.0f, tempoPorFases[i]);
}

void VictoryCard::start() {
    faseAtual = -1;
    engine::Engine::current().services().setKeepAwake(true);
    invokeRealtime("avancarFases", espera(0), [this] { avancarFases(); });
    if (!cenaInicial) {
        auto& dados = DadosPartida::Instance();
        dados.salvarWarp();
        if (dados.bossAtual && dados.arquivoSave.nivelCofre < dados.bossAtual->atualicaoCofre) dados.expandirCofre();
    }
}

void VictoryCard::avancarFases() {
    faseAtual += 1;
    // With quantidadeFases 3, steps 0 to 2 arm another wait and step 3 closes; its pieces are
    // still switched below.
    const bool fim = terminou();
    if (fim) {
        if (cenaInicial) {
            telas::irDireto(cenas::kMenu);
        } else {
            GooglePlayServices::matarBoss(bossAtual);
            if (model) model->fecharCartao(*this);
        }
    }
    for (auto& peca : objetos) {
        if (!peca) continue;
        if (peca->faseAtivar == faseAtual) peca->gameObject().setActive(true);
        else if (peca->faseDesativar == faseAtual) peca->gameObject().setActive(false);
    }
    if (!fim) invokeRealtime("avancarFases", espera(faseAtual), [this] { avancarFases(); });
}
