#include "bot/DecisaoLuta.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"
#include "stage/Grade.h"
#include <cmath>

namespace bot {

namespace {
int distancia(Celula a, Celula b) { return int(std::abs(a.x - b.x) + std::abs(a.y - b.y)); }
// Steps away a hunter is waited for.
constexpr int kEspera = 3;
} // namespace

std::optional<Direcoes> DecisaoLuta::golpe(const Leitura& l, const VistaTabuleiro& vista, bool semCaminho) {
    for (Direcoes d : kTodasDirecoes) {
        const auto e = vista.personagemEm(l.aqui + passoDirecao(d));
        if (!e) continue;
        const std::string_view tipo = e->tipo;
        bool golpe;
        if (tipo == "Ovo") golpe = semCaminho;
        else if (tipo == "DummyTutorial") golpe = true; // there to be fought
        else if (tipo == "Bau" || tipo == "BauBoss") golpe = e->temChave || !l.cacadorPerto || semCaminho;
        else if (tipo == "Cofre") golpe = l.moedas > 0 || semCaminho;
        // A blow that does not fell it only draws the answer: walk away instead and
        // come back charged. A charged blow may open a fight, not answer a swing.
        else golpe = (l.podeAbrirLuta && !e->atacando && (!l.fraco || e->temChave)) || e->vida <= l.dano || semCaminho;
        if (golpe) return d;
    }
    return std::nullopt;
}

std::optional<Direcoes> DecisaoLuta::espera(const Leitura& l, const MapaPerigo& mapa) {
    const Celula adiante = l.aqui + passoDirecao(l.heroi.direcao);
    if (l.heroi.velocidade != 0 || l.heroi.esperandoAtacar || !l.grade.ehParede(int(adiante.x), int(adiante.y)) ||
        mapa.custo(l.aqui) >= kPrecoFogo)
        return std::nullopt;
    for (const auto& m : l.monstros)
        if (Leitura::luta(m) && m.cacando && m.vida <= l.dano && distancia(m.celula, l.aqui) <= kEspera)
            return l.heroi.direcao; // the way it faces: into the wall, so it stays
    return std::nullopt;
}

void DecisaoLuta::carregar(const Leitura& l, const MapaPerigo& mapa, Plano& plano) {
    if (!l.chavesEmMonstros.empty()) {
        if (patrulha_ == l.aqui || patrulha_ == kNenhuma) patrulha_ = mapa.maisLonge(l.aqui, l.bloqueadas);
        plano.depois({patrulha_}, kPrecoVisao);
    }
    plano.depois(l.chavesEmMonstros, kLivre);
}

} // namespace bot
