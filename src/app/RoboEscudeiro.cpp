#include "app/RoboEscudeiro.h"
#include "app/MapaPerigo.h"
#include "board/Labirinto.h"
#include "bosses/Escudeiro.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "stage/Grade.h"
#include <cmath>

namespace app {

namespace {
// A charge at three times the squire's speed leaves no time to step aside.
constexpr int kPrecoFaixa = 400;
constexpr int kPrecoAlcance = 200;
constexpr int kPrecoPerto = 20;

Celula vizinho(Celula c, Direcoes d) { return c + passoDirecao(d); }
int passos(Celula a, Celula b) { return int(std::abs(a.x - b.x) + std::abs(a.y - b.y)); }

Escudeiro* escudeiroDe(Labirinto& lab) {
    engine::GameObject* o = lab.personagem(kPrimeiroMonstro);
    auto* e = o ? o->getComponent<Escudeiro>() : nullptr;
    return e && !e->retirado() ? e : nullptr;
}
} // namespace

bool RoboEscudeiro::decidir(Labirinto& lab, Player& heroi) {
    Escudeiro* q = escudeiroDe(lab);
    if (!q) return false;
    const Grade& g = *lab.labirinto;
    const Celula aqui = lab.quadro().posicaoPersonagens()[kSlotHeroi];
    const Celula s = lab.posicaoDe(q->id);
    const bool aberto = q->fugindo && !q->invulneravel;

    // Its answer to a wound is under way while it is attacking. A blow then cuts the
    // answer short before it lands, and the squire is left attacking for ever: it
    // never moves again while its guard is up, not even off a power-up put under it.
    // So it is struck only when it is not attacking.
    const bool respondendo = q->atacando;

    // Beside a fleeing squire and off its shield: strike.
    if (aberto && !respondendo && passos(aqui, s) == 1 && !q->checarPlayerAtacouFrente(aqui)) {
        for (Direcoes d : kTodasDirecoes)
            if (vizinho(aqui, d) == s) {
                heroi.mudarDirecao(d);
                return true;
            }
    }

    MapaPerigo mapa(g);
    for (int x = 0; x < g.tamanhoX(); ++x)
        for (int y = 0; y < g.tamanhoY(); ++y)
            if (g(x, y) == ESPINHO || g(x, y) == TEIA) mapa.somar(Celula{float(x), float(y)}, 30);
    if (!aberto || respondendo) {
        // The lane it would charge down, and the cells it strikes from.
        Celula c = s;
        for (int i = 1; i <= q->campoVisao + 1; ++i) {
            c = vizinho(c, q->direcaoAtual);
            if (g.ehParede(int(c.x), int(c.y))) break;
            mapa.somar(c, kPrecoFaixa);
        }
        for (Direcoes d : kTodasDirecoes) {
            mapa.somar(vizinho(s, d), kPrecoAlcance);
            for (Direcoes e : kTodasDirecoes) mapa.somar(vizinho(vizinho(s, d), e), kPrecoPerto);
        }
    }

    std::vector<Celula> bloqueadas;
    for (size_t i = kSlotPorta; i < lab.quadro().posicaoPersonagens().size(); ++i) bloqueadas.push_back(lab.quadro().posicaoPersonagens()[i]);

    std::vector<Celula> alvos;
    if (aberto) {
        // Its back and sides; the cell on its shield side is no use.
        const Celula frente = vizinho(s, direcaoOposta(q->direcaoAtual));
        for (Direcoes d : kTodasDirecoes) {
            const Celula c = vizinho(s, d);
            if (c != frente && !g.ehParede(int(c.x), int(c.y))) alvos.push_back(c);
        }
        // Standing on the shield side: step round it rather than into it.
        mapa.somar(frente, kPrecoPerto);
    } else {
        for (size_t i = 0; i < lab.quadro().posicaoItens().size() && i < lab.quadro().itensLabirinto().size(); ++i) {
            const auto& item = lab.quadro().itensLabirinto()[i];
            // One under the squire is no use till it moves off: walking at it only strikes the guard.
            if (item && item->tag == "PowerUp" && lab.quadro().posicaoItens()[i] != s) alvos.push_back(lab.quadro().posicaoItens()[i]);
        }
    }

    std::optional<Direcoes> passo;
    if (!alvos.empty()) passo = mapa.primeiroPasso(aqui, alvos, bloqueadas);
    if (!passo && !aberto) {
        // Nothing to fetch: keep out of its way.
        const Celula longe = mapa.maisLonge(aqui, bloqueadas);
        passo = mapa.primeiroPasso(aqui, {longe}, bloqueadas);
    }
    if (passo) heroi.mudarDirecao(*passo);
    return true;
}

} // namespace app
