/*
 * Tests the maze generator both step by step and as a whole, over many seeds. Early steps are
 * called directly on a grid to check columns, door and traps on their own, while gerarLabirinto is
 * run in full to check what a finished maze promises: closed borders, one door, capped traps, no
 * cut-off cells and only permitted dead ends. The helpers above the tests search and count cells
 * in a Grade without changing it. Random numbers come from a shared generator, so a test seeds it
 * before each maze it wants to repeat.
 */
#include <gtest/gtest.h>

#include <queue>
#include <utility>
#include <vector>

#include "ExemploEstagio.h"
#include "engine/ContentError.h"
#include "engine/Random.h"
#include "stage/GeradorLabirinto.h"
#include "stage/TiposMonstro.h"

namespace {

// Keeps the sample's other fields. Its monster and key counts may be too many for a small grid,
// which does not matter here because the stage is not run through validarEstagio.
Estagio estagioDeTamanho(int largura, int altura, int espinhos = 0, int teias = 0) {
    Estagio e = exemploEstagio();
    e.largura = largura;
    e.altura = altura;
    e.quantidadeEspinho = espinhos;
    e.quantidadeTeia = teias;
    return e;
}

// The first six steps, as gerarLabirinto runs them, without door or traps.
void gerarCorredores(GeradorLabirinto& g) {
    g.labirinto->preencher(CHAO);
    g.gerarColunas();
    g.removerBecosEPilares();
    g.abrirCantoInferiorDireito();
    g.abrirCantoSuperiorDireito();
    g.repararLinhasDasBordas();
    g.removerUltimosBecos();
}

int contar(const Grade& g, int codigo) {
    int n = 0;
    for (int v : g.celulas()) n += v == codigo;
    return n;
}

// Cells that are neither wall nor door, reachable from (1, 1) by four-way steps that
// never cross a wall or the door.
std::vector<std::pair<int, int>> inalcancaveis(const Grade& g) {
    std::vector<bool> visto(g.celulas().size(), false);
    // Numbers the cells column by column, so each (x, y) has its own flag in visto.
    auto id = [&](int x, int y) { return static_cast<std::size_t>(x * g.tamanhoY() + y); };
    // Traps can be walked over; the door counts as closed, so a region joined to the rest only
    // through the door is reported.
    auto passa = [&](int x, int y) { return g.dentro(x, y) && g(x, y) != PAREDE && g(x, y) != PORTA; };
    std::queue<std::pair<int, int>> fila;
    // If (1, 1) itself is blocked the queue stays empty and every open cell is returned.
    if (passa(1, 1)) {
        fila.push({1, 1});
        visto[id(1, 1)] = true;
    }
    while (!fila.empty()) {
        auto [x, y] = fila.front();
        fila.pop();
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (passa(nx, ny) && !visto[id(nx, ny)]) {
                // Marked when queued instead of when taken out, so that a cell reached from two
                // sides enters the queue once.
                visto[id(nx, ny)] = true;
                fila.push({nx, ny});
            }
        }
    }
    std::vector<std::pair<int, int>> fora;
    for (int x = 0; x < g.tamanhoX(); ++x)
        for (int y = 0; y < g.tamanhoY(); ++y)
            if (passa(x, y) && !visto[id(x, y)]) fora.push_back({x, y});
    return fora;
}

// Dead ends the finished maze may keep. The last pass walks columns 2 .. W - 2 from
// the bottom up and cuts every dead end open upwards (leftwards in the top interior
// row), so what survives it is only: a dead end that already opened that way, and a
// top-row cell cut open from its right-hand neighbour after its own column had been
// walked (it opens to the right). Column 1 is never walked. The door was still wall
// when the pass ran and traps lie on floor, so they count as such here. Returns the
// first dead end that breaks this, or (-1, -1).
std::pair<int, int> becoProibido(const Grade& g) {
    const int W = g.tamanhoX(), H = g.tamanhoY();
    auto fechada = [&](int x, int y) { return g(x, y) == PAREDE || g(x, y) == PORTA; };
    // Staying inside the border keeps the four neighbour reads within the grid.
    for (int x = 2; x <= W - 2; ++x)
        for (int y = 1; y <= H - 2; ++y) {
            if (fechada(x, y)) continue;
            const bool cima = !fechada(x, y + 1), baixo = !fechada(x, y - 1);
            const bool esquerda = !fechada(x - 1, y), direita = !fechada(x + 1, y);
            if (int(cima) + int(baixo) + int(esquerda) + int(direita) > 1) continue;
            // Below the top interior row, the single opening must be upwards; in that row, it must
            // be to a side. A cell at (4, 3) open only downwards is returned, and so is one with
            // no opening at all.
            const bool mantido = y < H - 2 ? cima : (esquerda || direita);
            if (!mantido) return {x, y};
        }
    return {-1, -1};
}

} // namespace

TEST(GeradorLabirinto, EvenSidesAreWidenedByOne) {
    struct Caso {
        int largura, altura, x, y;
    };
    // Odd sides stay as they are and each side is widened on its own: 7 x 8 gives 7 x 9. The upper
    // end is covered by 200, which becomes 201.
    const Caso casos[] = {{20, 14, 21, 15}, {21, 15, 21, 15}, {6, 7, 7, 7}, {7, 8, 7, 9}, {200, 200, 201, 201}};
    for (const auto& c : casos) {
        const Estagio e = estagioDeTamanho(c.largura, c.altura);
        GeradorLabirinto g(e);
        EXPECT_EQ(g.tamanhoX, c.x);
        EXPECT_EQ(g.tamanhoY, c.y);
        EXPECT_EQ(g.labirinto->tamanhoX(), c.x);
        EXPECT_EQ(g.labirinto->tamanhoY(), c.y);
        // A new generator starts with floor in every cell, before any step has run.
        EXPECT_EQ(contar(*g.labirinto, CHAO), c.x * c.y);
    }
    // One side is bad in each pair. 4 becomes 5, still below the smallest maze, and 202 becomes
    // 203, beyond the largest.
    for (auto [w, h] : {std::pair{5, 15}, {15, 4}, {202, 15}, {-8, 15}}) {
        const Estagio e = estagioDeTamanho(w, h);
        EXPECT_THROW(GeradorLabirinto{e}, engine::ContentError) << w << " x " << h;
    }
}

TEST(GeradorLabirinto, ColumnsAreCorridorsAndGappedWallsWithinBounds) {
    struct Caso {
        int altura, minimo, maximo;
    };
    // H / 4 .. H / 2 gaps per even interior column.
    const Caso casos[] = {{15, 3, 7}, {11, 2, 5}, {7, 1, 3}};
    for (const auto& c : casos) {
        const Estagio e = estagioDeTamanho(21, c.altura);
        for (int seed = 1; seed <= 200; ++seed) {
            engine::Random::shared().seed(seed);
            GeradorLabirinto g(e);
            g.gerarColunas();
            const Grade& m = *g.labirinto;
            const int W = g.tamanhoX, H = g.tamanhoY;
            for (int x = 0; x < W; ++x) {
                int abertas = 0;
                for (int y = 0; y < H; ++y) {
                    const bool borda = x == 0 || x == W - 1 || y == 0 || y == H - 1;
                    // Odd columns are solid corridors at this stage. Only even interior columns
                    // carry walls with gaps, so just those reach the counting below.
                    if (borda || x % 2 == 1) {
                        ASSERT_EQ(m(x, y), borda ? PAREDE : CHAO) << "seed " << seed << " " << x << "," << y;
                        continue;
                    }
                    if (m(x, y) == CHAO) {
                        ++abertas;
                        // Two gaps in a row would widen the opening. The border was handled above,
                        // so y - 1 is never negative.
                        ASSERT_NE(m(x, y - 1), CHAO) << "two gaps on top of each other, seed " << seed;
                    }
                }
                if (x % 2 == 0 && x != 0 && x != W - 1) {
                    ASSERT_GE(abertas, c.minimo) << "H " << H << " seed " << seed << " x " << x;
                    ASSERT_LE(abertas, c.maximo) << "H " << H << " seed " << seed << " x " << x;
                }
            }
        }
    }
}

TEST(GeradorLabirinto, TrapsFillEveryBlockWhenTheyOutnumberThem) {
    // 23 x 17: 4 x 3 blocks of 5 x 5; x = 20 .. 22 and y = 15 .. 16 belong to none.
    const Estagio e = estagioDeTamanho(23, 17, 12, 30);
    for (int seed = 1; seed <= 100; ++seed) {
        engine::Random::shared().seed(seed);
        GeradorLabirinto g(e);
        const Grade& m = *g.gerarLabirinto();
        int espinhos[4][3] = {}, teias[4][3] = {};
        for (int x = 0; x < m.tamanhoX(); ++x) {
            for (int y = 0; y < m.tamanhoY(); ++y) {
                if (m(x, y) != ESPINHO && m(x, y) != TEIA) continue;
                // These two checks also guard the arrays: x = 20 would index row 4 of espinhos,
                // which has rows 0 to 3.
                ASSERT_LT(x, 20) << "trap beyond the last block, seed " << seed;
                ASSERT_LT(y, 15) << "trap beyond the last block, seed " << seed;
                if (m(x, y) == ESPINHO) ++espinhos[x / 5][y / 5];
                else ++teias[x / 5][y / 5];
            }
        }
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 3; ++b) {
                ASSERT_EQ(espinhos[a][b], 1) << "seed " << seed << " block " << a << "," << b;
                ASSERT_EQ(teias[a][b], 1) << "seed " << seed << " block " << a << "," << b;
            }
    }
}

TEST(GeradorLabirinto, DoorIsCutIntoAWallWithTwoWallNeighbours) {
    for (auto [w, h] : {std::pair{7, 7}, {11, 11}, {21, 15}}) {
        const Estagio e = estagioDeTamanho(w, h);
        for (int seed = 1; seed <= 300; ++seed) {
            engine::Random::shared().seed(seed);
            GeradorLabirinto g(e);
            gerarCorredores(g);
            // A copy of the grid before the door is cut, since afterwards the cell no longer shows
            // that it was a wall.
            const Grade antes = *g.labirinto;
            // A false result is allowed, but only when no cell qualifies, and the grid must then
            // be unchanged so that generation can start over.
            if (!g.gerarPorta()) {
                // Nothing qualifies: the grid is left alone rather than drawn on for ever.
                EXPECT_EQ(g.contarCandidatosPorta(), 0);
                EXPECT_EQ(*g.labirinto, antes);
                continue;
            }
            const int x = static_cast<int>(g.posicaoPorta.x), y = static_cast<int>(g.posicaoPorta.y);
            ASSERT_EQ(antes(x, y), PAREDE) << "seed " << seed;
            ASSERT_GE(antes.paredesAoRedor(x, y), 2) << "seed " << seed;
            ASSERT_EQ((*g.labirinto)(x, y), PORTA);
            ASSERT_GE(x, 3);
            ASSERT_LE(x, g.tamanhoX - 3);
            ASSERT_GE(y, 3);
            ASSERT_LE(y, g.tamanhoY - 3);
        }
    }
}

TEST(GeradorLabirinto, AMazeWithNoPlaceForTheDoorIsGeneratedAgain) {
    // Find seeds whose first 7 x 7 maze has no qualifying wall cell; generation from
    // them must still end with a proper door.
    const Estagio e = estagioDeTamanho(7, 7, 1, 1);
    int achados = 0;
    for (int seed = 1; seed <= 200 && achados < 10; ++seed) {
        // The probe spends random numbers, so the seed is set again before the real run. That
        // makes gerarLabirinto meet the same unusable first maze and have to try again.
        engine::Random::shared().seed(seed);
        GeradorLabirinto sonda(e);
        gerarCorredores(sonda);
        if (sonda.contarCandidatosPorta() != 0) continue;
        ++achados;
        engine::Random::shared().seed(seed);
        GeradorLabirinto g(e);
        const Grade& m = *g.gerarLabirinto();
        EXPECT_EQ(contar(m, PORTA), 1) << "seed " << seed;
        EXPECT_EQ(m(int(g.posicaoPorta.x), int(g.posicaoPorta.y)), PORTA);
        EXPECT_EQ(contar(m, ESPINHO), 1);
        EXPECT_EQ(contar(m, TEIA), 1);
    }
    // Guards the test itself: if hardly any seed led to a doorless maze, the loop above would pass
    // without checking the retry.
    EXPECT_GE(achados, 5) << "expected some 7 x 7 mazes without a door cell";
}

TEST(GeradorLabirinto, EveryMazeHoldsItsInvariants) {
    struct Caso {
        int largura, altura, espinhos, teias;
    };
    const Caso casos[] = {{7, 7, 1, 1},    {11, 11, 2, 3}, {20, 14, 5, 3},
                          {13, 31, 4, 20}, {31, 9, 3, 3},  {41, 41, 15, 10}};
    for (const auto& c : casos) {
        const Estagio e = estagioDeTamanho(c.largura, c.altura, c.espinhos, c.teias);
        // Blocks are counted on the widened sides. For 20 x 14 the grid is 21 x 15 with 4 x 3 = 12
        // blocks, where the raw sides would give only 4 x 2 = 8.
        const int blocos = (GeradorLabirinto::ladoGerado(c.largura) / 5) * (GeradorLabirinto::ladoGerado(c.altura) / 5);
        for (int seed = 1; seed <= 500; ++seed) {
            engine::Random::shared().seed(seed);
            GeradorLabirinto g(e);
            const Grade& m = *g.gerarLabirinto();
            const int W = m.tamanhoX(), H = m.tamanhoY();
            SCOPED_TRACE(testing::Message() << W << " x " << H << " seed " << seed);
            ASSERT_EQ(W % 2, 1);
            ASSERT_EQ(H % 2, 1);
            for (int x = 0; x < W; ++x) ASSERT_TRUE(m(x, 0) == PAREDE && m(x, H - 1) == PAREDE);
            for (int y = 0; y < H; ++y) ASSERT_TRUE(m(0, y) == PAREDE && m(W - 1, y) == PAREDE);

            ASSERT_EQ(contar(m, PORTA), 1);
            const int px = static_cast<int>(g.posicaoPorta.x), py = static_cast<int>(g.posicaoPorta.y);
            ASSERT_EQ(m(px, py), PORTA);
            ASSERT_GE(m.paredesAoRedor(px, py), 2);

            ASSERT_EQ(contar(m, ESPINHO), std::min(c.espinhos, blocos));
            ASSERT_EQ(contar(m, TEIA), std::min(c.teias, blocos));
            // Within the corner block, traps must keep off the two columns and two rows nearest
            // the corner, which include the cell (1, 1) where the search starts.
            for (int x = 0; x < 5; ++x)
                for (int y = 0; y < 5; ++y)
                    if (x < 2 || y < 2) {
                        ASSERT_TRUE(m(x, y) != ESPINHO && m(x, y) != TEIA) << x << "," << y;
                    }

            ASSERT_EQ(m(1, 1), CHAO);
            const auto fora = inalcancaveis(m);
            // The streamed text is evaluated only when the assertion fails, so fora[0] is not read
            // while the list is empty.
            ASSERT_TRUE(fora.empty()) << "cell " << fora[0].first << "," << fora[0].second << " is cut off";
            const auto beco = becoProibido(m);
            ASSERT_EQ(beco, std::make_pair(-1, -1)) << "dead end left at " << beco.first << "," << beco.second;

            // Monster and key counts pass through generation unchanged; only the traps are cut to
            // the number of blocks.
            EXPECT_EQ(g.quantidades[indiceTipoMonstro("golem")], e.quantidades[indiceTipoMonstro("golem")]);
            EXPECT_EQ(g.quantidades[indiceTipoMonstro("ovoSpherid")], e.quantidades[indiceTipoMonstro("ovoSpherid")]);
            EXPECT_EQ(g.qntdChaveNoChao, e.qntdChavesChao);
            EXPECT_EQ(g.qntdChaveNoInimigo, e.qntdChavesInimigos);
            EXPECT_EQ(g.temBau, e.temBau);
            EXPECT_EQ(g.temCofre, e.temCofre);
        }
    }
}

TEST(GeradorLabirinto, SameSeedSameMaze) {
    const Estagio e = estagioDeTamanho(21, 15, 3, 2);
    engine::Random::shared().seed(77);
    GeradorLabirinto a(e);
    // Copies the grid so the comparison does not depend on the first generator's own storage.
    const Grade ga = *a.gerarLabirinto();
    engine::Random::shared().seed(77);
    GeradorLabirinto b(e);
    EXPECT_EQ(*b.gerarLabirinto(), ga);
    EXPECT_EQ(a.posicaoPorta, b.posicaoPorta);
}

TEST(GeradorLabirinto, TrapsAreRefusedRatherThanDrawnForEverWhenBlocksLackFloor) {
    struct Caso {
        int espinhos;
        bool aceita;
    };
    // 11 x 11 has 2 x 2 blocks; only block (1, 1) keeps a floor cell.
    const Caso casos[] = {{1, true}, {2, false}, {4, false}, {9, false}, {0, true}};
    for (const auto& c : casos) {
        const Estagio e = estagioDeTamanho(11, 11, c.espinhos, 0);
        GeradorLabirinto g(e);
        // Calls the trap step on a hand-made grid. Cell (7, 8) lies in block (7 / 5, 8 / 5) = (1,
        // 1), so that is the only block with room.
        g.labirinto->preencher(PAREDE);
        (*g.labirinto)(7, 8) = CHAO;
        engine::Random::shared().seed(5);
        EXPECT_EQ(g.gerarArmadilhas(), c.aceita) << c.espinhos;
        if (c.aceita && c.espinhos > 0) {
            EXPECT_EQ((*g.labirinto)(7, 8), ESPINHO);
        }
    }
    // The corner block only offers x, y >= 2.
    const Estagio e = estagioDeTamanho(11, 11, 4, 0);
    GeradorLabirinto g(e);
    g.labirinto->preencher(CHAO);
    // Walls off cells 2 to 4 in both directions and leaves floor only where x or y is below 2.
    // Four spikes need all four blocks, so the corner block, whose remaining floor is not offered,
    // makes the step return false.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (x >= 2 && y >= 2) (*g.labirinto)(x, y) = PAREDE;
    EXPECT_FALSE(g.gerarArmadilhas());
}
