#pragma once
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace bot {

// The autoplayer's view of where it hurts to walk: a price per cell on top of the
// step itself (a monster's line of sight, the cells beside it, traps) and cells it
// must not enter at all (a burning or primed blast, acid). Plans are cheapest-first
// over that price, so the bot takes a longer way round rather than a dangerous one.
class MapaPerigo {
public:
    static constexpr int kProibida = -1;

    explicit MapaPerigo(const Grade& grade);
    // Starting from prices already laid (one per cell, in the grid's order) whose
    // dearest is `precoMaximo`.
    MapaPerigo(const Grade& grade, const std::vector<int>& custos, int precoMaximo);

    int custo(Celula c) const; // kProibida, or the extra price of entering c
    // Inline: a decision prices hundreds of cells.
    void somar(Celula c, int preco) {
        if (!dentro(c)) return;
        retrato_.reset();
        int& v = custo_[indice(c)];
        if (v != kProibida) {
            v += preco;
            if (v > precoMaximo_) precoMaximo_ = v;
        }
    }
    void proibir(Celula c);

    // The cells a monster on `de` facing `olhar` sees: straight rays up to `alcance`
    // cells that stop at walls, leaving out the ray behind it.
    void marcarVisao(Celula de, Direcoes olhar, int alcance, int preco);
    // Prices a blast of `braco` cells per arm from `centro`, each arm ended by a wall.
    void marcarCruz(Celula centro, int braco, int preco);

    // The first step of the cheapest way from `de` to any cell of `alvos`; cells
    // in `bloqueadas` (characters) are entered only as a target, cells priced above
    // `limite` not at all, and ways dearer than `teto` are not taken.
    std::optional<Direcoes> primeiroPasso(Celula de, const std::vector<Celula>& alvos,
                                          const std::vector<Celula>& bloqueadas, int limite = kSemLimite,
                                          int teto = kSemLimite) const;
    static constexpr int kSemLimite = 1 << 28;

    // The board and prices a search was made on, and one costly search's question
    // and answer, kept for later maps that turn out the same.
    struct Retrato {
        int w, h;
        std::vector<int> custos;
        std::vector<int32_t> codigos;
    };
    struct Lembranca {
        std::shared_ptr<const Retrato> retrato;
        Celula de;
        std::vector<Celula> alvos, bloqueadas;
        int limite, teto;
        std::optional<Direcoes> passo;
    };
    // A search that takes this many cells from its queue is kept, at most
    // kLembrancas of them: a cheap one costs less than the comparison.
    static constexpr int kBuscaCara = 64;
    static constexpr size_t kLembrancas = 4;

    // The cell farthest from `de` in steps over unpriced open cells, `de` itself
    // when none is.
    Celula maisLonge(Celula de, const std::vector<Celula>& bloqueadas) const;

    // The same search over cells as they are: what a start off the whole cells
    // takes, and the reference the search over indices must agree with.
    std::optional<Direcoes> primeiroPassoCelulas(Celula de, const std::vector<Celula>& alvos,
                                                 const std::vector<Celula>& bloqueadas, int limite = kSemLimite,
                                                 int teto = kSemLimite) const;

private:
    bool dentro(Celula c) const { return grade_.dentro(int(c.x), int(c.y)); }
    size_t indice(Celula c) const { return size_t(int(c.x) * h_ + int(c.y)); }
    const Grade& grade_;
    int w_, h_;
    std::vector<int> custo_;
    // No cell's price is above this (a bound: it never comes down).
    int precoMaximo_ = 0;
    // The grid's edge shut all round, read when the map is made: a map serves one
    // decision, over which the grid stays as it is.
    static bool bordaFechada(const Grade& g);
    bool bordaFechada_ = false;
    // This map as a kept search saw it (the first equal one found, or a copy made to
    // keep one); dropped by any change of a price.
    bool mesmoRetrato(const std::shared_ptr<const Retrato>& outro) const;
    std::shared_ptr<const Retrato> retrato() const;
    mutable std::shared_ptr<const Retrato> retrato_;
};

} // namespace bot
