#include "bot/DecisaoFuga.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"
#include "engine/Random.h"
#include "stage/Grade.h"

namespace bot {

namespace {
// Game seconds without anything moving the stage on before it breaks off.
constexpr double kSegundosAteDesviar = 20;
// Seconds of each half (off, then the plan), frames per place.
constexpr double kSegundosDesvio = 6;
constexpr int kQuadrosDesvio = 60 * 3;
} // namespace

void DecisaoFuga::desviar(const Leitura& l, Plano& plano) {
    if (l.parado <= kSegundosAteDesviar || l.arena) return;
    const Grade& g = l.grade;
    if ((quadros_ -= 1) <= 0 || l.aqui == desvio_ || g(int(desvio_.x), int(desvio_.y)) != CHAO) {
        auto& sorte = engine::Random::shared();
        desvio_ = Celula{float(sorte.range(1, g.tamanhoX() - 1)), float(sorte.range(1, g.tamanhoY() - 1))};
        quadros_ = kQuadrosDesvio;
    }
    // Half the time: the plan itself gets its chance in the other half.
    if (int(l.parado / kSegundosDesvio) % 2 == 0 && g(int(desvio_.x), int(desvio_.y)) == CHAO)
        plano.antes({desvio_}, kPrecoVisao);
}

} // namespace bot
