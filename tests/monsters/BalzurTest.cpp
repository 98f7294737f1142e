// The balzur: its sideways look for scalies and its hiding while it hunts.
#include "monsters/Balzur.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Scaly.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

// Both monsters share one set of values, so a sight of 3 holds for the scaly as well as the balzur
// until a test sets its own.
std::map<std::string, nlohmann::json> modelos() {
    nlohmann::json v = testsupport::valoresTeste();
    v["campoVisao"] = 3;
    auto modelo = [&](const char* tipo, const char* sprite) {
        return nlohmann::json{
            {"kind", tipo}, {"name", tipo}, {"tag", "Enemy"}, {"sprite", sprite}, {"animation", "animations/teste"},
            {"values", v}};
    };
    return {{"Templates/BalzurTeste", modelo("Balzur", "balzur_walk_down")},
            {"Templates/ScalyTeste", modelo("Scaly", "scaly_walk_down")}};
}

struct Covil : TabuleiroTeste {
    Covil() : TabuleiroTeste(kSala, testsupport::valoresTeste(), 0.2f, modelos()) {}
    Balzur& balzur(Celula c) { return criar<Balzur>(c, "Templates/BalzurTeste"); }
    Scaly& scaly(Celula c) { return criar<Scaly>(c, "Templates/ScalyTeste"); }
    // Smoke is told by its object name. Objects already marked destroyed can still be in the
    // scene's list, so they are left out; each match adds 1 to the sum.
    int fumacas() const {
        int n = 0;
        for (auto& o : eng->scene().objects()) n += !o->destroyed() && o->name == "Fumaca";
        return n;
    }
};

} // namespace

TEST(BalzurProcura, SeesScaliesOnlySidewaysFromThreeCellsAndNotThroughWalls) {
    struct Caso {
        const char* nome;
        Direcoes olhando;
        std::vector<Celula> scalies;
        std::vector<Celula> paredes;
        int campoVisao;
        bool acha;
        Direcoes vira;
    };
    // The balzur stands at {4, 4} and y grows upwards. It looks along the two rays at right angles
    // to its facing, so facing up it finds {7, 4} or {1, 4} but not {4, 7}. A scaly one or two
    // cells off is passed over, and a wall blocks its own side alone. The last column is the
    // facing afterwards: towards the scaly when one is found, unchanged when not.
    const Caso casos[] = {
        {"facing up, a scaly 3 to the right", CIMA, {{7, 4}}, {}, 3, true, DIREITA},
        {"facing down, a scaly 3 to the left", BAIXO, {{1, 4}}, {}, 3, true, ESQUERDA},
        {"facing right, a scaly 3 above", DIREITA, {{4, 7}}, {}, 3, true, CIMA},
        {"facing left, a scaly 3 below", ESQUERDA, {{4, 1}}, {}, 3, true, BAIXO},
        {"facing up, a scaly 3 above", CIMA, {{4, 7}}, {}, 3, false, CIMA},
        {"facing up, a scaly 3 below", CIMA, {{4, 1}}, {}, 3, false, CIMA},
        {"facing right, a scaly 3 to the right", DIREITA, {{7, 4}}, {}, 3, false, DIREITA},
        {"a scaly 2 to the side", CIMA, {{6, 4}}, {}, 3, false, CIMA},
        {"a scaly 1 to the side", CIMA, {{5, 4}}, {}, 3, false, CIMA},
        {"a wall right next to it", CIMA, {{7, 4}}, {{5, 4}}, 3, false, CIMA},
        {"a wall 2 along", CIMA, {{7, 4}}, {{6, 4}}, 3, false, CIMA},
        {"a wall on the other side only", CIMA, {{1, 4}}, {{5, 4}}, 3, true, ESQUERDA},
        {"beyond its sight", CIMA, {{7, 4}}, {}, 2, false, CIMA},
        {"both sides: the first ray wins", CIMA, {{1, 4}, {7, 4}}, {}, 3, true, DIREITA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Walls and monsters stay on a board once placed, so every row gets a new one.
        Covil t;
        t.criar({7, 7}); // entry 2 is taken, so the scalies below are 3 and on
        for (Celula p : c.paredes) (*t.lab->labirinto)(int(p.x), int(p.y)) = PAREDE;
        for (Celula s : c.scalies) t.scaly(s);
        Balzur& b = t.balzur({4, 4});
        b.direcaoAtual = c.olhando;
        b.campoVisao = c.campoVisao;
        // A target one cell up, so that the check below can tell a search that reset it to the
        // balzur's own centre from one that left it alone.
        b.destino = centro({4, 5});
        EXPECT_EQ(b.procurarScalies(), c.acha);
        EXPECT_EQ(b.direcaoAtual, c.vira);
        if (c.acha) {
            EXPECT_EQ(b.destino, centro({4, 4})) << "it stops at its own centre";
        }
    }

    // Only scalies count, and never the board's first monster entry.
    Covil t;
    // Created first, this scaly takes the first monster entry and is passed over, although it
    // stands three cells to the right. The plain monster three cells to the left has a later entry
    // but is no scaly, so both rays come back empty.
    t.scaly({7, 4});
    Balzur& b = t.balzur({4, 4});
    t.criar({1, 4});
    b.direcaoAtual = CIMA;
    EXPECT_FALSE(b.procurarScalies());
}

TEST(BalzurProcura, TurnsTowardsAScalyAndWalksToIt) {
    Covil t;
    t.criar({7, 7});
    Scaly& s = t.scaly({5, 1});
    // No speed and no sight keep the scaly in its place, three cells to the right of the balzur.
    s.velocidadeBase = 0;
    s.campoVisao = 0;
    Balzur& b = t.balzur({2, 1});
    b.direcaoAtual = CIMA;
    b.campoVisao = 3;
    // The search is not called by hand here: the balzur's own frame must run it. The first frame
    // turns it, and the next sets its target one cell on, at {3, 1}.
    t.passos(1);
    EXPECT_EQ(b.direcaoAtual, DIREITA);
    t.passos(1);
    EXPECT_EQ(b.destino, centro({3, 1})) << "on towards the scaly";
}

TEST(BalzurCaca, HidesWhileHuntingUnlessTheHeroIsNextToIt) {
    Covil t;
    Balzur& b = t.balzur({4, 4});
    // Standing still at {4, 4} keeps the distances in the table below true.
    b.velocidadeBase = 0;
    // Gives it the key crystal that the loop reads through b.cristal.
    b.ativarChave();
    t.passos(1);
    b.cacando = true;
    auto visivel = [&] { return b.gameObject().getComponent<engine::SpriteRenderer>()->visible; };
    struct Passo {
        const char* nome;
        Celula heroi;
        bool visto;
        int fumacas;
    };
    // The rows run in order on one balzur, and each starts from the sight the last one left. Smoke
    // appears when it hides or shows itself, so the second row, still hidden, adds none. The
    // diagonal {5, 5} is one cell off on both axes and already counts as far.
    const Passo passos[] = {
        {"two cells away", {4, 6}, false, 1},  {"still away", {2, 4}, false, 0},
        {"next to it", {4, 5}, true, 1},       {"a diagonal is already far", {5, 5}, false, 1},
        {"next to it again", {3, 4}, true, 1},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        t.heroiEm(p.heroi);
        // Puffs from earlier rows may still be in the scene, so the difference is what counts.
        const int antes = t.fumacas();
        b.cacar();
        EXPECT_EQ(visivel(), p.visto);
        EXPECT_EQ(b.cristal->activeSelf(), p.visto) << "the key crystal goes with it";
        EXPECT_EQ(t.fumacas() - antes, p.fumacas);
        EXPECT_TRUE(b.cacando);
    }

    // Giving up the hunt brings it back into sight.
    t.heroiEm({4, 7});
    b.cacar();
    ASSERT_FALSE(visivel());
    // The hero is three cells away, outside a memory of 2, so after pararDeAtacar() the next
    // cacar() has the hunt over and the balzur back in sight.
    b.distanciaMemoria = 2;
    b.pararDeAtacar();
    b.cacar();
    EXPECT_FALSE(b.cacando);
    EXPECT_TRUE(visivel());
    EXPECT_TRUE(b.cristal->activeSelf());
}
