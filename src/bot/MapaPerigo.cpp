#include "bot/MapaPerigo.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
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

namespace {
bool inteira(Celula c) { return std::floor(c.x) == c.x && std::floor(c.y) == c.y; }

// What one search needs per cell, kept from one search to the next: a decision runs
// several, and each would otherwise allocate and clear its own.
struct Rascunho {
    std::vector<int> dist, primeiro;
    // Per cell: 1 a target, 2 blocked.
    std::vector<uint8_t> marca;
    // The queue's key orders by price, then by push: the earlier push wins a tie.
    struct No {
        uint64_t chave;
        int indice;
        bool operator>(const No& o) const { return chave > o.chave; }
    };
    std::vector<No> fila;
};
Rascunho& rascunho() {
    thread_local Rascunho r;
    return r;
}
} // namespace

std::optional<Direcoes> MapaPerigo::primeiroPasso(Celula de, const std::vector<Celula>& alvos,
                                                  const std::vector<Celula>& bloqueadas, int limite, int teto) const {
    if (alvos.empty() || !dentro(de)) return std::nullopt;
    // From a whole cell every cell reached is whole, so the search runs over indices;
    // from anywhere else it compares cells as they are.
    if (!inteira(de)) return primeiroPassoCelulas(de, alvos, bloqueadas, limite, teto);
    Rascunho& r = rascunho();
    const size_t n = custo_.size();
    if (r.dist.size() < n) {
        r.dist.resize(n);
        r.primeiro.resize(n);
        r.marca.assign(n, 0);
    }
    std::fill(r.dist.begin(), r.dist.begin() + std::ptrdiff_t(n), -1);
    // Only a whole cell on the board can equal a cell the search reaches.
    auto marcar = [&](const std::vector<Celula>& v, uint8_t bit) {
        for (Celula c : v)
            if (dentro(c) && inteira(c)) r.marca[indice(c)] |= bit;
    };
    marcar(alvos, 1);
    marcar(bloqueadas, 2);
    auto& fila = r.fila;
    fila.clear();
    const auto maior = std::greater<Rascunho::No>();
    uint64_t ordem = 0;
    const int inicio = int(indice(de));
    r.dist[size_t(inicio)] = 0;
    fila.push_back({ordem++, inicio});
    std::optional<Direcoes> achado;
    while (!fila.empty()) {
        std::pop_heap(fila.begin(), fila.end(), maior);
        const Rascunho::No no = fila.back();
        fila.pop_back();
        const int c = no.indice;
        const int d = int(no.chave >> 32);
        if (d != r.dist[size_t(c)]) continue;
        const uint8_t m = r.marca[size_t(c)];
        if (c != inicio && (m & 1)) {
            achado = static_cast<Direcoes>(r.primeiro[size_t(c)]);
            break;
        }
        // A character is a target or a wall, never a way through.
        if (c != inicio && (m & 2)) continue;
        const int cx = c / h_, cy = c % h_;
        for (Direcoes dir : kTodasDirecoes) {
            const Celula passo = passoDirecao(dir);
            const int px = cx + int(passo.x), py = cy + int(passo.y);
            if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
            const int p = px * h_ + py;
            const int codigo = grade_(px, py);
            const bool alvo = r.marca[size_t(p)] & 1;
            if (codigo == PAREDE || (codigo == PORTA && !alvo)) continue;
            const int extra = custo_[size_t(p)];
            if ((extra == kProibida || extra > limite) && !alvo) continue;
            const int nd = d + 1 + std::max(extra, 0);
            if (nd > teto || (r.dist[size_t(p)] != -1 && r.dist[size_t(p)] <= nd)) continue;
            r.dist[size_t(p)] = nd;
            r.primeiro[size_t(p)] = c == inicio ? int(dir) : r.primeiro[size_t(c)];
            fila.push_back({(uint64_t(uint32_t(nd)) << 32) | ordem++, p});
            std::push_heap(fila.begin(), fila.end(), maior);
        }
    }
    for (const auto* v : {&alvos, &bloqueadas})
        for (Celula c : *v)
            if (dentro(c) && inteira(c)) r.marca[indice(c)] = 0;
    return achado;
}

std::optional<Direcoes> MapaPerigo::primeiroPassoCelulas(Celula de, const std::vector<Celula>& alvos,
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
