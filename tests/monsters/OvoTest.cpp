// Eggs: they lie still, hatch into a spherid when their animation ends, and
// break at the first hit of any kind.
#include "monsters/Ovo.h"
#include "engine/AnimationController.h"
#include "engine/AssetStore.h"
#include "monsters/NumeroDano.h"
#include "monsters/Spherid.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala7x7;

// A board that knows the spherid and egg templates by monster type, so that monsters of these
// types can be made during play.
struct Ninho : TabuleiroTeste {
    Ninho() : TabuleiroTeste(kSala) {
        lab->modelos.modelosMonstro[kTipoSpherid] = &eng->templates().get("Templates/Spherid");
        lab->modelos.modelosMonstro[kTipoOvoSpherid] = &eng->templates().get("Templates/OvoSpherid");
    }
    // Spherids already taken off the board are left out, even if the scene still lists them.
    std::vector<Spherid*> spherids() const {
        std::vector<Spherid*> v;
        for (Spherid* s : eng->scene().findObjectsOfType<Spherid>())
            if (!s->retirado()) v.push_back(s);
        return v;
    }
    // How long the egg's animation takes from laying to hatching.
    float tempoChocar() {
        auto ctl = eng->assets().shared<engine::AnimationController>("animations/egg");
        float t = 0;
        // Adds up every state of the controller, which equals the hatching time as long as each
        // state plays once, one after another.
        for (const auto& [estado, clip] : ctl->states) t += clip.length();
        return t;
    }
};

} // namespace

TEST(Ovo, LiesStillAndHatchesIntoASpheridOnItsCell) {
    Ninho t;
    Ovo& ovo = t.criar<Ovo>({3, 3}, "Templates/OvoSpherid");
    const engine::Ref<Ovo> ref = engine::refOf(&ovo);
    const float chocar = t.tempoChocar();
    ASSERT_GT(chocar, 1.0f);
    t.heroiEm({3, 4}); // right next to it, in plain sight
    // Stops 0.2 seconds short of hatching. The 0.4 seconds further down then end 0.2 seconds past
    // it, so both sides of the moment are seen.
    t.segundos(chocar - 0.2f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(t.spherids().empty());
    EXPECT_FALSE(ovo.atacando) << "an egg never strikes";
    EXPECT_EQ(ovo.transform().position(), centro({3, 3})) << "an egg never moves";
    EXPECT_TRUE(t.lab->tabuleiro().checarExisteMonstro({3, 3})) << "an egg blocks its cell";

    // Copied while the egg exists; after hatching the reference `ovo` must not be used, only `ref`
    // and this number.
    const int id = ovo.id;
    t.segundos(0.4f);
    EXPECT_FALSE(ref) << "the egg is gone";
    // A monster that leaves keeps its entry in the list, marked with kCelulaRetirada, so the other
    // ids stay valid.
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens()[size_t(id)], kCelulaRetirada);
    const auto filhos = t.spherids();
    ASSERT_EQ(filhos.size(), 1u);
    EXPECT_EQ(t.registrada(*filhos[0]), (Celula{3, 3}));
    EXPECT_FALSE(filhos[0]->loot) << "monsters born during play drop nothing";
    EXPECT_FALSE(filhos[0]->podeReproduzir) << "born sterile";
}

TEST(Ovo, BreaksAtAnyHitFromAnySource) {
    struct Caso {
        const char* nome;
        int atacante; // 0 the hero, 2 a monster, -1 nobody (a trap, a blast)
        int dano;
    };
    const Caso casos[] = {
        {"the hero's weakest blow", 0, 1},
        {"a monster's blow", 2, 4},
        {"a blast", -1, 2},
        {"acid", -1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ninho t;
        t.heroiEm({3, 4});
        t.criar({1, 1}).enabled = false; // index 2: the monster that may strike
        Ovo& ovo = t.criar<Ovo>({3, 3}, "Templates/OvoSpherid");
        const engine::Ref<Ovo> ref = engine::refOf(&ovo);
        const int id = ovo.id;
        t.lab->tabuleiro().atacarPersonagem(c.atacante, {3, 3}, c.dano);
        // Read before any step has run: the cell is freed within the attack itself, while the
        // object is only required to be gone one step later.
        EXPECT_EQ(t.lab->quadro().posicaoPersonagens()[size_t(id)], kCelulaRetirada) << "off the board at once";
        const auto numeros = t.eng->scene().findObjectsOfType<NumeroDano>();
        ASSERT_EQ(numeros.size(), 1u) << "the hit's damage number";
        t.passos(1);
        EXPECT_FALSE(ref);
        // Waits half a second beyond the full hatching time, so a hatching that was merely still
        // pending would show up.
        t.segundos(t.tempoChocar() + 0.5f);
        EXPECT_TRUE(t.spherids().empty()) << "a broken egg hatches nothing";
    }
}
