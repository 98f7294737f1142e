// Spherids: when walking into another one lays an egg, how long they stay
// sterile, and the bomb a dying one leaves.
#include "monsters/Spherid.h"
#include "monsters/Bomba.h"
#include "monsters/Explosao.h"
#include "monsters/Ovo.h"
#include "support/TabuleiroTeste.h"
#include <algorithm>
#include <functional>

using testsupport::Espiao;
using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

// Each test, and each row of the mating table, builds its own Ninho, so eggs, registry ids and
// fertility don't carry over from one case to the next.
struct Ninho : TabuleiroTeste {
    Ninho() : TabuleiroTeste(kSala) {
        lab->modelos.modelosMonstro[kTipoSpherid] = &eng->templates().get("Templates/Spherid");
        lab->modelos.modelosMonstro[kTipoOvoSpherid] = &eng->templates().get("Templates/OvoSpherid");
    }
    // A spherid that neither walks nor looks by itself: the test drives it.
    Spherid& spherid(Celula c, bool fertil) {
        Spherid& s = criar<Spherid>(c, "Templates/Spherid");
        // Switching the component off stops its own updates, yet its sterile spell still runs out
        // as the engine steps: the sterility test below relies on that.
        s.enabled = false;
        // A new spherid starts out sterile, so a fertile one has to be asked for, and `fertil`
        // false keeps the state of birth.
        if (fertil) s.reativarReproducao();
        return s;
    }
    Ovo& ovo(Celula c) {
        Ovo& o = criar<Ovo>(c, "Templates/OvoSpherid");
        return o;
    }
    std::vector<Ovo*> ovos() const {
        std::vector<Ovo*> v;
        for (Ovo* o : eng->scene().findObjectsOfType<Ovo>())
            if (!o->retirado()) v.push_back(o);
        return v;
    }
};

// Steps until the condition holds, for at most `limite` seconds.
bool ate(TabuleiroTeste& t, const std::function<bool()>& condicao, float limite) {
    // Sixty steps count as one second, so a limit of 2 gives 120 steps. The condition is tested
    // before each step and once more after the last, so something that the final step brings about
    // still counts.
    for (int i = 0; i < int(limite * 60); ++i) {
        if (condicao()) return true;
        t.passos(1);
    }
    return condicao();
}

// `s` on its way from its cell towards the neighbour in `d`, not yet half-way.
void aCaminho(Spherid& s, Direcoes d) {
    // The registered cell stays as it was. From {3, 4} towards DIREITA the target is the centre of
    // {4, 4}, and the body stands 0.3 world units along the way.
    const Celula alvo = s.posicaoAtual + passoDirecao(d);
    s.direcaoAtual = d;
    s.destino = centro(alvo);
    const engine::Vec2 aqui = centro(s.posicaoAtual);
    s.transform().setPosition({aqui.x + passoDirecao(d).x * 0.3f, aqui.y + passoDirecao(d).y * 0.3f});
}

} // namespace

TEST(Spherid, MatesOnlyWhenFertileAndTheFirstOneOnTheCellIsASpherid) {
    struct Caso {
        const char* nome;
        bool fertil;
        enum { SPHERID_FERTIL, SPHERID_ESTERIL, OVO, OUTRO, OVO_ANTES_DO_SPHERID, NINGUEM, HEROI, A_PORTA } alvo;
        bool poe;
    };
    // `poe` tells whether an egg is expected. The first three rows show that the fertility of the
    // one walking in decides, while that of the one standing there doesn't matter.
    const Caso casos[] = {
        {"fertile into fertile", true, Caso::SPHERID_FERTIL, true},
        {"fertile into sterile", true, Caso::SPHERID_ESTERIL, true},
        {"sterile into fertile", false, Caso::SPHERID_FERTIL, false},
        {"into an egg", true, Caso::OVO, false},
        {"into another kind of monster", true, Caso::OUTRO, false},
        {"an egg registered before the spherid on that cell", true, Caso::OVO_ANTES_DO_SPHERID, false},
        {"into nobody", true, Caso::NINGUEM, false},
        {"into the hero", true, Caso::HEROI, false},
        {"into the door", true, Caso::A_PORTA, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ninho t;
        const Celula aqui{3, 4}, ali{4, 4};
        Spherid& a = t.spherid(aqui, c.fertil);
        Spherid* b = nullptr;
        switch (c.alvo) {
        case Caso::SPHERID_FERTIL: b = &t.spherid(ali, true); break;
        case Caso::SPHERID_ESTERIL: b = &t.spherid(ali, false); break;
        case Caso::OVO: t.ovo(ali); break;
        case Caso::OUTRO: t.criar(ali).enabled = false; break;
        // Creation order is the point here: the egg enters the registry first, so the check meets
        // it first and looks no further to the spherid behind it.
        case Caso::OVO_ANTES_DO_SPHERID:
            t.ovo(ali);
            b = &t.spherid(ali, true);
            break;
        case Caso::NINGUEM: break;
        case Caso::HEROI: t.heroiEm(ali); break;
        case Caso::A_PORTA: t.lab->tabuleiro().atualizarPosicao(ali, 1); break;
        }
        // Counted after the cell is filled, so an egg placed by the row itself isn't taken for a
        // new one: into an egg, the count is 1 before and 1 after.
        const size_t ovosAntes = t.ovos().size();
        const bool fertilB = b && b->podeReproduzir;

        EXPECT_EQ(a.checarSeOutroSpherid(ali), c.poe);
        const auto ovos = t.ovos();
        // Must hold before going on, because back() on an empty list is undefined. No row that
        // expects an egg puts one down first, so back() is the new one.
        ASSERT_EQ(ovos.size(), ovosAntes + (c.poe ? 1 : 0));
        if (c.poe) {
            EXPECT_EQ(t.registrada(*ovos.back()), aqui) << "laid on the cell of the one that walked in";
            EXPECT_FALSE(ovos.back()->loot);
            EXPECT_FALSE(a.podeReproduzir);
            EXPECT_FALSE(b->podeReproduzir);
        } else {
            EXPECT_EQ(a.podeReproduzir, c.fertil);
            if (b) {
                EXPECT_EQ(b->podeReproduzir, fertilB);
            }
        }
    }
}

// Three scenes share one board on rows 4, 2 and 6, and the egg total has to stay at the 1 laid in
// the first.
TEST(Spherid, WanderingIntoAnotherKeepsGoingAndThenTurnsAwayWhileHuntingNeverMates) {
    Ninho t;
    Spherid& a = t.spherid({3, 4}, true);
    Spherid& b = t.spherid({4, 4}, true);
    aCaminho(a, DIREITA);
    a.movimentar();
    ASSERT_EQ(t.ovos().size(), 1u);
    EXPECT_EQ(a.destino, centro({4, 4})) << "a spherid that has mated keeps its target";
    // Still taken on the next frame: now sterile, it walks back like any monster.
    a.movimentar();
    EXPECT_EQ(t.ovos().size(), 1u);
    EXPECT_EQ(a.destino, centro({3, 4}));

    // Into a monster of another kind: it turns away at once.
    Spherid& c = t.spherid({3, 2}, true);
    t.criar({4, 2}).enabled = false;
    aCaminho(c, DIREITA);
    c.movimentar();
    EXPECT_EQ(t.ovos().size(), 1u);
    EXPECT_EQ(c.destino, centro({3, 2}));
    EXPECT_TRUE(c.podeReproduzir);

    // Hunting: the base hunt, which never mates.
    Spherid& d = t.spherid({3, 6}, true);
    // b is made fertile again and registered on {4, 6}, so nothing but the hunt itself keeps d
    // from mating. d is switched off, which is why update() is called by hand.
    b.reativarReproducao();
    t.lab->tabuleiro().atualizarPosicao({4, 6}, b.id);
    aCaminho(d, DIREITA);
    d.cacando = true;
    d.distanciaMemoria = -1;
    d.update();
    EXPECT_EQ(t.ovos().size(), 1u);
    EXPECT_EQ(d.destino, centro({3, 6}));
    EXPECT_TRUE(d.podeReproduzir);
}

TEST(Spherid, StaysSterileForItsSpellAfterBirthAndAfterEveryEgg) {
    Ninho t;
    Spherid& a = t.spherid({3, 4}, false);
    Spherid& b = t.spherid({4, 4}, false);
    const float esteril = a.tempoEsteril;
    // More than 1 second is needed for the later check on b to mean anything. With a spell of 4,
    // b's old one ends at 4 and the new one runs from 2 to 6, so the look at 2 + 3.5 = 5.5 falls
    // between the two ends. With 1 or less, that look would come no later than the old end.
    ASSERT_GT(esteril, 1.0f);
    t.segundos(esteril - 0.5f);
    EXPECT_FALSE(a.podeReproduzir) << "sterile from birth";
    t.segundos(0.6f);
    ASSERT_TRUE(a.podeReproduzir);
    ASSERT_TRUE(b.podeReproduzir);

    b.desativarReproducao();
    t.segundos(esteril / 2);
    // a, fertile, walks into b halfway through b's spell: b's spell starts over.
    ASSERT_TRUE(a.checarSeOutroSpherid({4, 4}));
    t.segundos(esteril - 0.5f);
    EXPECT_FALSE(a.podeReproduzir);
    EXPECT_FALSE(b.podeReproduzir) << "an older end of sterility must not cut the new spell short";
    t.segundos(0.6f);
    EXPECT_TRUE(a.podeReproduzir);
    EXPECT_TRUE(b.podeReproduzir);
}

TEST(Spherid, LeavesAStrengthOneBombWhereItDies) {
    Ninho t;
    Spherid& s = t.spherid({4, 4}, true);
    // Copied before the blow, so the spherid isn't read once it has died.
    const float pavio = s.tempoExplosao;
    s.perderVida(99, {4, 5}, true);
    ASSERT_TRUE(ate(
        t, [&] { return !t.eng->scene().findObjectsOfType<Bomba>().empty(); }, 2));
    const auto bombas = t.eng->scene().findObjectsOfType<Bomba>();
    ASSERT_EQ(bombas.size(), 1u);
    EXPECT_EQ(bombas[0]->posicaoBomba, (Celula{4, 4}));
    EXPECT_EQ(bombas[0]->forca, 1);
    EXPECT_TRUE(t.eng->scene().findObjectsOfType<Explosao>().empty());

    t.segundos(pavio - 0.1f);
    EXPECT_TRUE(t.eng->scene().findObjectsOfType<Explosao>().empty()) << "the fuse";
    // Burnt cells are gathered over several steps and kept once each, so the flames needn't all be
    // alive at the same moment. Five is the centre plus one cell in each of four directions, the
    // reach of strength 1.
    std::vector<Celula> queimadas;
    ASSERT_TRUE(ate(
        t,
        [&] {
            for (Explosao* e : t.eng->scene().findObjectsOfType<Explosao>())
                if (std::find(queimadas.begin(), queimadas.end(), e->posicao) == queimadas.end())
                    queimadas.push_back(e->posicao);
            return queimadas.size() == 5;
        },
        1));
    for (Celula c : std::vector<Celula>{{4, 4}, {4, 5}, {4, 3}, {5, 4}, {3, 4}})
        EXPECT_NE(std::find(queimadas.begin(), queimadas.end(), c), queimadas.end()) << c.x << "," << c.y;
}
