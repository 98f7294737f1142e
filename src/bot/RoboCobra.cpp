#include "bot/RoboCobra.h"
#include "bot/MapaPerigo.h"
#include "bot/VistaTabuleiro.h"
#include "engine/Random.h"
#include "stage/Grade.h"
#include <cmath>

namespace bot {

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

bool RoboCobra::decidir(const VistaTabuleiro& vista, std::optional<Direcoes>& escolha) {
    const auto cobra = vista.cobra();
    if (!cobra) return false;
    const Grade& g = vista.grade();
    const Celula aqui = vista.celulaHeroi();
    const Celula cab = cobra->cabeca;
    const int segmentos = int(cobra->corpo.size());
    const bool vulneravel = segmentos <= 1;

    // What may be struck: the body but its tail, the head once it stands alone, eggs.
    std::vector<Celula> corte, ovos, cauda;
    for (int i = 0; i < segmentos; ++i) {
        const VistaTabuleiro::Segmento& s = cobra->corpo[size_t(i)];
        if (!s.presente) continue;
        if (s.cauda) cauda.push_back(s.celula);
        // The segment before the tail first: farthest from the jaws.
        else if (i == segmentos - 2) corte.insert(corte.begin(), s.celula);
        else corte.push_back(s.celula);
    }
    for (const auto& p : vista.personagens())
        if (p.tipo == "Ovo") ovos.push_back(p.celula);

    // A blow beside the hero, when it is one to take. The registry's first character
    // on a cell is the one a blow lands on.
    using Parte = VistaTabuleiro::Personagem::Parte;
    for (Direcoes d : kTodasDirecoes) {
        const auto alvo = vista.personagemEm(aqui + passoDirecao(d));
        if (!alvo) continue;
        bool golpe = false;
        if (alvo->parte == Parte::kCorpo) golpe = true;
        else if (alvo->parte == Parte::kCauda) golpe = false;
        else if (alvo->parte == Parte::kCabeca) golpe = vulneravel;
        else golpe = alvo->tipo == "Ovo";
        if (golpe) {
            escolha = d;
            return true;
        }
    }

    // A chase round a pillar goes on for ever: after a while without a cut, the
    // jaws' sides are risked too.
    const int marca = segmentos * 100 + cobra->vida;
    semProgresso_ = marca == marcaAntes_ ? semProgresso_ + 1 : 0;
    marcaAntes_ = marca;
    const bool ousado = semProgresso_ % kQuadrosTeimosia > kQuadrosTeimosia * 3 / 4;

    MapaPerigo mapa(g);
    for (const Celula& a : vista.acidos()) mapa.somar(a, kPrecoAcido);
    for (Direcoes d : kTodasDirecoes)
        if (d == cobra->direcao || !ousado)
            mapa.somar(cab + passoDirecao(d), d == cobra->direcao ? kPrecoMordida : kPrecoPertoCabeca);
    for (const Celula& c : cauda)
        for (Direcoes d : kTodasDirecoes) mapa.somar(c + passoDirecao(d), 0);
    // The spit's line: straight ahead of the head, up to its sight.
    if (cobra->acidoPronto) {
        Celula c = cab;
        for (int b = 1; b <= cobra->campoVisao; ++b) {
            c = c + passoDirecao(cobra->direcao);
            if (g.ehParede(int(c.x), int(c.y))) break;
            mapa.somar(c, b == cobra->distanciaCuspe ? kPrecoCuspe * 2 : kPrecoCuspe);
        }
    }

    const std::vector<Celula> bloqueadas = vista.ocupadas();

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
        if (!g.ehParede(int(desvio_.x), int(desvio_.y)))
            passo = mapa.primeiroPasso(aqui, {desvio_}, bloqueadas, kPrecoAcido - 1);
    }
    // Hunted at close range with nothing to cut beside it: away to the corner
    // farthest from the head, until the hunt is given up.
    if (!passo && cobra->cacando && !ousado && distancia(aqui, cab) <= 2) {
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
    escolha = passo;
    return true;
}

} // namespace bot
