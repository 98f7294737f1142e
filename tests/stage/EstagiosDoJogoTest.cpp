/*
 * Runs the shipped stage records through loading, validation, maze generation and a simulated
 * placement of monsters and floor keys. colocarTudo imitates the draws of the build on a generated
 * grid and gives up after a fixed number of tries, so an impossible placement fails with a name
 * instead of hanging. Maze and placement take their numbers from the one shared random generator,
 * which the tests seed before each maze so that a failing stage and seed can be replayed. The last
 * test builds records right at the validator's limits and checks that the limits are neither too
 * loose nor too strict.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "stage/GeradorLabirinto.h"
#include "stage/TiposMonstro.h"
#include "stage/ValidadorEstagio.h"

namespace {

// Numbers 9 and 18 are absent, which leaves three runs of eight: 1 to 8, 10 to 17 and 19 to 26.
// The difficulty test relies on these runs having no holes.
const int kEstagios[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26};

std::string caminho(int n) {
    return std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio " + std::to_string(n) + ".json";
}

Estagio carregar(int n) {
    const std::string file = caminho(n);
    std::ifstream in(file);
    // Throws with the path, so a missing record is not mistaken for a JSON syntax error.
    if (!in) throw std::runtime_error(file + ": cannot open");
    return Estagio::fromJson(nlohmann::json::parse(in), file);
}

// The build's placement draws on a generated grid, each capped so that a draw that
// would spin for ever shows up as a failure. Returns what could not be placed.
std::string colocarTudo(const GeradorLabirinto& g) {
    const Grade& m = *g.labirinto;
    auto& rnd = engine::Random::shared();
    constexpr int kLimite = 200000;
    // Cells already taken, starting with the door. Traps need no entry because their cells no
    // longer hold CHAO, which is also why they count against the corridor cells.
    std::set<std::pair<int, int>> ocupadas{{int(g.posicaoPorta.x), int(g.posicaoPorta.y)}};
    auto livre = [&](int x, int y) { return m(x, y) == CHAO && !ocupadas.count({x, y}); };
    auto colocar = [&](int quantos) {
        for (int i = 0; i < quantos; ++i) {
            int t = 0;
            for (;; ++t) {
                if (t == kLimite) return false;
                const int x = rnd.range(3, g.tamanhoX), y = rnd.range(3, g.tamanhoY);
                if (livre(x, y)) {
                    ocupadas.insert({x, y});
                    break;
                }
            }
        }
        return true;
    };
    // These kinds go first and hold their cells, so they can block golems. The order of the three
    // groups matters to the limits and must match the one the validator assumes.
    if (!colocar(g.quantidades[indiceTipoMonstro("scaly")] + g.quantidades[indiceTipoMonstro("balzur")] +
                 g.quantidades[indiceTipoMonstro("spherid")]))
        return "monsters";
    // Golems must differ from each other and from the door in both column and row. The door's row
    // is what reduces the H - 4 usable rows to H - 5.
    std::set<int> colunas{int(g.posicaoPorta.x)}, linhas{int(g.posicaoPorta.y)};
    for (int i = 0; i < g.quantidades[indiceTipoMonstro("golem")]; ++i) {
        for (int t = 0;; ++t) {
            if (t == kLimite) return "golems";
            const int x = rnd.range(3, g.tamanhoX), y = rnd.range(3, g.tamanhoY);
            if (colunas.count(x) || linhas.count(y) || !livre(x, y)) continue;
            colunas.insert(x);
            linhas.insert(y);
            break; // a dormant golem does not hold its cell
        }
    }
    // This group comes after the golems and may land on a golem's cell, since golems were not
    // added to ocupadas.
    if (!colocar(g.quantidades[indiceTipoMonstro("slime")] + g.quantidades[indiceTipoMonstro("ovoSpherid")]))
        return "slimes and eggs";

    const int bx = g.tamanhoX / 3, by = g.tamanhoY / 3;
    if (g.qntdChaveNoChao == bx * by) {
        // A key for every block, anywhere in its block.
        for (int a = 0; a < bx; ++a)
            for (int b = 0; b < by; ++b) {
                bool chao = false;
                for (int x = 3 * a; x < 3 * a + 3; ++x)
                    for (int y = 3 * b; y < 3 * b + 3; ++y) chao |= m(x, y) == CHAO;
                if (!chao) return "a floor key's block";
            }
        return {};
    }
    std::set<std::pair<int, int>> usados;
    // Here t counts the draws for all keys together, while the loops above start again for each
    // monster.
    for (int k = 0, t = 0; k < g.qntdChaveNoChao; ++t) {
        if (t == kLimite) return "floor keys";
        const int a = rnd.range(0, bx), b = rnd.range(0, by);
        if (usados.count({a, b})) continue;
        // In the corner block only cell (2, 2) can be drawn. If it is a wall that block can never
        // take a key, yet up to bx * by - 1 keys still fit in the others. A full set of keys takes
        // the branch above, which accepts any floor cell of the block.
        const int o = (a == 0 && b == 0) ? 2 : 0;
        const int x = 3 * a + rnd.range(o, 3), y = 3 * b + rnd.range(o, 3);
        if (m(x, y) != CHAO) continue;
        usados.insert({a, b});
        ++k;
    }
    return {};
}

} // namespace

TEST(EstagiosDoJogo, EveryShippedRecordLoadsAndValidates) {
    for (int n : kEstagios) {
        Estagio e;
        ASSERT_NO_THROW(e = carregar(n)) << caminho(n);
        EXPECT_EQ(e.nivel, std::to_string(n));
        const auto falhas = validarEstagio(e, "Estagio " + std::to_string(n));
        for (const auto& f : falhas) ADD_FAILURE() << f;
        EXPECT_EQ(e.antesDoBoss, n == 8 || n == 17 || n == 26) << n;
    }
}

TEST(EstagiosDoJogo, DifficultyGrowsWithinEachGroup) {
    // Each group starts from zero again, so stage 10 may be easier than stage 8. Equal values are
    // allowed within a group.
    for (int inicio : {1, 10, 19}) {
        int areaAnterior = 0, monstrosAnterior = 0;
        for (int n = inicio; n < inicio + 8; ++n) {
            const Estagio e = carregar(n);
            const int area = e.largura * e.altura;
            const int monstros =
                e.quantidades[indiceTipoMonstro("scaly")] + e.quantidades[indiceTipoMonstro("balzur")] +
                e.quantidades[indiceTipoMonstro("golem")] + e.quantidades[indiceTipoMonstro("slime")] +
                e.quantidades[indiceTipoMonstro("spherid")] + e.quantidades[indiceTipoMonstro("ovoSpherid")];
            EXPECT_GE(area, areaAnterior) << "stage " << n;
            EXPECT_GE(monstros, monstrosAnterior) << "stage " << n;
            areaAnterior = area;
            monstrosAnterior = monstros;
        }
    }
}

TEST(EstagiosDoJogo, EveryPlacementOfTheBuildSucceedsOnGeneratedMazes) {
    for (int n : kEstagios) {
        const Estagio e = carregar(n);
        for (int seed = 1; seed <= 60; ++seed) {
            // Stage and seed give distinct values, for example 3007 for stage 3 with seed 7. The
            // placement goes on from wherever generation left the sequence.
            engine::Random::shared().seed(static_cast<uint64_t>(n) * 1000 + seed);
            GeradorLabirinto g(e);
            g.gerarLabirinto();
            const std::string falhou = colocarTudo(g);
            ASSERT_TRUE(falhou.empty()) << "stage " << n << " seed " << seed << ": " << falhou;
        }
    }
}

TEST(EstagiosDoJogo, RecordsAtTheValidatorsLimitsStillPlaceEverything) {
    for (auto [w, h] : {std::pair{7, 7}, {9, 7}, {7, 13}, {11, 9}, {21, 15}, {41, 41}}) {
        Estagio e;
        e.nivel = "limite";
        e.largura = w;
        e.altura = h;
        e.spritesChao = {"c", "c", "c", "c", "c", "c"};
        e.spritesParede.fill("p");
        e.armadilhas = {"e", "t", "", ""};
        // One golem short of the corridor columns or rows, as many first monsters as
        // leave the last golem a cell, and slimes in every corridor cell left.
        const int corredores = (w - 3) / 2, linhas = h - 5;
        // For 21 x 15 there are 9 columns and 10 rows, so 8 golems.
        e.quantidades[indiceTipoMonstro("golem")] = std::min(corredores, linhas) - 1;
        const int celulas = corredores * (h - 4);
        const int G = e.quantidades[indiceTipoMonstro("golem")];
        // One less than the cells left to the last golem, capped by the corridor cells. At 21 x 15
        // that is (9 - 8 + 1) x (10 - 8 + 1) - 1 = 5.
        const int antesDosGolems = std::min((corredores - G + 1) * (linhas - G + 1) - 1, celulas);
        // At most one trap of each kind per 5 x 5 block, and both kinds together must fit among
        // the early cells. In the example, min(12, 5 / 2) = 2 of each, which leaves one scaly and
        // 99 - 5 = 94 slimes.
        const int armadilhas = std::min((w / 5) * (h / 5), antesDosGolems / 2);
        e.quantidadeEspinho = armadilhas;
        e.quantidadeTeia = armadilhas;
        e.quantidades[indiceTipoMonstro("scaly")] = antesDosGolems - 2 * armadilhas;
        e.quantidades[indiceTipoMonstro("slime")] = celulas - antesDosGolems;
        e.qntdChavesInimigos = e.quantidades[indiceTipoMonstro("scaly")] + e.quantidades[indiceTipoMonstro("golem")] +
                               e.quantidades[indiceTipoMonstro("slime")];
        const auto falhas = validarEstagio(e, "limite");
        ASSERT_TRUE(falhas.empty()) << falhas[0];
        // One more of any of these three kinds must be refused. Extra monsters only add key
        // carriers, so the key rule cannot be the cause. The count is put back afterwards because
        // the mazes below use the same record.
        for (int* campo : {&e.quantidades[indiceTipoMonstro("scaly")], &e.quantidades[indiceTipoMonstro("slime")],
                           &e.quantidades[indiceTipoMonstro("golem")]}) {
            *campo += 1;
            EXPECT_FALSE(validarEstagio(e, "limite").empty()) << "not at the limit: " << w << " x " << h;
            *campo -= 1;
        }

        // Floor keys: one short of the blocks (the random draw), and one for every block.
        for (int seed = 1; seed <= 300; ++seed) {
            // Even seeds ask for a key in every block and odd seeds for one fewer, so both
            // branches of colocarTudo run.
            e.qntdChavesChao = (w / 3) * (h / 3) - (seed % 2);
            engine::Random::shared().seed(static_cast<uint64_t>(seed));
            GeradorLabirinto g(e);
            g.gerarLabirinto();
            const std::string falhou = colocarTudo(g);
            ASSERT_TRUE(falhou.empty()) << w << " x " << h << " seed " << seed << ": " << falhou;
        }
    }
}
