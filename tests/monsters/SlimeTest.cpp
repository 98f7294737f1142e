// The slime: a cell at a time with a pause and acid at each stop, and one split.
#include "monsters/Slime.h"
#include "monsters/NumeroDano.h"
#include "monsters/RelatorAbates.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

// 2.55 units a second: half a second from one cell centre to the next.
constexpr float kVelocidade = 2.55f;
constexpr double kQuadro = 1.0 / 60.0;

// Sight is 0 here too, so a slime hunts only when a test sets cacando.
std::map<std::string, nlohmann::json> modeloSlime() {
    nlohmann::json v = testsupport::valoresTeste();
    v["velocidadeBase"] = kVelocidade;
    v["campoVisao"] = 0;
    v["rastroAcido"] = "Templates/RastroAcido";
    return {{"Templates/SlimeTeste",
             {{"kind", "Slime"},
              {"name", "Slime"},
              {"tag", "Enemy"},
              {"sprite", "slime_walk_down"},
              {"animation", "animations/slime"},
              {"values", v}}}};
}

// The slime's own template also fills the board's slot for its type, so a slime born from a split
// has the same values as its parent.
struct Charco : TabuleiroTeste {
    explicit Charco(const std::vector<std::string>& mapa)
        : TabuleiroTeste(mapa, testsupport::valoresTeste(), 0.2f, modeloSlime()) {
        lab->modelos.modelosMonstro[kTipoSlime] = &eng->templates().get("Templates/SlimeTeste");
    }
    Slime& slime(Celula c, Direcoes d) {
        Slime& s = criar<Slime>(c, "Templates/SlimeTeste");
        s.direcaoAtual = d;
        return s;
    }
    std::vector<RastroAcido*> pocas() const { return eng->scene().findObjectsOfType<RastroAcido>(); }
    // Slimes on the board: registered on a cell and still there.
    std::vector<Slime*> slimes() const {
        std::vector<Slime*> v;
        // Starts at 2 because entries 0 and 1 belong to the hero and the door. The result keeps
        // registry order, so an older slime comes before its child.
        for (size_t i = 2; i < lab->quadro().personagensLabirinto().size(); ++i)
            if (auto& o = lab->quadro().personagensLabirinto()[i];
                o && !o->destroyed() && !(lab->quadro().posicaoPersonagens()[i] == kCelulaRetirada))
                if (auto* s = o->getComponent<Slime>()) v.push_back(s);
        return v;
    }
    // Numbers already destroyed but still listed in the scene are not counted.
    int numeros() const {
        int n = 0;
        for (auto& o : eng->scene().objects()) n += !o->destroyed() && o->getComponent<NumeroDano>();
        return n;
    }
};

const std::vector<std::string> kCorredor = {
    "###########",
    "#.........#",
    "###########",
};

} // namespace

TEST(SlimePasseio, PausesAtEveryCellAndLaysAcidThere) {
    struct Caso {
        bool cacando;
        double pausa;
    };
    for (const Caso& c : {Caso{false, 3.0}, Caso{true, 1.0}}) {
        SCOPED_TRACE(c.cacando ? "hunting" : "wandering");
        Charco t(kCorredor);
        Slime& s = t.slime({1, 1}, DIREITA);
        s.cacando = c.cacando;
        // The far end of the corridor, beyond the sixth and last stop at {6, 1}, so the hunter
        // doesn't reach the hero within the 8 seconds.
        if (c.cacando) t.heroiEm({9, 1});

        // Note when and where each piece appears.
        std::vector<std::pair<double, RastroAcido*>> postas;
        while (t.agora() < 8.0) {
            t.passos(1);
            for (RastroAcido* r : t.pocas())
                if (std::none_of(postas.begin(), postas.end(), [&](auto& p) { return p.second == r; }))
                    postas.push_back({t.agora(), r});
        }
        // The first piece comes near the start. Wandering then adds one every 3 + 0.5 seconds, at
        // about 0, 3.5 and 7, which makes 3. Hunting adds one every 1.5 seconds, the last at about
        // 7.5, which makes 6.
        const size_t esperadas = c.cacando ? 6 : 3;
        ASSERT_EQ(postas.size(), esperadas);
        for (size_t i = 0; i < postas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(postas[i].second->posicao, (Celula{float(1 + i), 1})) << "one stop per cell, never back";
            EXPECT_EQ(postas[i].second->forma(), RastroAcido::HORIZONTAL);
            if (i == 0) continue;
            // The tolerance is two frames, because pieces are noticed only once per step.
            EXPECT_NEAR(postas[i].first - postas[i - 1].first, c.pausa + 0.5, 2 * kQuadro)
                << "pause, then half a second's walk";
            EXPECT_EQ(postas[i - 1].second->proximoAcido.get(), postas[i].second)
                << "the trail is linked oldest to newest";
        }
        EXPECT_EQ(s.rastroMaisNovo().get(), postas.back().second);
    }
}

TEST(SlimePasseio, TurnsBackOnlyAtADeadEndAndLaysNothingWhenWalledIn) {
    {
        Charco t({"#####", "#...#", "#####"});
        Slime& s = t.slime({2, 1}, DIREITA);
        // Each round puts the slime back in the middle as if it had just come from {1, 1}.
        // Repeating it catches a turn that would happen only some of the time.
        for (int i = 0; i < 20; ++i) {
            s.transform().setPosition(centro({2, 1}));
            s.destino = centro({2, 1});
            s.ultimaPosicao = {1, 1};
            s.movimentar();
            ASSERT_EQ(s.destino, centro({3, 1})) << "a corridor never turns it back";
        }
        // Arrived at the end, moving right.
        s.transform().setPosition(centro({3, 1}));
        s.destino = centro({3, 1});
        s.movimentar();
        EXPECT_EQ(s.direcaoAtual, ESQUERDA) << "the dead end sends it back";
        EXPECT_EQ(s.destino, centro({2, 1}));
        ASSERT_TRUE(s.rastroMaisNovo());
        EXPECT_EQ(s.rastroMaisNovo()->posicao, (Celula{3, 1}));
        // With a single way on, to the left, the piece is an end piece and not a straight one.
        EXPECT_EQ(s.rastroMaisNovo()->forma(), RastroAcido::PONTA_ESQUERDA);
    }
    {
        Charco t({"###", "#.#", "###"});
        Slime& s = t.slime({1, 1}, CIMA);
        t.segundos(7);
        EXPECT_TRUE(t.pocas().empty()) << "no way on: no acid";
        // A pending call shows that the slime has not stopped for good, although it neither moved
        // nor laid acid.
        EXPECT_TRUE(s.isInvoking("movimentar")) << "it keeps trying, round after round";
        EXPECT_EQ(s.transform().position(), centro({1, 1}));
    }
}

TEST(SlimeDivisao, FirstDeathSplitsIntoExactlyTwoThatNeverSplitAgain) {
    Charco t({
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
    });
    RelatorAbates relator;
    relator.entrar(*t.eng);
    Slime& s = t.slime({4, 3}, CIMA);
    // Holds the slime on {4, 3}, so the attacks below hit the cell it stands on.
    s.velocidadeBase = 0;
    t.heroiEm({3, 3});
    t.passos(1);
    // Counted before the split: the parent keeps its entry and becomes one of the two, so exactly
    // one entry may be added.
    const size_t entradas = t.lab->quadro().posicaoPersonagens().size();

    t.lab->tabuleiro().atacarPersonagem(0, {4, 3}, 3);
    EXPECT_TRUE(s.invulneravel);
    EXPECT_EQ(t.registrada(s), (Celula{4, 3})) << "a dying slime keeps its cell";
    // Taken after the killing blow, so that blow's own number is included.
    const int numeros = t.numeros();
    t.lab->tabuleiro().atacarPersonagem(0, {4, 3}, 2);
    // Short enough that the slime is still dying and the first number, which lives about half a
    // second, is still there. A longer wait would lower the count compared below.
    t.segundos(0.2f);
    t.lab->tabuleiro().atacarPersonagem(0, {4, 3}, 2);
    EXPECT_EQ(s.vida(), 0) << "hits while dying are ignored";
    EXPECT_EQ(t.numeros(), numeros) << "and show no number";

    t.segundos(1.0f);
    ASSERT_EQ(t.slimes().size(), 2u);
    ASSERT_EQ(t.lab->quadro().posicaoPersonagens().size(), entradas + 1);
    // Index 0 is the parent, which has the older entry.
    Slime* filho = t.slimes()[1];
    // The hero stands at {3, 3}, left of the parent, so the free side is {5, 3}.
    EXPECT_EQ(t.registrada(*filho), (Celula{5, 3})) << "the child goes to the side away from the hero";
    EXPECT_FALSE(filho->loot);
    for (Slime* x : t.slimes()) {
        EXPECT_FALSE(x->podeReproduzir);
        EXPECT_FALSE(x->invulneravel);
    }
    EXPECT_EQ(s.vida(), s.hpBase) << "back to full health";
    // Must be read before the second deaths, which do count.
    EXPECT_EQ(relator.abates(), 0) << "a split is no kill";

    // The second deaths remove both for good.
    filho->velocidadeBase = 0;
    t.lab->tabuleiro().atacarPersonagem(0, t.registrada(*filho), 3);
    t.lab->tabuleiro().atacarPersonagem(0, t.registrada(s), 3);
    t.segundos(1.0f);
    EXPECT_TRUE(t.slimes().empty());
    // The line above looks at the board's registry, this one at the scene: the objects themselves
    // must be gone too.
    EXPECT_TRUE(t.eng->scene().findObjectsOfType<Slime>().empty());
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), entradas + 1) << "no third slime";
    // One kill for each of the two final deaths, none for the split.
    EXPECT_EQ(relator.abates(), 2);
}

TEST(SlimeDivisao, ASlimeKilledOnItsWayWalksOnOnceSplit) {
    Charco t({
        "#######",
        "#.....#",
        "#.....#",
        "#.....#",
        "#######",
    });
    Slime& s = t.slime({2, 2}, DIREITA);
    // The pause takes 3 seconds and the walk half a second, so 3.2 seconds ends partway between
    // two cells.
    t.segundos(3.2f);
    ASSERT_TRUE(s.movimentando) << "under way to the next cell";
    // No call is waiting while it walks, so no timer set before the blow can explain the later
    // walk.
    ASSERT_FALSE(s.isInvoking("movimentar"));
    t.lab->tabuleiro().atacarPersonagem(0, t.registrada(s), 3);
    t.segundos(1.0f);
    ASSERT_EQ(t.slimes().size(), 2u);
    // Taken after the split, so movement before or during the dying doesn't count.
    const engine::Vec2 onde = s.transform().position();
    bool andou = false;
    // At most 5 seconds, which leaves room for a full 3-second pause; the loop ends at the first
    // movement.
    for (int i = 0; i < 60 * 5 && !andou; ++i) {
        t.passos(1);
        andou = !(s.transform().position() == onde);
    }
    EXPECT_TRUE(andou) << "its walk resumes after the pause";
}
