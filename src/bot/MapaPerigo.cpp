#include "bot/MapaPerigo.h"
#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>

namespace bot {

namespace {
Direcoes oposta(Direcoes d) {
    switch (d) {
    case CIMA: return BAIXO;
    case BAIXO: return CIMA;
    case ESQUERDA: return DIREITA;
    default: return ESQUERDA;
    }
}
} // namespace

MapaPerigo::MapaPerigo(const Grade& grade)
    : grade_(grade), w_(grade.tamanhoX()), h_(grade.tamanhoY()), custo_(size_t(w_ * h_), 0) {}

bool MapaPerigo::dentro(Celula c) const { return grade_.dentro(int(c.x), int(c.y)); }

int MapaPerigo::custo(Celula c) const { return dentro(c) ? custo_[indice(c)] : kProibida; }

void MapaPerigo::somar(Celula c, int preco) {
    if (!dentro(c)) return;
    int& v = custo_[indice(c)];
    if (v != kProibida) v += preco;
}

void MapaPerigo::proibir(Celula c) {
    if (dentro(c)) custo_[indice(c)] = kProibida;
}

void MapaPerigo::marcarVisao(Celula de, Direcoes olhar, int alcance, int preco) {
    for (Direcoes d : kTodasDirecoes) {
        if (d == oposta(olhar)) continue;
        Celula c = de;
        for (int i = 1; i <= alcance; ++i) {
            c = c + passoDirecao(d);
            if (grade_.ehParede(int(c.x), int(c.y))) break;
            somar(c, preco);
        }
    }
}

void MapaPerigo::marcarCruz(Celula centro, int braco, int preco) {
    somar(centro, preco);
    for (Direcoes d : kTodasDirecoes) {
        Celula c = centro;
        for (int i = 1; i <= braco; ++i) {
            c = c + passoDirecao(d);
            if (grade_.ehParede(int(c.x), int(c.y))) break;
            somar(c, preco);
        }
    }
}

Celula MapaPerigo::maisLonge(Celula de, const std::vector<Celula>& bloqueadas) const {
    if (!dentro(de)) return de;
    std::vector<int> dist(custo_.size(), -1);
    std::vector<Celula> fila{de};
    dist[indice(de)] = 0;
    Celula melhor = de;
    for (size_t i = 0; i < fila.size(); ++i) {
        const Celula c = fila[i];
        if (dist[indice(c)] > dist[indice(melhor)]) melhor = c;
        for (Direcoes d : kTodasDirecoes) {
            const Celula p = c + passoDirecao(d);
            if (!dentro(p) || dist[indice(p)] != -1 || grade_(int(p.x), int(p.y)) != CHAO || custo_[indice(p)] != 0 ||
                std::find(bloqueadas.begin(), bloqueadas.end(), p) != bloqueadas.end())
                continue;
            dist[indice(p)] = dist[indice(c)] + 1;
            fila.push_back(p);
        }
    }
    return melhor;
}

std::optional<Direcoes> MapaPerigo::primeiroPasso(Celula de, const std::vector<Celula>& alvos,
                                                  const std::vector<Celula>& bloqueadas, int limite, int teto) const {
    if (alvos.empty() || !dentro(de)) return std::nullopt;
    auto contem = [](const std::vector<Celula>& v, Celula c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    const size_t n = custo_.size();
    std::vector<int> dist(n, -1), primeiro(n, -1);
    // Ties go to the earlier push, so the same board always gives the same plan.
    using No = std::tuple<int, long, Celula>;
    auto maior = [](const No& a, const No& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) > std::get<1>(b);
    };
    std::priority_queue<No, std::vector<No>, decltype(maior)> fila(maior);
    long ordem = 0;
    dist[indice(de)] = 0;
    fila.push({0, ordem++, de});
    while (!fila.empty()) {
        auto [d, o, c] = fila.top();
        fila.pop();
        (void)o;
        if (d != dist[indice(c)]) continue;
        if (c != de && contem(alvos, c)) return static_cast<Direcoes>(primeiro[indice(c)]);
        // A character is a target or a wall, never a way through.
        if (c != de && contem(bloqueadas, c)) continue;
        for (Direcoes dir : kTodasDirecoes) {
            const Celula p = c + passoDirecao(dir);
            if (!dentro(p)) continue;
            const int codigo = grade_(int(p.x), int(p.y));
            const bool alvo = contem(alvos, p);
            if (codigo == PAREDE || (codigo == PORTA && !alvo)) continue;
            const int extra = custo_[indice(p)];
            if ((extra == kProibida || extra > limite) && !alvo) continue;
            const int nd = d + 1 + std::max(extra, 0);
            if (nd > teto || (dist[indice(p)] != -1 && dist[indice(p)] <= nd)) continue;
            dist[indice(p)] = nd;
            primeiro[indice(p)] = c == de ? int(dir) : primeiro[indice(c)];
            fila.push({nd, ordem++, p});
        }
    }
    return std::nullopt;
}

} // namespace bot
