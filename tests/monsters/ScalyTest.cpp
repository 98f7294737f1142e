// The scaly: slow until it hunts, and it joins a hunt by bumping into a hunter.
#include "monsters/Scaly.h"
#include "support/TabuleiroTeste.h"
#include <cmath>

using testsupport::Espiao;
using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

// Sight is set to 0, so a scaly here doesn't notice the hero by itself; a test that needs sight
// sets campoVisao.
std::map<std::string, nlohmann::json> modeloScaly() {
    nlohmann::json v = testsupport::valoresTeste();
    v["campoVisao"] = 0;
    return {{"Templates/ScalyTeste",
             {{"kind", "Scaly"},
              {"name", "Scaly"},
              {"tag", "Enemy"},
              {"sprite", "scaly_walk_down"},
              {"animation", "animations/teste"},
              {"values", v}}}};
}

struct Ninho : TabuleiroTeste {
    Ninho() : TabuleiroTeste(kSala, testsupport::valoresTeste(), 0.2f, modeloScaly()) {
        passos(1); // one frame's time for the direct calls below
    }
    Scaly& scaly(Celula c) { return criar<Scaly>(c, "Templates/ScalyTeste"); }
};

// Straight-line distance from the centre of `de`, in world units and not in cells.
float andado(const Enemy& e, Celula de) {
    const engine::Vec2 p = e.transform().position(), c = centro(de);
    return std::hypot(p.x - c.x, p.y - c.y);
}

} // namespace

TEST(ScalyCaca, JoinsTheHuntOfAHuntingScalyItBumpsInto) {
    struct Caso {
        const char* nome;
        bool outroScaly, outroCacando, junta;
    };
    // Joining needs both conditions, another scaly and one that hunts; each of the last two cases
    // takes one away.
    const Caso casos[] = {
        {"a hunting scaly", true, true, true},
        {"a scaly that is not hunting", true, false, false},
        {"a hunting monster of another kind", false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ninho t;
        Scaly& s = t.scaly({2, 4});
        s.direcaoAtual = DIREITA;
        // The scaly must already be walking towards {3, 4} before anyone stands there. The other
        // monster is placed afterwards, so the bump happens on the way.
        t.passos(3);
        ASSERT_EQ(s.destino, centro({3, 4})) << "under way";
        Enemy& outro = c.outroScaly ? static_cast<Enemy&>(t.scaly({3, 4})) : t.criar({3, 4});
        outro.cacando = c.outroCacando;
        s.movimentar();
        EXPECT_EQ(s.cacando, c.junta);
        EXPECT_EQ(s.velocidadeBase, c.junta ? Scaly::kVelocidadeCaca : Scaly::kVelocidadePasseio);
        // One that doesn't join goes back to {2, 4}, the cell it left.
        EXPECT_EQ(s.destino, centro(c.junta ? Celula{3, 4} : Celula{2, 4})) << "a joiner keeps its target";
        EXPECT_EQ(s.direcaoAtual, DIREITA) << "no turn either way";
    }
}

TEST(ScalyVelocidade, TwoWhileWanderingFourWhileHunting) {
    Ninho t;
    Scaly& s = t.scaly({4, 4});
    // The hero, two cells away at {4, 6}, is within this range.
    s.campoVisao = 3;
    s.direcaoAtual = CIMA;
    t.heroiEm({4, 6});
    s.procurarPlayer();
    EXPECT_TRUE(s.cacando);
    EXPECT_EQ(s.velocidadeBase, 4.0f);
    s.cacando = false; // the hunt given up
    t.heroiEm({1, 1});
    s.procurarPlayer();
    EXPECT_EQ(s.velocidadeBase, 2.0f);
    s.campoVisao = 0; // blind, yet its look still sets the wandering speed
    // A value that neither state uses, so the 2 expected below can only come from the call.
    s.velocidadeBase = 7;
    s.procurarPlayer();
    EXPECT_EQ(s.velocidadeBase, 2.0f);
}

TEST(ScalyVelocidade, SharingACellSlowsOnlyItsHunt) {
    for (bool cacando : {false, true}) {
        SCOPED_TRACE(cacando ? "hunting" : "wandering");
        Ninho t;
        Espiao& outro = t.criar({3, 3});
        // Keeps the other monster in the shared cell.
        outro.velocidadeBase = 0;
        Scaly& s = t.scaly({3, 3});
        s.direcaoAtual = CIMA;
        s.cacando = cacando;
        s.velocidadeBase = cacando ? 4.0f : 2.0f;
        t.heroiEm({3, 7});
        if (cacando) s.cacar();
        else s.movimentar();
        EXPECT_EQ(s.variacaoVelocidade, 0.5f);
        // Both cases come to 2 units a second: 4 * 0.5 in the hunt, a plain 2 while wandering. The
        // factor is set to 0.5 in both, but only the hunt multiplies by it.
        const float passo = (cacando ? 4.0f * 0.5f : 2.0f) * t.eng->clock().deltaTime();
        EXPECT_NEAR(andado(s, {3, 3}), passo, 1e-4f);
    }
}
