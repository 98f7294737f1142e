// The golem: dormant in the floor, rising once the hero has stepped off it.
#include "monsters/Golem.h"
#include "engine/SpriteRenderer.h"
#include "monsters/NumeroDano.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

// Rising takes the shipped animation's 0.9 seconds.
constexpr float kSubida = 0.9f;

// A golem with the test values but the shipped animation, whose length kSubida has to match.
std::map<std::string, nlohmann::json> modeloGolem() {
    return {{"Templates/GolemTeste",
             {{"kind", "Golem"},
              {"name", "Golem"},
              {"tag", "Enemy"},
              {"sprite", "golem_dormant"},
              {"animation", "animations/golem"},
              {"values", testsupport::valoresTeste()}}}};
}

struct Cripta : TabuleiroTeste {
    Cripta() : TabuleiroTeste(kSala, testsupport::valoresTeste(), 0.2f, modeloGolem()) {}
    const engine::Template& modelo() { return eng->templates().get("Templates/GolemTeste"); }
    // Laid out as the stage does it: on its cell, registered on the wall corner.
    Golem& dormente(Celula c) {
        Golem& g = criar<Golem>(c, "Templates/GolemTeste");
        // The corner is a wall cell, so the entry blocks no one there, and the board reports the
        // golem's real cell as free until it rises.
        lab->tabuleiro().atualizarPosicao({0, 0}, g.id);
        return g;
    }
    int numeros() const {
        int n = 0;
        // Objects already destroyed can still be in the list, so they are skipped. The && yields a
        // bool, added as 0 or 1.
        for (auto& o : eng->scene().objects()) n += !o->destroyed() && o->getComponent<NumeroDano>();
        return n;
    }
};

} // namespace

TEST(GolemDormente, RisesOnlyAfterTheHeroStepsOffAndIsImmuneUntilItStands) {
    Cripta t;
    Golem& g = t.dormente({4, 4});
    g.ativarChave();
    t.passos(1);
    EXPECT_FALSE(t.lab->tabuleiro().checarExisteMonstro({4, 4})) << "the hero can walk onto it";
    EXPECT_FALSE(g.cristal->activeSelf()) << "a dormant carrier hides its key";
    const int vida = g.vida();
    // Calls perderVida directly: a blow aimed through the board at (4, 4) would not find a golem
    // registered on the corner, and would say nothing about immunity.
    auto golpeIgnorado = [&] {
        const int numeros = t.numeros();
        g.perderVida(2, {4, 5}, true);
        EXPECT_EQ(g.vida(), vida);
        EXPECT_EQ(t.numeros(), numeros) << "no damage number either";
    };
    golpeIgnorado();

    t.heroiEm({4, 4});
    // Longer than the 0.9 s of rising, so a golem that did not wait would be up by now.
    t.segundos(1);
    EXPECT_TRUE(g.cacando);
    EXPECT_FALSE(g.acordando) << "it waits while the hero stands on it";
    EXPECT_EQ(t.registrada(g), (Celula{0, 0}));

    t.heroiEm({4, 5});
    t.passos(1);
    EXPECT_TRUE(g.acordando);
    EXPECT_EQ(t.registrada(g), (Celula{4, 4})) << "rising, it takes its real cell";
    golpeIgnorado();
    // This is 0.7 s into the rise; the 0.3 s further down take it past 0.9 s.
    t.segundos(kSubida - 0.2f);
    EXPECT_FALSE(g.acordou);
    golpeIgnorado();

    t.segundos(0.3f);
    ASSERT_TRUE(g.acordou);
    EXPECT_EQ(g.gameObject().getComponent<engine::SpriteRenderer>()->order, Golem::kOrdemDePe);
    EXPECT_TRUE(g.cristal->activeSelf());
    t.segundos(0.5f);
    EXPECT_TRUE(g.atacando) << "risen, it strikes the hero beside it";
    // The same call that golpeIgnorado makes, and now it costs life.
    g.perderVida(1, {4, 5}, true);
    EXPECT_EQ(g.vida(), vida - 1);
}

TEST(GolemDormente, NoticesNothingButAHeroOnItsCellAndNeverWanders) {
    Cripta t;
    Golem& g = t.dormente({4, 4});
    g.direcaoAtual = CIMA;
    // Two cells away on the side it faces, where a plain monster with that much sight would start
    // to hunt.
    t.heroiEm({4, 6});
    t.segundos(2);
    EXPECT_FALSE(g.cacando) << "a hero in plain sight does not wake it";
    EXPECT_EQ(g.transform().position(), centro({4, 4}));

    // Risen, it gives up a hunt and then stands still for good.
    g.animacaoAcordar();
    // The hunt is set by hand, as no hero has stood on its cell to start it.
    g.cacando = true;
    t.heroiEm({4, 5});
    t.segundos(kSubida + 0.1f);
    ASSERT_TRUE(g.acordou);
    g.pararDeAtacar();
    // From around (4, 4) to (1, 1) is about 4.24, more than 2, so the hunt is dropped.
    g.distanciaMemoria = 2;
    t.heroiEm({1, 1});
    t.segundos(0.2f);
    ASSERT_FALSE(g.cacando);
    // Read once the hunt is over, since the golem was free to walk until then.
    const engine::Vec2 onde = g.transform().position();
    t.heroiEm({4, 6});
    t.segundos(3);
    EXPECT_FALSE(g.cacando);
    EXPECT_EQ(g.transform().position(), onde);
}

TEST(GolemDormente, ReleasedByTheDoorItRisesAtOnceAndHunts) {
    Cripta t;
    t.heroiEm({2, 6});
    engine::GameObject* o = t.lab->criarMonstroEspecial({2, 4}, {3, 4}, {&t.modelo()});
    ASSERT_TRUE(o);
    Golem& g = *o->getComponent<Golem>();
    EXPECT_TRUE(g.acordando);
    EXPECT_TRUE(g.cacando);
    // A golem laid out by `dormente` sits on the corner in the registry until the hero wakes it;
    // this one skips that stage and blocks its cell while it rises.
    EXPECT_EQ(t.registrada(g), (Celula{4, 4})) << "on its cell from the start";
    t.segundos(kSubida + 0.1f);
    EXPECT_TRUE(g.acordou);
    t.segundos(1.0f);
    EXPECT_TRUE(g.cacando);
    EXPECT_FALSE(t.registrada(g) == (Celula{4, 4})) << "it has set off after the hero";
}
