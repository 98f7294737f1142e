#include "bot/Leitura.h"
#include "bot/Precos.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Grade.h"
#include <algorithm>
#include <cmath>
#include <string_view>

namespace bot {

namespace {
bool armadilha(int codigo) { return codigo == ESPINHO || codigo == TEIA || codigo == PAREDE_FALSA; }
int distancia(Celula a, Celula b) { return int(std::abs(a.x - b.x) + std::abs(a.y - b.y)); }

// A hunter this near makes a chest a bad place to stand.
constexpr int kPertoDemais = 4;
// Adrenaline lost between the order to strike and the blow landing.
constexpr float kQuedaNoGolpe = 2.0f;
// Game seconds without anything moving the stage on before a weak hero fights a key
// carrier at any bar.
constexpr double kSegundosAteOusar = 45;
} // namespace

bool Leitura::luta(const Personagem& m) {
    return m.tipo != "Bau" && m.tipo != "BauBoss" && m.tipo != "Cofre" && m.tipo != "Ovo";
}

Leitura Leitura::ler(const VistaTabuleiro& vista, double parado) {
    Leitura l(vista.grade());
    l.aqui = vista.celulaHeroi();
    l.heroi = vista.heroi();
    l.parado = parado;
    auto& dados = DadosPartida::Instance();
    // The bar when the blow lands: the stance drains it during the swing.
    l.dano = dados.ataquePlayer + Player::barraDoNivel(l.heroi.adrenalina - kQuedaNoGolpe);
    const int hpMax = std::max(1, dados.hpPlayer);
    l.fraco = l.heroi.hp <= 1 || l.heroi.hp * 2 <= hpMax;
    l.ferido = l.heroi.hp < hpMax;
    // A charged blow is worth trading even when it does not fell: it is followed by
    // a retreat to charge again.
    const bool carregado = l.dano > dados.ataquePlayer;
    // A dormant golem waits on a wall cell.
    l.monstros = vista.personagens();
    std::erase_if(l.monstros, [](const Personagem& p) { return p.naParede; });
    const auto itens = vista.itens();
    bool haErva = false;
    for (const auto& item : itens)
        if (item.existe && item.tag == "Herb") haErva = true;
    // Weak with no herb to be had, the laps that charge the blow end once the bar is
    // as full as it gets (or after a long wait): the key carrier is fought, or the
    // hero would run laps till the end of time.
    const bool noTeto = Player::barraDoNivel(dados.adrenalinaMaxima - kQuedaNoGolpe) <=
                        Player::barraDoNivel(l.heroi.adrenalina - kQuedaNoGolpe);
    l.ousar = l.fraco && !haErva && ((carregado && noTeto) || parado > kSegundosAteOusar);
    l.podeAbrirLuta = carregado ? (!l.fraco || l.ousar) : l.ousar;
    for (const auto& m : l.monstros)
        if (luta(m) && m.cacando && distancia(m.celula, l.aqui) <= kPertoDemais) l.cacadorPerto = true;

    l.moedas = vista.moedas();
    l.quantidadeChave = vista.quantidadeChave();
    l.todasChaves = l.quantidadeChave > 0 && vista.chavesColetadas() >= l.quantidadeChave;
    l.porta = vista.porta();
    l.arena = vista.ehArena();
    l.bloqueadas = vista.ocupadas();

    for (const auto& item : itens) {
        if (item.existe && item.tag == "Herb") {
            if (l.ferido) l.ervas.push_back(item.celula);
        } else if (item.existe && item.tag == "Key") {
            l.chaves.push_back(item.celula);
        } else {
            l.moedasNoChao.push_back(item.celula);
        }
    }
    for (const auto& m : l.monstros) {
        l.todos.push_back(m.celula);
        if (m.tipo == "Cofre") {
            if (l.moedas > 0) l.cofre.push_back(m.celula);
        } else if (!luta(m)) {
            // A chest holding a key is wanted like a key; otherwise only while nothing hunts near.
            if (m.tipo != "Ovo" && m.temChave) l.chaves.push_back(m.celula);
            else if (m.tipo != "Ovo" && !l.cacadorPerto) l.baus.push_back(m.celula);
        } else if (m.tipo == "DummyTutorial") {
            l.vencendo.push_back(m.celula);
        } else if (m.temChave) {
            l.chavesEmMonstros.push_back(m.celula);
            if (l.podeAbrirLuta || m.vida <= l.dano) l.vencendo.push_back(m.celula);
        }
    }
    return l;
}

namespace {
// The traps' prices, laid once per board: a decision is taken most frames, and the
// grid changes only when a trap or a false wall does. Kept with the grid they were
// read from and compared whole, which is cheaper than reading it cell by cell.
struct PrecosArmadilhas {
    std::vector<int32_t> codigos;
    int altura = -1;
    bool fraco = false;
    std::vector<int> custos;
    int maximo = 0;
};

const PrecosArmadilhas& precosArmadilhas(const Grade& g, bool fraco) {
    thread_local PrecosArmadilhas p;
    const std::vector<int32_t>& codigos = g.celulas();
    if (p.altura == g.tamanhoY() && p.fraco == fraco && p.codigos == codigos) return p;
    p.codigos = codigos;
    p.altura = g.tamanhoY();
    p.fraco = fraco;
    p.custos.assign(codigos.size(), 0);
    p.maximo = 0;
    // The grid in its own order (x * height + y), the cells read once each.
    for (size_t i = 0; i < codigos.size(); ++i)
        if (const int32_t codigo = codigos[i]; armadilha(codigo)) {
            const int preco = codigo == ESPINHO ? kPrecoEspinho : codigo == TEIA ? kPrecoTeia : kPrecoParedeFalsa;
            p.custos[i] = fraco ? kPrecoArmadilhaFraco : preco;
            p.maximo = std::max(p.maximo, p.custos[i]);
        }
    return p;
}
} // namespace

MapaPerigo Leitura::perigo(const VistaTabuleiro& vista) const {
    const Grade& g = grade;
    const PrecosArmadilhas& armadilhas = precosArmadilhas(g, fraco);
    MapaPerigo mapa(g, armadilhas.custos, armadilhas.maximo);
    for (const auto& m : monstros) {
        if (!luta(m)) continue;
        const bool vence = m.vida <= dano;
        mapa.marcarVisao(m.celula, m.direcao, m.campoVisao, fraco ? kPrecoVisaoFraco : (vence ? 0 : kPrecoVisao));
        // One the blow fells prices nothing around it either.
        if (const int alcance = fraco ? kPrecoAlcanceFraco : (vence ? 0 : kPrecoAlcance); alcance != 0)
            for (Direcoes d : kTodasDirecoes) mapa.somar(m.celula + passoDirecao(d), alcance);
    }
    for (const auto& b : vista.bombas()) mapa.marcarCruz(b.celula, b.forca, kPrecoFogo);
    for (const Celula& x : vista.explosoes()) mapa.somar(x, kPrecoFogo);
    for (const Celula& a : vista.acidos()) mapa.somar(a, kPrecoFogo);
    return mapa;
}

} // namespace bot
