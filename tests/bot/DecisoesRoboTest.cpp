// The bot's stage decisions and the view they read, on a real board with the real
// hero: which blows it takes, who a blow beside it lands on, and how a plan's goals
// give way to one another.
#include "bot/DecisaoLuta.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"
#include "bot/VistaTabuleiro.h"
#include "stage/Grade.h"
#include "support/TabuleiroTeste.h"
#include <gtest/gtest.h>

using bot::VistaTabuleiro;
using testsupport::TabuleiroComHeroi;

namespace {

// A target whose health the test chooses, as the bot reads it.
class AlvoVivo : public testsupport::Alvo {
public:
    void definir(int vida, bool chave, bool ataque) {
        vidaAtual = vida;
        temChave = chave;
        atacando = ataque;
    }
};

struct Sala {
    TabuleiroComHeroi t{{
        "######",
        "#.H..#",
        "######",
    }};
    engine::Template modelo{"AlvoVivo", [](engine::GameObject& o) { o.addComponent<AlvoVivo>(); }};

    AlvoVivo& adicionar(Celula c) {
        engine::GameObject& o = t.eng->scene().instantiate(modelo, centro(c));
        t.lab->quadro().registrar(c, o.self());
        return *o.getComponent<AlvoVivo>();
    }
    VistaTabuleiro vista() { return VistaTabuleiro(t.eng->scene(), t.heroi); }
};

} // namespace

TEST(DecisaoLuta, StrikesABlowThatFellsOrIsChargedEnoughButNotOneThatOnlyDrawsTheAnswer) {
    // The hero on (2, 1), one target to his right; his blow is 1 plus the bar that is
    // left once the swing has drained it (25, 58, 99 for bars 1 to 3).
    struct Caso {
        const char* nome;
        int vida;
        float adrenalina;
        int hp; // of 3: 1 is weak
        bool chave, atacando, semCaminho;
        bool golpe;
    } casos[] = {
        {"a blow that fells", 1, 0, 3, false, false, false, true},
        {"an uncharged blow that does not", 3, 0, 3, false, false, false, false},
        {"no way to anything else", 3, 0, 3, false, false, true, true},
        {"charged, it opens a fight", 5, 60, 3, false, false, false, true},
        {"charged, but not into its swing", 5, 60, 3, false, true, false, false},
        {"weak, not a fight it need not have", 5, 60, 1, false, false, false, false},
        {"weak, the carrier of a key at full charge", 5, 60, 1, true, false, false, true},
    };
    for (const auto& c : casos) {
        Sala s;
        AlvoVivo& alvo = s.adicionar({3, 1});
        alvo.definir(c.vida, c.chave, c.atacando);
        s.t.heroi->nivelAdrenalina = c.adrenalina;
        s.t.heroi->hpAtual = c.hp;
        const VistaTabuleiro v = s.vista();
        const auto l = bot::Leitura::ler(v, 0);
        const auto d = bot::DecisaoLuta::golpe(l, v, c.semCaminho);
        EXPECT_EQ(d.has_value(), c.golpe) << c.nome;
        if (d) {
            EXPECT_EQ(*d, DIREITA) << c.nome;
        }
    }
}

TEST(VistaTabuleiro, ABlowLandsOnTheFirstEntryOnItsCellAndGoneEntriesAndItemsReadAsGone) {
    Sala s;
    AlvoVivo& primeiro = s.adicionar({3, 1});
    AlvoVivo& segundo = s.adicionar({3, 1});
    primeiro.definir(4, false, false);
    segundo.definir(7, true, false);
    const size_t i1 = s.t.lab->quadro().posicaoPersonagens().size() - 2, i2 = i1 + 1;
    {
        const auto v = s.vista();
        const auto p = v.personagemEm({3, 1});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->indice, i1);
        EXPECT_EQ(p->vida, 4);
        EXPECT_EQ(v.personagens().size(), 2u);
        EXPECT_FALSE(v.personagemEm({4, 1})) << "nobody there";
    }
    // The first one leaves the board: the next blow lands on the second.
    s.t.lab->tabuleiro().atualizarPosicao(kCelulaRetirada, int(i1));
    {
        const auto v = s.vista();
        const auto p = v.personagemEm({3, 1});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->indice, i2);
        EXPECT_TRUE(p->temChave);
        const auto todos = v.personagens();
        ASSERT_EQ(todos.size(), 1u);
        EXPECT_EQ(todos[0].indice, i2);
    }
    // A monster waiting inside a wall is read as such.
    s.adicionar({0, 1});
    EXPECT_TRUE(s.vista().personagens().back().naParede);

    // An item slot whose item is gone keeps its place and reads as gone.
    engine::GameObject& chave = s.t.eng->scene().createObject("Chave");
    chave.tag = "Key";
    s.t.lab->quadro().adicionarItem({4, 1}, chave.self());
    s.t.lab->quadro().adicionarItem({1, 1}, {});
    const auto itens = s.vista().itens();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_TRUE(itens[0].existe);
    EXPECT_EQ(itens[0].tag, "Key");
    EXPECT_EQ(itens[0].celula, (Celula{4, 1}));
    EXPECT_FALSE(itens[1].existe);
}

TEST(Plano, TheFirstGoalWithAWayGivesTheStepAndAGoalPutBeforeComesFirst) {
    // Rows from the top: the hero at (1, 1); (5, 3) is walled off.
    Grade g(7, 5, PAREDE);
    for (Celula c : {Celula{1, 1}, Celula{2, 1}, Celula{3, 1}, Celula{1, 2}, Celula{1, 3}, Celula{5, 3}})
        g(int(c.x), int(c.y)) = CHAO;
    const bot::MapaPerigo mapa(g);
    bot::Plano p;
    p.depois({{5, 3}}, bot::MapaPerigo::kSemLimite);
    EXPECT_FALSE(p.primeiroPasso(mapa, {1, 1}, {})) << "no way to the only goal";
    p.depois({{3, 1}}, bot::MapaPerigo::kSemLimite);
    EXPECT_EQ(p.primeiroPasso(mapa, {1, 1}, {}), DIREITA) << "the walled-off goal gives way to the next";
    p.antes({{1, 3}}, bot::MapaPerigo::kSemLimite);
    EXPECT_EQ(p.primeiroPasso(mapa, {1, 1}, {}), CIMA);
    p.esquecer();
    EXPECT_FALSE(p.primeiroPasso(mapa, {1, 1}, {}));
}

TEST(Leitura, TrapPricesFollowTheGridAsItChangesAndTheHeroWeakening) {
    // The traps' prices are kept from one decision to the next; a trap laid or gone,
    // or the hero weakening, must show in the next one all the same.
    Sala s;
    Grade& g = *s.t.lab->labirinto;
    const VistaTabuleiro v = s.vista();
    bot::Leitura l(g);
    const Celula c{4, 1};
    struct Passo {
        int32_t codigo;
        bool fraco;
        int preco;
    };
    for (const Passo& p : std::vector<Passo>{{CHAO, false, 0},
                                             {ESPINHO, false, bot::kPrecoEspinho},
                                             {TEIA, false, bot::kPrecoTeia},
                                             {TEIA, true, bot::kPrecoArmadilhaFraco},
                                             {PAREDE_FALSA, false, bot::kPrecoParedeFalsa},
                                             {CHAO, false, 0}}) {
        g(int(c.x), int(c.y)) = p.codigo;
        l.fraco = p.fraco;
        // Asked twice: the second answer comes from what the first one kept.
        for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(l.perigo(v).custo(c), p.preco) << p.codigo << " " << p.fraco;
    }
}
