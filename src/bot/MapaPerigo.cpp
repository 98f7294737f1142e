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

MapaPerigo::MapaPerigo(const Grade& grade) : MapaPerigo(grade, {}, 0) {}

MapaPerigo::MapaPerigo(const Grade& grade, const std::vector<int>& custos, int precoMaximo)
    : grade_(grade), w_(grade.tamanhoX()), h_(grade.tamanhoY()), custo_(custos), precoMaximo_(precoMaximo),
      bordaFechada_(bordaFechada(grade)) {
    custo_.resize(size_t(w_ * h_), 0);
}

int MapaPerigo::custo(Celula c) const { return dentro(c) ? custo_[indice(c)] : kProibida; }

void MapaPerigo::proibir(Celula c) {
    retrato_.reset();
    if (dentro(c)) custo_[indice(c)] = kProibida;
}

void MapaPerigo::marcarVisao(Celula de, Direcoes olhar, int alcance, int preco) {
    // A free look (a monster the blow fells) prices nothing: no ray to walk.
    if (preco == 0) return;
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

// The search's queue: cells by price, and among equal prices by push, the earlier
// first. A binary heap does it for any prices.
class FilaHeap {
public:
    void comecar() {
        nos_.clear();
        ordem_ = 0;
    }
    void por(int d, int indice) {
        nos_.push_back({(uint64_t(uint32_t(d)) << 32) | ordem_++, indice});
        std::push_heap(nos_.begin(), nos_.end(), std::greater<No>());
    }
    bool tirar(int& d, int& indice) {
        if (nos_.empty()) return false;
        std::pop_heap(nos_.begin(), nos_.end(), std::greater<No>());
        d = int(nos_.back().chave >> 32);
        indice = nos_.back().indice;
        nos_.pop_back();
        return true;
    }

private:
    struct No {
        uint64_t chave;
        int indice;
        bool operator>(const No& o) const { return chave > o.chave; }
    };
    std::vector<No> nos_;
    uint64_t ordem_ = 0;
};

// The same order in constant time a cell while a step costs at most `largura` - 1: one
// first-in-first-out bucket per price, on a ring of `largura` (every waiting price
// lies between the current one and the current plus the dearest step).
class FilaBaldes {
public:
    // `largura` a power of two, so the ring's slot is a mask, not a division.
    void comecar(size_t largura) {
        if (baldes_.size() < largura) {
            baldes_.resize(largura);
            lidos_.resize(largura, 0);
        }
        mascara_ = largura - 1;
        atual_ = 0;
        esperando_ = 0;
    }
    void por(int d, int indice) {
        const size_t k = size_t(d) & mascara_;
        if (baldes_[k].empty()) tocados_.push_back(k);
        baldes_[k].push_back(indice);
        ++esperando_;
    }
    bool tirar(int& d, int& indice) {
        if (esperando_ == 0) return false;
        for (;;) {
            const size_t k = size_t(atual_) & mascara_;
            if (lidos_[k] < baldes_[k].size()) {
                indice = baldes_[k][lidos_[k]++];
                d = atual_;
                --esperando_;
                return true;
            }
            baldes_[k].clear();
            lidos_[k] = 0;
            ++atual_;
        }
    }
    void acabar() {
        for (size_t k : tocados_) {
            baldes_[k].clear();
            lidos_[k] = 0;
        }
        tocados_.clear();
    }

private:
    std::vector<std::vector<int>> baldes_;
    std::vector<size_t> lidos_;
    std::vector<size_t> tocados_;
    size_t mascara_ = 0;
    int atual_ = 0;
    size_t esperando_ = 0;
};
// Dearer steps than this go to the heap: a ring that wide would cost more to walk.
constexpr int kLarguraMaximaBaldes = 4096;

// What one search needs per cell, kept from one search to the next: a decision runs
// several, and each would otherwise allocate and clear its own.
struct Rascunho {
    // A cell's entry holds for this search only where its `visto` is the search's
    // `geracao`: a new search moves the number on instead of clearing the board. One
    // entry per cell, so a step reads one place.
    struct Alcance {
        int dist;
        int primeiro;
        uint32_t visto;
    };
    std::vector<Alcance> alcance;
    uint32_t geracao = 0;
    // Per cell: 1 a target, 2 blocked.
    std::vector<uint8_t> marca;
    // Per index, its y (index % h), for as many indices as it holds, made for the
    // board side ladoYs.
    std::vector<int> ys;
    int ladoYs = 0;
    FilaHeap heap;
    FilaBaldes baldes;
    // Cells the running search has taken from the queue.
    int tirados = 0;
    // The last costly searches, with the board and prices each was made on: a
    // decision often asks again what the last one asked, on a board where nothing
    // has moved a cell, and the same question there has the same answer.
    std::vector<MapaPerigo::Lembranca> lembrancas;
};
Rascunho& rascunho() {
    thread_local Rascunho r;
    return r;
}

} // namespace

// Every edge cell a wall or a door: a door is entered only as a target, which ends
// the search, so from a start inside no cell the search expands is on the edge and
// a step never leaves the board.
bool MapaPerigo::bordaFechada(const Grade& g) {
    const int w = g.tamanhoX(), h = g.tamanhoY();
    auto fechada = [&](int x, int y) {
        const int c = g.codigo(x, y);
        return c == PAREDE || c == PORTA;
    };
    for (int x = 0; x < w; ++x)
        if (!fechada(x, 0) || !fechada(x, h - 1)) return false;
    for (int y = 0; y < h; ++y)
        if (!fechada(0, y) || !fechada(w - 1, y)) return false;
    return true;
}

namespace {
// The search over indices (x * h + y) of a w x h board. Plain pointers: the
// compiler cannot tell the buffers from one another through the vectors.
template <bool kFechada, class Fila>
std::optional<Direcoes> buscar(Fila& fila, Rascunho& r, const Grade& grade, const std::vector<int>& custos, int w,
                               int h, int inicio, int limite, int teto) {
    Rascunho::Alcance* const alcance = r.alcance.data();
    const uint32_t g = r.geracao;
    const uint8_t* const marca = r.marca.data();
    const int32_t* const codigos = grade.celulas().data();
    const int* const custo = custos.data();
    const int* const ys = r.ys.data();
    const int n = w * h;
    // Each direction's step as a move of the index (x by h, y by 1) and of y.
    int deslocamento[4], dys[4];
    for (size_t k = 0; k < 4; ++k) {
        const Celula passo = passoDirecao(kTodasDirecoes[k]);
        dys[k] = int(passo.y);
        deslocamento[k] = int(passo.x) * h + dys[k];
    }
    alcance[inicio] = {0, -1, g};
    fila.por(0, inicio);
    int d, c;
    while (fila.tirar(d, c)) {
        ++r.tirados;
        if (d != alcance[c].dist) continue;
        const uint8_t m = marca[c];
        const bool saida = c == inicio;
        if (!saida && (m & 1)) return static_cast<Direcoes>(alcance[c].primeiro);
        // A character is a target or a wall, never a way through.
        if (!saida && (m & 2)) continue;
        const int cy = kFechada ? 0 : ys[c];
        const int primeiroC = alcance[c].primeiro;
        for (size_t k = 0; k < 4; ++k) {
            // The ends are tested on the index and on y.
            const int p = c + deslocamento[k];
            if constexpr (!kFechada) {
                const int dy = dys[k];
                if (p < 0 || p >= n || cy + dy < 0 || cy + dy >= h) continue;
            }
            const int codigo = codigos[p];
            const bool alvo = marca[p] & 1;
            if (codigo == PAREDE || (codigo == PORTA && !alvo)) continue;
            const int extra = custo[p];
            if ((extra == MapaPerigo::kProibida || extra > limite) && !alvo) continue;
            const int nd = d + 1 + std::max(extra, 0);
            Rascunho::Alcance& a = alcance[p];
            if (nd > teto || (a.visto == g && a.dist <= nd)) continue;
            a = {nd, saida ? int(kTodasDirecoes[k]) : primeiroC, g};
            fila.por(nd, p);
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<Direcoes> MapaPerigo::primeiroPasso(Celula de, const std::vector<Celula>& alvos,
                                                  const std::vector<Celula>& bloqueadas, int limite, int teto) const {
    if (alvos.empty() || !dentro(de)) return std::nullopt;
    // From a whole cell every cell reached is whole, so the search runs over indices;
    // from anywhere else it compares cells as they are.
    if (!inteira(de)) return primeiroPassoCelulas(de, alvos, bloqueadas, limite, teto);
    Rascunho& r = rascunho();
    for (const Lembranca& l : r.lembrancas)
        if (l.de == de && l.limite == limite && l.teto == teto && l.alvos == alvos && l.bloqueadas == bloqueadas &&
            mesmoRetrato(l.retrato))
            return l.passo;
    const size_t n = custo_.size();
    if (r.alcance.size() < n) {
        r.alcance.assign(n, {0, 0, 0});
        r.marca.assign(n, 0);
        r.geracao = 0;
    }
    if (++r.geracao == 0) {
        for (auto& a : r.alcance) a.visto = 0;
        r.geracao = 1;
    }
    if (r.ys.size() < n || r.ladoYs != h_) {
        r.ys.resize(n);
        for (size_t i = 0; i < n; ++i) r.ys[i] = int(i % size_t(h_));
        r.ladoYs = h_;
    }
    // Only a whole cell on the board can equal a cell the search reaches.
    auto marcar = [&](const std::vector<Celula>& v, uint8_t bit) {
        for (Celula c : v)
            if (dentro(c) && inteira(c)) r.marca[indice(c)] |= bit;
    };
    marcar(alvos, 1);
    marcar(bloqueadas, 2);
    const int inicio = int(indice(de));
    const int x0 = int(de.x), y0 = int(de.y);
    const bool fechada = bordaFechada_ && x0 > 0 && y0 > 0 && x0 < w_ - 1 && y0 < h_ - 1;
    std::optional<Direcoes> achado;
    r.tirados = 0;
    // A step costs 1 plus its cell's price, at most 1 + precoMaximo_.
    if (precoMaximo_ + 2 <= kLarguraMaximaBaldes) {
        size_t largura = 1;
        while (largura < size_t(precoMaximo_ + 2)) largura *= 2;
        r.baldes.comecar(largura);
        achado = fechada ? buscar<true>(r.baldes, r, grade_, custo_, w_, h_, inicio, limite, teto)
                         : buscar<false>(r.baldes, r, grade_, custo_, w_, h_, inicio, limite, teto);
        r.baldes.acabar();
    } else {
        r.heap.comecar();
        achado = fechada ? buscar<true>(r.heap, r, grade_, custo_, w_, h_, inicio, limite, teto)
                         : buscar<false>(r.heap, r, grade_, custo_, w_, h_, inicio, limite, teto);
    }
    for (const auto* v : {&alvos, &bloqueadas})
        for (Celula c : *v)
            if (dentro(c) && inteira(c)) r.marca[indice(c)] = 0;
    if (r.tirados >= kBuscaCara) {
        if (r.lembrancas.size() >= kLembrancas) r.lembrancas.erase(r.lembrancas.begin());
        r.lembrancas.push_back({retrato(), de, alvos, bloqueadas, limite, teto, achado});
    }
    return achado;
}

bool MapaPerigo::mesmoRetrato(const std::shared_ptr<const Retrato>& outro) const {
    if (retrato_ == outro) return true;
    if (outro->w != w_ || outro->h != h_ || outro->custos != custo_ || outro->codigos != grade_.celulas()) return false;
    retrato_ = outro;
    return true;
}

std::shared_ptr<const MapaPerigo::Retrato> MapaPerigo::retrato() const {
    if (!retrato_) retrato_ = std::make_shared<const Retrato>(Retrato{w_, h_, custo_, grade_.celulas()});
    return retrato_;
}

std::optional<Direcoes> MapaPerigo::primeiroPassoCelulas(Celula de, const std::vector<Celula>& alvos,
                                                         const std::vector<Celula>& bloqueadas, int limite,
                                                         int teto) const {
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
