// The board queries go through the per-cell index; on any registry they must
// answer exactly what a plain entry-by-entry scan answers.
#include "board/Labirinto.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

int lentaQual(const std::vector<Celula>& v, Celula c, int id) {
    for (size_t i = 0; i < v.size(); ++i)
        if (int(i) != id && v[i] == c) return int(i);
    return -1;
}

bool lentaExisteMonstro(const std::vector<Celula>& v, Celula c) {
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] == c) return true;
    return false;
}

} // namespace

TEST(RegistroRapido, AnswersLikeAPlainScanOnRandomBoards) {
    std::mt19937 sorteio(2024);
    // A few cells so that entries share cells often, the retired position, and
    // the odd values a world position can round to.
    const std::vector<Celula> valores = {{1, 1}, {2, 1},          {1, 2},     {3, 3},     {4, 3},
                                         {0, 0}, kCelulaRetirada, {-0.0f, 0}, {0, -0.0f}, {NAN, 1}};
    Labirinto lab;
    for (int rodada = 0; rodada < 400; ++rodada) {
        // Lengths around the block size and well past it, empty boards included.
        const size_t n = rodada < 40 ? size_t(rodada) : size_t(sorteio() % 300);
        lab.quadro() = QuadroTabuleiro{};
        for (size_t i = 0; i < n; ++i) {
            // Mostly the same handful of cells; now and then a cell seen nowhere else.
            const unsigned r = sorteio() % 16;
            lab.quadro().registrar(
                r < valores.size() ? valores[r] : Celula{float(sorteio() % 41), float(sorteio() % 41)}, {});
        }
        const auto& v = lab.quadro().posicaoPersonagens().entradas();
        std::vector<Celula> perguntas = valores;
        perguntas.push_back({40, 40});
        perguntas.push_back({9.5f, 1});
        if (!v.empty()) perguntas.push_back(v.back());
        for (Celula c : perguntas) {
            SCOPED_TRACE(testing::Message()
                         << "round " << rodada << ", " << n << " entries, cell (" << c.x << ", " << c.y << ")");
            EXPECT_EQ(lab.checarQualPersonagem(c), lentaQual(v, c, -1));
            EXPECT_EQ(lab.tabuleiro().checarExisteMonstro(c), lentaExisteMonstro(v, c));
            EXPECT_EQ(lab.checarPosicaoPlayer(c), !v.empty() && v[0] == c);
            // Every identity a character can ask as, and some it cannot.
            for (int id : {-1, 0, 1, 7, 8, 9, int(n) - 1, int(n), int(n) + 5})
                EXPECT_EQ(lab.checarQualPersonagem(c, id), lentaQual(v, c, id)) << "asking as " << id;
        }
    }
}

TEST(RegistroRapido, FollowsEveryWriteToTheRegistry) {
    Labirinto lab;
    for (int i = 0; i < 37; ++i) lab.quadro().registrar(kCelulaRetirada, {});
    EXPECT_EQ(lab.checarQualPersonagem({5, 5}), -1);
    lab.tabuleiro().atualizarPosicao({5, 5}, 33);
    EXPECT_EQ(lab.checarQualPersonagem({5, 5}), 33);
    lab.tabuleiro().atualizarPosicao({5, 5}, 9);
    EXPECT_EQ(lab.checarQualPersonagem({5, 5}), 9);
    EXPECT_EQ(lab.checarQualPersonagem({5, 5}, 9), 33);
    lab.tabuleiro().atualizarPosicao(kCelulaRetirada, 9);
    EXPECT_EQ(lab.checarQualPersonagem({5, 5}), 33);
    EXPECT_EQ(lab.checarQualPersonagem(kCelulaRetirada), 0);
    EXPECT_EQ(lab.checarQualPersonagem(kCelulaRetirada, 0), 1);
}
