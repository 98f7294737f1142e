/*
 * Pins down the geometry the stage rests on: the four directions and their one-cell steps, the
 * conversion between cells and world positions, and the grid of cell codes. The conversion is
 * checked both ways, since a different rounding rule would place an object in a neighbouring cell.
 * The grid tests also fix what lies outside the board, which reads as wall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"

TEST(Direcoes, ValuesAndSteps) {
    struct Caso {
        Direcoes d;
        int valor;
        Celula passo;
        Direcoes oposta;
    };
    const Caso casos[] = {
        {CIMA, 0, {0, 1}, BAIXO},
        {BAIXO, 1, {0, -1}, CIMA},
        {ESQUERDA, 2, {-1, 0}, DIREITA},
        {DIREITA, 3, {1, 0}, ESQUERDA},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(static_cast<int>(c.d), c.valor);
        EXPECT_EQ(passoDirecao(c.d), c.passo) << c.valor;
        EXPECT_EQ(direcaoOposta(c.d), c.oposta) << c.valor;
        EXPECT_TRUE(direcaoValida(c.valor));
    }
    EXPECT_FALSE(direcaoValida(-1));
    EXPECT_FALSE(direcaoValida(4));
    // A value outside the enum yields a zero step, so it moves nothing.
    EXPECT_EQ(passoDirecao(static_cast<Direcoes>(7)), (Celula{0, 0}));
}

TEST(Celula, WorldPositionIsCellTimes1275) {
    EXPECT_EQ(kLadoCelula, 1.275f);
    const PosicaoMundo p = posicaoMundo({2, 1});
    EXPECT_FLOAT_EQ(p.x, 2.55f);
    EXPECT_FLOAT_EQ(p.y, 1.275f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST(Celula, WorldToCellRoundsToNearestAndHalvesToEven) {
    struct Caso {
        float mundo;
        float celula;
    };
    // 2.9 / 1.275 is about 2.27 and goes to 2, while 3.3 / 1.275 is about 2.59 and goes to 3.
    const Caso casos[] = {
        {2.55f, 2},
        {2.9f, 2},
        {3.3f, 3},
        {1.275f, 1},
        {0.0f, 0},
        {-1.275f, -1},
        {-0.3f, 0},
        {-0.9f, -1},
        // Exact halves (k * 1.275 / 2 divides back to k / 2 exactly): to the even side.
        {0.6375f, 0},
        {-0.6375f, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(coordenadaCelula(c.mundo), c.celula) << c.mundo;

    // Halves built so that the division lands exactly on k + 0.5.
    int conferidas = 0;
    for (int k = -6; k <= 6; ++k) {
        const float meio = static_cast<float>(k) + 0.5f;
        float mundo = meio * kLadoCelula;
        // Nudge to the float whose quotient is exactly the half, if rounding missed it.
        for (int i = 0; i < 4 && mundo / kLadoCelula != meio; ++i)
            mundo = std::nextafter(mundo, mundo / kLadoCelula < meio ? 1e9f : -1e9f);
        if (mundo / kLadoCelula != meio) continue;
        // An odd k has its even neighbour above it, also below zero: k = -3 gives the half -2.5,
        // which must round to -2.
        const float par = (k % 2 == 0) ? static_cast<float>(k) : static_cast<float>(k + 1);
        EXPECT_EQ(coordenadaCelula(mundo), par) << "half " << meio;
        ++conferidas;
    }
    // Halves that no nearby float reproduces are skipped, so this keeps the loop from passing with
    // hardly anything checked.
    EXPECT_GE(conferidas, 8);

    EXPECT_EQ(celulaDoMundo(2.9f, 1.275f), (Celula{2, 1}));
    EXPECT_EQ(celulaDoMundo(3.3f, 1.275f), (Celula{3, 1}));
}

TEST(Celula, RetiredPositionIsNoCell) {
    EXPECT_EQ(kCelulaRetirada, (Celula{-1, -1}));
    EXPECT_FALSE(kCelulaRetirada == (Celula{0, 0}));
    EXPECT_FALSE(kCelulaRetirada == (Celula{-1, 0}));
    EXPECT_FALSE(kCelulaRetirada == (Celula{0, -1}));
    Grade g(5, 5);
    EXPECT_FALSE(g.dentro(-1, -1));
}

TEST(Grade, IndexingAndNeighbourWalls) {
    Grade g(4, 3);
    EXPECT_EQ(g.tamanhoX(), 4);
    EXPECT_EQ(g.tamanhoY(), 3);
    g(2, 1) = PAREDE;
    // Stored column by column: [x, y] at x * tamanhoY + y.
    EXPECT_EQ(g.celulas()[2 * 3 + 1], PAREDE);
    EXPECT_EQ(g.codigo(2, 1), PAREDE);
    EXPECT_EQ(g.codigo(-1, 0), PAREDE);
    EXPECT_EQ(g.codigo(4, 0), PAREDE);
    EXPECT_EQ(g.codigo(0, 3), PAREDE);
    EXPECT_EQ(g.paredesAoRedor(1, 1), 1);
    g(1, 2) = PORTA; // the door is no wall
    EXPECT_EQ(g.paredesAoRedor(1, 1), 1);
    EXPECT_EQ(g.paredesAoRedor(0, 0), 2); // two sides beyond the grid

    EXPECT_THROW(Grade(-1, 3), std::length_error);
    EXPECT_THROW(Grade(3, Grade::kLadoMaximo + 1), std::length_error);
}
