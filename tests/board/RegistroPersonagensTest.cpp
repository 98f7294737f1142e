// The per-cell index of the registry against a walk over every entry, over long
// games of births, moves, deaths and returns.
#include "board/RegistroPersonagens.h"
#include "board/Labirinto.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// A cell on a small board most of the time, so entries pile up; now and then the
// odd values a world position can round to, or a cell far off.
Celula sortearCelula(std::mt19937& s) {
    switch (s() % 20) {
    case 0: return kCelulaRetirada;
    case 1: return {-0.0f, float(s() % 3)};
    case 2: return {NAN, 1};
    case 3: return {float(s() % 6) + 0.5f, 2};
    // Far cells: the grid of whole cells widens mid-game, and past its largest
    // side they stay in the map.
    case 4: return {float(s() % 700), float(s() % 40)};
    default: return {float(s() % 6), float(s() % 6)};
    }
}

void conferir(const RegistroPersonagens& r, std::mt19937& s, int passo) {
    std::vector<Celula> perguntas{kCelulaRetirada, {0, 0}, {-0.0f, 0}, {NAN, 1}, sortearCelula(s), sortearCelula(s)};
    if (!r.empty()) perguntas.push_back(r[s() % r.size()]);
    for (Celula c : perguntas)
        for (size_t desde : {size_t(0), size_t(1), size_t(2), size_t(s() % (r.size() + 3)), r.size(), r.size() + 1})
            ASSERT_EQ(r.primeira(desde, c), r.primeiraLinear(desde, c))
                << "step " << passo << ", " << r.size() << " entries, cell (" << c.x << ", " << c.y << ") from "
                << desde;
}

} // namespace

TEST(RegistroPersonagens, IndexAnswersLikeTheLinearScanOverLongGames) {
    for (unsigned semente : {1u, 7u, 2024u}) {
        SCOPED_TRACE(testing::Message() << "seed " << semente);
        std::mt19937 s(semente);
        RegistroPersonagens r;
        r.push_back({1, 1}); // the hero
        r.push_back({4, 4}); // the door
        for (int passo = 0; passo < 6000; ++passo) {
            const unsigned o = s() % 100;
            if (o < 15) {
                r.push_back(sortearCelula(s)); // a birth: eggs, hatchlings, spawns
            } else if (o < 25) {
                r.mover(s() % r.size(), kCelulaRetirada); // a death
            } else if (o < 27 && r.size() > 2) {
                // A restart of the board: the whole registry rewritten at once.
                r.assign({{1, 1}, {4, 4}, {2, 2}, {2, 2}});
            } else {
                r.mover(s() % r.size(), sortearCelula(s)); // a move, a return, a stay
            }
            conferir(r, s, passo);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(RegistroPersonagens, BoardQueriesFollowTheIndexThroughBoardWrites) {
    std::mt19937 s(99);
    Labirinto lab;
    lab.quadro().registrar({1, 1}, {});
    lab.quadro().registrar({4, 4}, {});
    for (int passo = 0; passo < 3000; ++passo) {
        const unsigned o = s() % 10;
        if (o < 2) lab.quadro().registrar(sortearCelula(s), {});
        else
            lab.tabuleiro().atualizarPosicao(sortearCelula(s),
                                             int(s() % (lab.quadro().posicaoPersonagens().size() + 2)) - 1);
        const Celula c = sortearCelula(s);
        const int id = int(s() % (lab.quadro().posicaoPersonagens().size() + 2)) - 1;
        const auto& r = lab.quadro().posicaoPersonagens();
        const int primeira = r.primeiraLinear(0, c);
        ASSERT_EQ(lab.checarQualPersonagem(c), primeira) << "step " << passo;
        ASSERT_EQ(lab.tabuleiro().checarExisteMonstro(c), r.primeiraLinear(1, c) != -1) << "step " << passo;
        const int outro = primeira != id ? primeira : r.primeiraLinear(size_t(id) + 1, c);
        ASSERT_EQ(lab.checarQualPersonagem(c, id), outro) << "step " << passo << " asking as " << id;
    }
}
