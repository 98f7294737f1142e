// The board's lists: each pair stays in step through every change.
#include "board/QuadroTabuleiro.h"
#include "stage/Vagas.h"
#include <gtest/gtest.h>

// Removal takes the first match: of (3, 3), (4, 3), (3, 3) it drops entry 0, so (4, 3) moves to
// the front and the second (3, 3) is still found. A third removal finds nothing and changes
// neither list.
TEST(QuadroTabuleiro, ItemsLeaveBothListsFirstOnTheCellOnly) {
    QuadroTabuleiro q;
    q.adicionarItem({3, 3}, {});
    q.adicionarItem({4, 3}, {});
    q.adicionarItem({3, 3}, {});
    EXPECT_TRUE(q.retirarItem({3, 3}));
    ASSERT_EQ(q.posicaoItens().size(), 2u);
    EXPECT_EQ(q.itensLabirinto().size(), 2u);
    EXPECT_EQ(q.posicaoItens()[0], (Celula{4, 3}));
    EXPECT_TRUE(q.temItem({3, 3}));
    EXPECT_TRUE(q.retirarItem({3, 3}));
    EXPECT_FALSE(q.retirarItem({3, 3}));
    EXPECT_EQ(q.itensLabirinto().size(), 1u);
}

TEST(QuadroTabuleiro, AWallIsFoundOnlyOnceRisenAndLeavesBothLists) {
    QuadroTabuleiro q;
    const int a = q.adicionarParedeFalsa({});
    const int b = q.adicionarParedeFalsa({});
    EXPECT_EQ(b, a + 1);
    EXPECT_FALSE(q.checarExisteParedeFalsa({5, 5}));
    EXPECT_TRUE(q.checarExisteParedeFalsa(kCelulaRetirada));
    // Both walls still share the retired cell, yet one call removes one entry from each list, not
    // both walls.
    q.removerParedeFalsa(kCelulaRetirada, nullptr);
    EXPECT_EQ(q.posicaoParedesFalsas().size(), 1u);
    EXPECT_EQ(q.paredesFalsasLabirinto().size(), 1u);
}

TEST(QuadroTabuleiro, EntriesAreIdentitiesAndSubstitutionKeepsTheIndex) {
    QuadroTabuleiro q;
    EXPECT_EQ(q.registrar({1, 1}, {}), kSlotHeroi);
    EXPECT_EQ(q.registrar(kCelulaRetirada, {}), kSlotPorta);
    EXPECT_EQ(q.registrar({4, 4}, {}), kPrimeiroMonstro);
    // The door takes (4, 4) but keeps index 1, so it is found ahead of the monster at 2 on the
    // same cell. Asking as the door gives the monster.
    q.substituir(kSlotPorta, {4, 4}, {});
    EXPECT_EQ(q.checarQualPersonagem({4, 4}), kSlotPorta);
    EXPECT_EQ(q.checarQualPersonagem({4, 4}, kSlotPorta), kPrimeiroMonstro);
    EXPECT_TRUE(q.checarExistePlayerProximo({1, 2}));
    // An index past the end reads as retired.
    EXPECT_EQ(q.posicaoDe(9), kCelulaRetirada);
    EXPECT_EQ(q.personagensLabirinto().size(), q.posicaoPersonagens().size());
}
