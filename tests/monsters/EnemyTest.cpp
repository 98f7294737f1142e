// How a monster looks, hunts and wanders, and how it keeps the board registry.
#include "support/TabuleiroTeste.h"
#include <set>
#include <utility>

using testsupport::Espiao;
using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

} // namespace

TEST(EnemyVisao, LooksAlongThreeRaysThatOnlyWallsStop) {
    struct Caso {
        const char* nome;
        Direcoes olhando;
        Celula heroi;
        int campoVisao;
        std::vector<Celula> paredes;
        std::vector<Celula> monstros;
        bool ve;
    };
    // The monster is on (4, 4). Its rays run ahead and to both sides, so a hero above is missed
    // when it faces down. Sight counts cells: (4, 1) is 3 away and seen with 3, (7, 4) is 3 away
    // and missed with 2. A ray starts one cell out, so its own cell is not covered. The hero is
    // looked for before the wall, so he is seen even on a wall cell. Positions must match the
    // cell: 4.5 or 5.5 does not.
    const Caso casos[] = {
        {"hero above, facing down: behind it", BAIXO, {4, 6}, 3, {}, {}, false},
        {"hero above, facing up", CIMA, {4, 6}, 3, {}, {}, true},
        {"hero above, facing left", ESQUERDA, {4, 6}, 3, {}, {}, true},
        {"hero above, facing right", DIREITA, {4, 6}, 3, {}, {}, true},
        {"hero below, facing up", CIMA, {4, 2}, 3, {}, {}, false},
        {"hero left, facing right", DIREITA, {2, 4}, 3, {}, {}, false},
        {"hero right, facing left", ESQUERDA, {6, 4}, 3, {}, {}, false},
        {"at the edge of sight", BAIXO, {4, 1}, 3, {}, {}, true},
        {"beyond sight", DIREITA, {7, 4}, 2, {}, {}, false},
        {"diagonal", CIMA, {5, 5}, 3, {}, {}, false},
        {"a wall between", CIMA, {4, 7}, 3, {{4, 6}}, {}, false},
        {"a wall beyond", CIMA, {4, 6}, 3, {{4, 7}}, {}, true},
        {"a monster between", CIMA, {4, 7}, 3, {}, {{4, 5}}, true},
        {"no sight at all", DIREITA, {5, 4}, 0, {}, {}, false},
        {"hero on a wall cell it reaches", CIMA, {4, 6}, 3, {{4, 6}}, {}, true},
        {"hero next to it", ESQUERDA, {3, 4}, 1, {}, {}, true},
        {"hero on its own cell", CIMA, {4, 4}, 3, {}, {}, false},
        {"hero off its row by a wall's width", CIMA, {4.5f, 6}, 3, {}, {}, false},
        {"hero between cells on its ray", CIMA, {4, 5.5f}, 3, {}, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabuleiroTeste t(kSala);
        for (Celula p : c.paredes) (*t.lab->labirinto)(int(p.x), int(p.y)) = PAREDE;
        for (Celula m : c.monstros) t.criar(m);
        Espiao& e = t.criar({4, 4});
        e.direcaoAtual = c.olhando;
        e.campoVisao = c.campoVisao;
        t.heroiEm(c.heroi);
        // Called directly, without a frame, so the monster has not moved or turned and the result
        // comes from this one look.
        e.procurarPlayer();
        EXPECT_EQ(e.cacando, c.ve);
    }
}

TEST(EnemyVisao, GivesUpTheHuntBeyondItsMemory) {
    struct Caso {
        float memoria;
        Celula heroi;
        bool continua;
    };
    // The hunt ends when the distance is greater than the memory, and a negative memory switches
    // the limit off. From (4, 4) to (7, 7) is sqrt(9 + 9) = 4.24 > 4, where counting the longer
    // axis would give 3 and go on.
    const Caso casos[] = {
        {2, {4, 7}, false}, // 3 cells away
        {3, {4, 7}, true},  // exactly at the distance: still hunting
        {4, {7, 7}, false}, // diagonal distances are Euclidean (4.24)
        {-1, {7, 7}, true}, // never forgets
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.memoria);
        TabuleiroTeste t(kSala);
        Espiao& e = t.criar({4, 4});
        e.distanciaMemoria = c.memoria;
        e.cacando = true;
        t.heroiEm(c.heroi);
        e.cacar();
        EXPECT_EQ(e.cacando, c.continua);
    }
}

TEST(EnemyCaca, ChoosesItsNextCell) {
    const std::vector<std::string> corredor = {
        "#######",
        "#.....#",
        "#######",
    };
    const std::vector<std::string>& sala = testsupport::kSala7x7;
    const std::vector<std::string> beco = {
        "#####",
        "#...#",
        "#####",
    };
    const std::vector<std::string> cela = {
        "###",
        "#.#",
        "###",
    };
    struct Caso {
        const char* nome;
        std::vector<std::string> mapa;
        // `veioDe` becomes ultimaPosicao, the cell the monster does not go back to while another
        // way is open.
        Celula monstro, veioDe, heroi;
        std::vector<Celula> outros;
        Celula alvo;
        Direcoes direcao;
    };
    // Open neighbours other than the way back compete by straight distance to the hero. In the
    // tie, (3, 4) and (4, 3) are both sqrt(5) from (5, 5), and up comes first. At the junction,
    // (3, 2) is nearest to (3, 1) but is where it came from; left and right are both sqrt(5) away,
    // and left comes first. In the corridor a single way is left, so distance plays no part.
    const Caso casos[] = {
        {"a corridor never turns back, even towards the hero", corredor, {3, 1}, {4, 1}, {5, 1}, {}, {2, 1}, ESQUERDA},
        {"the cell nearest the hero", sala, {3, 3}, {3, 2}, {5, 3}, {}, {4, 3}, DIREITA},
        {"a tie goes to the earlier of up, down, left, right", sala, {3, 3}, {3, 2}, {5, 5}, {}, {3, 4}, CIMA},
        {"the way back is skipped at a junction", sala, {3, 3}, {3, 2}, {3, 1}, {}, {2, 3}, ESQUERDA},
        {"a dead end turns back", beco, {1, 1}, {2, 1}, {3, 1}, {}, {2, 1}, DIREITA},
        {"a monster ahead is no way", corredor, {3, 1}, {4, 1}, {1, 1}, {{2, 1}}, {4, 1}, DIREITA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabuleiroTeste t(c.mapa);
        for (Celula o : c.outros) t.criar(o);
        Espiao& e = t.criar(c.monstro);
        e.cacando = true;
        // No case expects BAIXO, so a direction that cacar fails to set shows up.
        e.direcaoAtual = BAIXO;
        e.ultimaPosicao = c.veioDe;
        t.heroiEm(c.heroi);
        e.cacar();
        EXPECT_EQ(e.destino, centro(c.alvo));
        EXPECT_EQ(e.direcaoAtual, c.direcao);
    }

    // Walled in: it stays and keeps its direction.
    TabuleiroTeste t(cela);
    Espiao& e = t.criar({1, 1});
    e.cacando = true;
    e.direcaoAtual = ESQUERDA;
    t.heroiEm({1, 3});
    e.cacar();
    // With no neighbour open, the target is the centre of its own cell.
    EXPECT_EQ(e.destino, centro({1, 1}));
    EXPECT_EQ(e.direcaoAtual, ESQUERDA);
}

TEST(EnemyCaca, HuntsTheHeroDownToANeighbouringCellAndStrikes) {
    TabuleiroTeste t({
        "#########",
        "#.#.....#",
        "#.#.###.#",
        "#...#...#",
        "#########",
    });
    Espiao& e = t.criar({1, 3});
    e.direcaoAtual = BAIXO;
    t.heroiEm({5, 1});
    // The hero cannot be seen from (1, 3), so the hunt is started by hand. No cell on this route
    // has more than two ways, so never turning back is enough to lead it over 13 cells to (6, 1),
    // at times away from the hero.
    e.cacando = true;
    t.segundos(12);
    // Down, round both walls and back along the bottom corridor, then the blow
    // from the next cell.
    EXPECT_EQ(t.registrada(e), (Celula{6, 1}));
    EXPECT_EQ(e.direcaoAtual, ESQUERDA);
    EXPECT_TRUE(e.atacando);
    EXPECT_FALSE(e.golpes.empty());
}

TEST(EnemyPasseio, NeverWalksIntoWallsOrTakenCellsAndKeepsTheRegistry) {
    TabuleiroTeste t({
        "#########",
        "#...#...#",
        "#.#.#.#.#",
        "#.#...#.#",
        "#.###.#.#",
        "#.......#",
        "#########",
    });
    // An obstacle that neither moves nor sees, placed where three passages meet, so that the
    // walker can come up against a taken cell.
    Espiao& parado = t.criar({5, 3});
    parado.velocidadeBase = 0;
    parado.campoVisao = 0;
    Espiao& e = t.criar({1, 1});
    e.campoVisao = 0;
    e.velocidadeBase = 3;

    std::set<std::pair<float, float>> visitadas;
    for (int i = 0; i < 60 * 40; ++i) {
        // Read before the step: the registry is brought up to date from where the monster stands
        // as the frame begins, and the movement comes after. A position read after the step would
        // differ on the frame in which it crosses into the next cell.
        const engine::Vec2 p = e.transform().position();
        const Celula antes = celulaDoMundo(p.x, p.y);
        t.passos(1);
        const Celula r = t.registrada(e);
        ASSERT_EQ(r, e.posicaoAtual);
        ASSERT_EQ(r, antes) << "the registry follows the nearest cell, frame " << i;
        ASSERT_EQ(t.lab->labirinto->codigo(int(r.x), int(r.y)), CHAO);
        ASSERT_FALSE(r == t.registrada(parado)) << "walked into a taken cell";
        // The registry can trail the movement by a frame, so the position after the step is
        // checked against the walls on its own.
        const engine::Vec2 q = e.transform().position();
        const Celula agora = celulaDoMundo(q.x, q.y);
        ASSERT_EQ(t.lab->labirinto->codigo(int(agora.x), int(agora.y)), CHAO);
        visitadas.insert({r.x, r.y});
    }
    EXPECT_GE(visitadas.size(), 8u) << "it wanders the corridors";
    EXPECT_EQ(t.registrada(parado), (Celula{5, 3}));
}

TEST(EnemyPasseio, HalvesItsSpeedOnACellItShares) {
    TabuleiroTeste t(kSala);
    Espiao& a = t.criar({3, 3});
    Espiao& b = t.criar({3, 3});
    // Neither moves, so they stay on one cell while the factor is looked at.
    a.velocidadeBase = b.velocidadeBase = 0;
    // The order matters. b goes first, finds a at factor 1 and drops to 0.5; a then finds b slowed
    // and stays at 1. One of the two remains faster, so they do not go on in step.
    b.movimentar();
    EXPECT_EQ(b.variacaoVelocidade, 0.5f) << "the other is at full speed";
    a.movimentar();
    EXPECT_EQ(a.variacaoVelocidade, 1.0f) << "the other has already slowed";

    // On the door's cell wandering is at full speed again; hunting keeps the factor.
    t.lab->tabuleiro().atualizarPosicao({5, 5}, 1);
    for (bool cacando : {true, false}) {
        b.transform().setPosition(centro({5, 5}));
        b.destino = centro({5, 5});
        // Set back to 0.5 on each pass, or the second would start from the result of the first.
        b.variacaoVelocidade = 0.5f;
        if (cacando) b.cacar();
        else b.movimentar();
        EXPECT_EQ(b.variacaoVelocidade, cacando ? 0.5f : 1.0f);
    }

    // Alone again: full speed.
    b.transform().setPosition(centro({6, 6}));
    b.destino = centro({6, 6});
    b.variacaoVelocidade = 0.5f;
    b.movimentar();
    // The lines above set the transform and the destination; it was movimentar that brought the
    // registry to (6, 6).
    EXPECT_EQ(t.registrada(b), (Celula{6, 6}));
    EXPECT_EQ(b.variacaoVelocidade, 1.0f);
}

TEST(EnemyPasseio, StepsBackAndStrikesWhenTheHeroTakesItsCell) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({4, 4});
    // The cell it will retreat to, set by hand because the monster has not walked yet.
    e.ultimaPosicao = {3, 4};
    e.direcaoAtual = DIREITA;
    t.heroiEm({4, 4});
    e.movimentar();
    // One call moves the registry entry, posicaoAtual and the transform together, with no walking
    // in between. If one of them stayed behind, the board and the monster would disagree about
    // where it stands.
    EXPECT_EQ(t.registrada(e), (Celula{3, 4}));
    EXPECT_EQ(e.posicaoAtual, (Celula{3, 4}));
    EXPECT_EQ(e.transform().position(), centro({3, 4}));
    EXPECT_TRUE(e.atacando);
}

TEST(EnemyPasseio, TurnsBackToItsOwnCentreWhenTheTargetIsTakenMidStep) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({2, 4});
    e.campoVisao = 0;
    e.direcaoAtual = DIREITA;
    // Three frames are enough to choose (3, 4) as the target but not to be registered on it.
    t.passos(3); // under way towards (3, 4)
    ASSERT_EQ(e.destino, centro({3, 4}));
    t.criar({3, 4});
    t.passos(1);
    EXPECT_EQ(e.destino, centro({2, 4}));
    for (int i = 0; i < 60; ++i) {
        t.passos(1);
        // Checked in each frame, as a brief entry and return would leave nothing to see at the
        // end.
        ASSERT_FALSE(t.registrada(e) == (Celula{3, 4})) << "got onto the taken cell";
    }
}
