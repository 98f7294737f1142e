#include "app/RoboCobra.h"
#include "app/MapaPerigo.h"
#include "board/Labirinto.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "monsters/RastroAcido.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include <cmath>

namespace app {

namespace {
// Acid is walked through only when nothing else is left; the head's jaws and the
// spit's line cost a detour, not a wall.
constexpr int kPrecoAcido = 200;
constexpr int kPrecoMordida = 60;
constexpr int kPrecoCuspe = 40;
constexpr int kPrecoPertoCabeca = 12;
// Frames of a cycle without a cut; its last quarter is played boldly.
constexpr int kQuadrosTeimosia = 60 * 20;
// Frames without a cut before it breaks off, and how long it heads for each place.
constexpr int kQuadrosSemCorte = 60 * 12;
constexpr int kQuadrosDesvio = 60 * 3;

int distancia(Celula a, Celula b) { return int(std::abs(a.x - b.x) + std::abs(a.y - b.y)); }
} // namespace

bool RoboCobra::decidir(Labirinto& lab, Player& heroi) {
    engine::GameObject* o = lab.personagem(kPrimeiroMonstro);
    CabecaCobra* cabeca = o ? o->getComponent<CabecaCobra>() : nullptr;
    if (!cabeca || cabeca->retirado() || !cabeca->corpoCompleto || !lab.labirinto) return false;
    const CobraCompleta& cobra = *cabeca->corpoCompleto;
    const Grade& g = *lab.labirinto;
    const Celula aqui = lab.quadro().posicaoPersonagens()[kSlotHeroi];
    const Celula cab = cabeca->posicaoAtual;
    const int segmentos = cobra.segmentos();
    const bool vulneravel = segmentos <= 1;

    // What may be struck: the body but its tail, the head once it stands alone, eggs.
    std::vector<Celula> corte, ovos, cauda;
    for (int i = 0; i < segmentos; ++i) {
        const CorpoCobra* s = cobra.partesCorpo[size_t(i)].get();
        if (!s || s->retirado()) continue;
        if (s->cauda) cauda.push_back(s->posicaoAtual);
        // The segment before the tail first: farthest from the jaws.
        else if (i == segmentos - 2) corte.insert(corte.begin(), s->posicaoAtual);
        else corte.push_back(s->posicaoAtual);
    }
    for (size_t i = kPrimeiroMonstro; i < lab.quadro().posicaoPersonagens().size(); ++i) {
        const auto& ref = lab.quadro().personagensLabirinto()[i];
        if (!ref || lab.quadro().posicaoPersonagens()[i] == kCelulaRetirada) continue;
        if (auto* e = ref->getComponent<Enemy>(); e && std::string(e->tipo()) == "Ovo") ovos.push_back(lab.quadro().posicaoPersonagens()[i]);
    }

    // A blow beside the hero, when it is one to take. The registry's first character
    // on a cell is the one a blow lands on.
    for (Direcoes d : kTodasDirecoes) {
        const Celula n = aqui + passoDirecao(d);
        const int i = lab.checarQualPersonagem(n);
        if (i < kPrimeiroMonstro) continue;
        engine::GameObject* alvo = lab.personagem(i);
        if (!alvo) continue;
        bool golpe = false;
        if (auto* s = alvo->getComponent<CorpoCobra>()) golpe = !s->cauda;
        else if (alvo->getComponent<CabecaCobra>()) golpe = vulneravel;
        else if (auto* e = alvo->getComponent<Enemy>()) golpe = std::string(e->tipo()) == "Ovo";
        if (golpe) {
            heroi.mudarDirecao(d);
            return true;
        }
    }

    // A chase round a pillar goes on for ever: after a while without a cut, the
    // jaws' sides are risked too.
    const int marca = segmentos * 100 + cabeca->vida();
    semProgresso_ = marca == marcaAntes_ ? semProgresso_ + 1 : 0;
    marcaAntes_ = marca;
    const bool ousado = semProgresso_ % kQuadrosTeimosia > kQuadrosTeimosia * 3 / 4;

    MapaPerigo mapa(g);
    for (auto* a : lab.scene().findObjectsOfType<RastroAcido>())
        if (a->posicao != kCelulaRetirada) mapa.somar(a->posicao, kPrecoAcido);
    for (Direcoes d : kTodasDirecoes)
        if (d == cabeca->direcaoAtual || !ousado) mapa.somar(cab + passoDirecao(d), d == cabeca->direcaoAtual ? kPrecoMordida : kPrecoPertoCabeca);
    for (const Celula& c : cauda)
        for (Direcoes d : kTodasDirecoes) mapa.somar(c + passoDirecao(d), 0);
    // The spit's line: straight ahead of the head, up to its sight.
    if (cabeca->acidoPronto) {
        Celula c = cab;
        for (int b = 1; b <= cabeca->campoVisao; ++b) {
            c = c + passoDirecao(cabeca->direcaoAtual);
            if (g.ehParede(int(c.x), int(c.y))) break;
            mapa.somar(c, b == cabeca->distanciaCuspaAcido ? kPrecoCuspe * 2 : kPrecoCuspe);
        }
    }

    std::vector<Celula> bloqueadas;
    for (size_t i = kSlotPorta; i < lab.quadro().posicaoPersonagens().size(); ++i) bloqueadas.push_back(lab.quadro().posicaoPersonagens()[i]);

    std::vector<Celula> alvos = vulneravel ? std::vector<Celula>{cab} : corte;
    std::optional<Direcoes> passo;
    // Chasing the body round a pillar while the head chases the hero is a circle
    // that never ends: the tail always stands between the hero and what he may cut.
    // After a while without a cut it breaks off to places drawn at random, so the
    // snake follows in another shape and lays its body alongside the hero's way.
    if (semProgresso_ >= kQuadrosSemCorte) {
        if (--quadrosDesvio_ <= 0 || aqui == desvio_ || g.ehParede(int(desvio_.x), int(desvio_.y))) {
            auto& sorte = engine::Random::shared();
            desvio_ = Celula{float(sorte.range(1, g.tamanhoX() - 1)), float(sorte.range(1, g.tamanhoY() - 1))};
            quadrosDesvio_ = kQuadrosDesvio;
        }
        if (!g.ehParede(int(desvio_.x), int(desvio_.y))) passo = mapa.primeiroPasso(aqui, {desvio_}, bloqueadas, kPrecoAcido - 1);
    }
    // Hunted at close range with nothing to cut beside it: away to the corner
    // farthest from the head, until the hunt is given up.
    if (!passo && cabeca->cacando && !ousado && distancia(aqui, cab) <= 2) {
        Celula longe = aqui;
        int maior = -1;
        for (Celula c : {Celula{1, 1}, Celula{float(g.tamanhoX() - 2), 1}, Celula{1, float(g.tamanhoY() - 2)},
                         Celula{float(g.tamanhoX() - 2), float(g.tamanhoY() - 2)}})
            if (distancia(c, cab) > maior) {
                maior = distancia(c, cab);
                longe = c;
            }
        passo = mapa.primeiroPasso(aqui, {longe}, bloqueadas, kPrecoAcido - 1);
    }
    if (!passo) passo = mapa.primeiroPasso(aqui, alvos, bloqueadas, kPrecoAcido - 1);
    if (!passo) passo = mapa.primeiroPasso(aqui, ovos, bloqueadas, kPrecoAcido - 1);
    if (!passo) passo = mapa.primeiroPasso(aqui, {mapa.maisLonge(aqui, bloqueadas)}, bloqueadas);
    if (passo) heroi.mudarDirecao(*passo);
    return true;
}

} // namespace app
