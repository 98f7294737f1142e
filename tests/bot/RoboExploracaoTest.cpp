/*
 * Walks a small grid cell by cell and checks which floor is still left to search, then moves to
 * another grid and finally restarts on the first.
 */
#include "bot/RoboExploracao.h"
#include <algorithm>
#include <gtest/gtest.h>

using bot::RoboExploracao;

namespace {
Celula cel(int x, int y) { return Celula{float(x), float(y)}; }
bool tem(const std::vector<Celula>& v, Celula c) { return std::find(v.begin(), v.end(), c) != v.end(); }
} // namespace

TEST(RoboExploracao, LeftToSearchIsPlainFloorNotWalkedAndStartsAfreshOnAnotherGrid) {
    Grade g(5, 3, PAREDE);
    g(1, 1) = CHAO;
    g(2, 1) = ESPINHO;
    g(3, 1) = CHAO;
    RoboExploracao e;
    e.pisar(g, cel(1, 1)); // before comecar: begins on this grid
    auto v = e.porVisitar(g);
    EXPECT_EQ(v.size(), 1u);
    EXPECT_TRUE(tem(v, cel(3, 1)));
    EXPECT_FALSE(tem(v, cel(2, 1))) << "a trap is not searched";
    EXPECT_FALSE(tem(v, cel(1, 1))) << "walked";
    e.pisar(g, cel(3, 1));
    EXPECT_TRUE(e.porVisitar(g).empty());
    e.pisar(g, cel(-1, -1)); // a removed cell changes nothing
    EXPECT_TRUE(e.porVisitar(g).empty());

    Grade maior(7, 3, PAREDE);
    maior(1, 1) = CHAO;
    maior(5, 1) = CHAO;
    // Asking does not switch grids: the answer is empty though both floor cells here are unwalked,
    // until pisar is called with this grid.
    EXPECT_TRUE(e.porVisitar(maior).empty()) << "not the grid it walked";
    e.pisar(maior, cel(5, 1));
    v = e.porVisitar(maior);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], cel(1, 1)) << "the new grid's walk starts empty";

    e.comecar(g);
    // Both plain floor cells, (1, 1) and (3, 1), are due again; the trap between them stays left
    // out.
    EXPECT_EQ(e.porVisitar(g).size(), 2u) << "a new stage is unwalked";
}
