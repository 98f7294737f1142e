#include "bot/MapaPerigo.h"
#include <gtest/gtest.h>
#include <random>
#include <string>

using bot::MapaPerigo;

namespace {
// Rows from the top (highest y) down: '#' wall, '.' floor, 'D' door.
Grade gradeDe(const std::vector<std::string>& linhas) {
    const int h = int(linhas.size()), w = int(linhas[0].size());
    Grade g(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = linhas[size_t(h - 1 - y)][size_t(x)];
            g(x, y) = c == '#' ? PAREDE : c == 'D' ? PORTA : CHAO;
        }
    return g;
}
Celula cel(int x, int y) { return Celula{float(x), float(y)}; }
} // namespace

TEST(MapaPerigo, SightRaysStopAtWallsAndLeaveOutTheBack) {
    const Grade g = gradeDe({
        "#######",
        "#.....#",
        "#.....#",
        "#.....#",
        "###.###",
        "#######",
    });
    MapaPerigo m(g);
    // Facing right from (3, 2): up, down and right are seen, left (behind) is not.
    m.marcarVisao(cel(3, 2), DIREITA, 2, 5);
    EXPECT_EQ(m.custo(cel(3, 3)), 5);
    EXPECT_EQ(m.custo(cel(3, 4)), 5);
    EXPECT_EQ(m.custo(cel(3, 1)), 5);
    EXPECT_EQ(m.custo(cel(3, 0)), 0) << "a wall ends the ray";
    EXPECT_EQ(m.custo(cel(4, 2)), 5);
    EXPECT_EQ(m.custo(cel(5, 2)), 5);
    EXPECT_EQ(m.custo(cel(2, 2)), 0) << "behind it";
    EXPECT_EQ(m.custo(cel(3, 2)), 0) << "its own cell";
    EXPECT_EQ(m.custo(cel(4, 3)), 0) << "off the straight lines";
}

TEST(MapaPerigo, CheapestWayGoesRoundPricedCellsWithinLimitAndCeiling) {
    // Two ways from (1, 1) to (5, 1): straight along the bottom (4 steps) or over
    // the top (8 steps).
    const Grade g = gradeDe({
        "#######",
        "#.....#",
        "#.###.#",
        "#.....#",
        "#######",
    });
    const Celula de = cel(1, 1), alvo = cel(5, 1);
    struct Case {
        const char* nome;
        int preco; // on (3, 1), the middle of the short way
        int limite;
        int teto;
        std::optional<Direcoes> passo;
    } cases[] = {
        {"nothing priced: the short way", 0, MapaPerigo::kSemLimite, MapaPerigo::kSemLimite, DIREITA},
        {"a small price is worth the short way", 2, MapaPerigo::kSemLimite, MapaPerigo::kSemLimite, DIREITA},
        {"a big price sends it round", 10, MapaPerigo::kSemLimite, MapaPerigo::kSemLimite, CIMA},
        {"over the limit the cell is shut", 2, 1, MapaPerigo::kSemLimite, CIMA},
        {"shut, and the way round over the ceiling", 2, 1, 6, std::nullopt},
    };
    for (const auto& c : cases) {
        MapaPerigo m(g);
        m.somar(cel(3, 1), c.preco);
        EXPECT_EQ(m.primeiroPasso(de, {alvo}, {}, c.limite, c.teto), c.passo) << c.nome;
    }
}

TEST(MapaPerigo, CharactersAndTheDoorAreTargetsNeverWaysThrough) {
    const Grade g = gradeDe({
        "#####",
        "#...#",
        "#.#.#",
        "#..D#",
        "#####",
    });
    MapaPerigo m(g);
    // A monster on (2, 1) blocks the bottom: to reach (3, 2) it goes over the top.
    EXPECT_EQ(m.primeiroPasso(cel(1, 1), {cel(3, 2)}, {cel(2, 1)}), CIMA);
    // The monster itself is reached as a target, by the step that strikes it.
    EXPECT_EQ(m.primeiroPasso(cel(1, 1), {cel(2, 1)}, {cel(2, 1)}), DIREITA);
    // The door closes the way unless it is the goal.
    EXPECT_EQ(m.primeiroPasso(cel(3, 2), {cel(3, 1)}, {}), BAIXO);
    EXPECT_EQ(m.primeiroPasso(cel(1, 2), {cel(3, 2)}, {cel(2, 1)}), CIMA);
}

TEST(MapaPerigo, BlastCrossIsPricedUpToWallsAndFarthestCellAvoidsIt) {
    const Grade g = gradeDe({
        "#######",
        "#.....#",
        "#.#.#.#",
        "#.....#",
        "#######",
    });
    MapaPerigo longo(g);
    // Arms of 5 run to the walls: the whole bottom row and the middle column.
    longo.marcarCruz(cel(3, 1), 5, 100);
    for (Celula c : {cel(3, 1), cel(1, 1), cel(5, 1), cel(3, 2), cel(3, 3)}) EXPECT_EQ(longo.custo(c), 100);
    EXPECT_EQ(longo.custo(cel(2, 3)), 0);
    EXPECT_EQ(longo.custo(cel(1, 2)), 0);

    MapaPerigo curto(g);
    curto.marcarCruz(cel(3, 1), 1, 100);
    EXPECT_EQ(curto.custo(cel(2, 1)), 100);
    EXPECT_EQ(curto.custo(cel(1, 1)), 0) << "beyond the arm";
    // The farthest unpriced cell from (1, 1) is (5, 1), seven steps round the top,
    // not the four along the burning bottom row.
    EXPECT_EQ(curto.maisLonge(cel(1, 1), {}), cel(5, 1));
    // With (5, 2) taken by a character, (5, 3) is as far as it gets.
    EXPECT_EQ(curto.maisLonge(cel(1, 1), {cel(5, 2)}), cel(5, 3));
}

// The search over indices against the search over cells on random boards (half of them
// shut all round): walls, doors, prices (some dearer than a step the bucket queue takes) and shut cells,
// targets and characters anywhere (some off the board, some on half cells), with
// limits and ceilings, from every open cell.
TEST(MapaPerigo, SearchOverIndicesAgreesWithSearchOverCells) {
    std::mt19937 rng(7);
    auto dado = [&](int n) { return int(rng() % uint32_t(n)); };
    int passos = 0, nenhum = 0;
    for (int rodada = 0; rodada < 80; ++rodada) {
        const int w = 3 + dado(12), h = 3 + dado(12);
        Grade g(w, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                const int r = dado(10);
                g(x, y) = r < 3 ? PAREDE : r == 3 ? PORTA : CHAO;
            }
        // Every other board is shut all round by walls and doors, as a maze is: the
        // search there takes no step off the board.
        if (rodada % 2 == 1)
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) g(x, y) = dado(6) == 0 ? PORTA : PAREDE;
        MapaPerigo m(g);
        for (int k = 0; k < w * h / 3; ++k) {
            const Celula c = cel(dado(w), dado(h));
            if (dado(4) == 0) m.proibir(c);
            // Every fourth board has a few dear cells: steps too dear for the queue of
            // buckets, which the heap takes.
            else m.somar(c, rodada % 4 == 3 && dado(5) == 0 ? 3000 + dado(3000) : dado(12));
        }
        auto celulas = [&](int n) {
            std::vector<Celula> v;
            for (int k = 0; k < n; ++k) {
                const int r = dado(10);
                if (r == 0) v.push_back(Celula{float(dado(w)) + 0.5f, float(dado(h))});
                else if (r == 1) v.push_back(cel(-1, dado(h)));
                else v.push_back(cel(dado(w), dado(h)));
            }
            return v;
        };
        const std::vector<Celula> alvos = celulas(1 + dado(6)), bloqueadas = celulas(dado(10));
        const int limite = dado(3) == 0 ? MapaPerigo::kSemLimite : dado(3) == 0 ? 7000 : dado(12);
        const int teto = dado(3) == 0 ? MapaPerigo::kSemLimite : dado(3) == 0 ? 20000 : 2 + dado(30);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                const auto rapido = m.primeiroPasso(cel(x, y), alvos, bloqueadas, limite, teto);
                ASSERT_EQ(rapido, m.primeiroPassoCelulas(cel(x, y), alvos, bloqueadas, limite, teto))
                    << "round " << rodada << " from (" << x << ", " << y << ")";
                rapido ? ++passos : ++nenhum;
            }
    }
    // Both outcomes came up often enough to mean something.
    EXPECT_GT(passos, 500);
    EXPECT_GT(nenhum, 500);
}

// A costly search is kept for the next decisions. The same question must get a fresh
// answer once a price or a cell of the board changed, whether on the map that asked it
// or on a new one, and the kept answer once everything is as it was.
TEST(MapaPerigo, AKeptSearchAnswersOnlyTheSameBoardAndPrices) {
    Grade g = gradeDe({
        "####################",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "#..................#",
        "####################",
    });
    const Celula de = cel(1, 3);
    const std::vector<Celula> alvos{cel(18, 3)}, ninguem;
    auto conferir = [&](const MapaPerigo& m, const char* caso) {
        const auto passo = m.primeiroPasso(de, alvos, ninguem, 5);
        EXPECT_EQ(passo, m.primeiroPassoCelulas(de, alvos, ninguem, 5)) << caso;
        return passo;
    };
    MapaPerigo livre(g);
    EXPECT_EQ(conferir(livre, "open"), DIREITA);
    // The same map asked again, then a new one equal to it: the kept answer.
    EXPECT_EQ(conferir(livre, "asked again"), DIREITA);
    MapaPerigo igual(g);
    EXPECT_EQ(conferir(igual, "an equal new map"), DIREITA);
    // Prices on the map that asked: its cell ahead costs too much.
    livre.somar(cel(2, 3), 9);
    EXPECT_NE(conferir(livre, "priced after asking"), DIREITA);
    MapaPerigo fechado(g);
    fechado.proibir(cel(2, 3));
    EXPECT_NE(conferir(fechado, "a new map with the cell shut"), DIREITA);
    // The board itself: a wall ahead, read by a new map.
    g(2, 3) = PAREDE;
    MapaPerigo murado(g);
    EXPECT_NE(conferir(murado, "a wall ahead"), DIREITA);
    g(2, 3) = CHAO;
    MapaPerigo deNovo(g);
    EXPECT_EQ(conferir(deNovo, "as it was"), DIREITA);
}
