// A monster in a fight: its attack loop, the hits it takes, its death and its loot.
#include "monsters/NumeroDano.h"
#include "monsters/RelatorAbates.h"
#include "support/TabuleiroTeste.h"
#include <deque>

using testsupport::Espiao;
using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala9x9;

// A strike lands on a frame, so moments are compared to within one frame.
constexpr double kQuadro = 1.0 / 60.0;

} // namespace

TEST(EnemyAtaque, StrikesEveryTempoAtaqueUntilTheHeroLeaves) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({4, 4});
    e.tempoAtaque = 1.0f;
    t.heroiEm({5, 4});
    // Strikes fall about 0, 1, 2 and 3 s after the first, so 3.5 s holds four. The gaps are what
    // is measured, since the first strike also depends on when the monster notices the hero.
    t.segundos(3.5f);
    ASSERT_EQ(e.golpes.size(), 4u);
    for (size_t i = 1; i < e.golpes.size(); ++i) EXPECT_NEAR(e.golpes[i] - e.golpes[i - 1], 1.0, kQuadro + 1e-6);
    EXPECT_EQ(e.direcaoAtual, DIREITA);
    EXPECT_EQ(e.transform().position(), centro({4, 4})) << "it stands while it strikes";
    EXPECT_TRUE(e.atacando);

    // The hero walks off; the next attack finds nobody and the loop ends there.
    t.heroiEm({1, 7});
    while (t.agora() < e.golpes.back() + 1.0 + 2 * kQuadro) t.passos(1);
    // By now the next strike has been due for two frames: the attack has run, found its cell empty
    // and closed the loop without a call to pararDeAtacar.
    EXPECT_FALSE(e.atacando);
    EXPECT_FALSE(e.isInvoking("atacar"));
    EXPECT_FALSE(e.animacao->getBool("Atacando"));
    t.segundos(0.5f);
    EXPECT_EQ(e.golpes.size(), 4u);
}

TEST(EnemyAtaque, AHitTurnsItToTheAttackerAndItStrikesBackAQuarterSecondLater) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({4, 4});
    // With no sight and no speed, neither spotting the hero nor walking can start the fight, which
    // leaves the blow as the cause of what follows.
    e.campoVisao = 0;
    e.velocidadeBase = 0;
    e.direcaoAtual = CIMA;
    t.heroiEm({3, 4});
    t.passos(1);

    const double golpe = t.agora();
    // The arguments are the attacker's id, 0 for the hero, then the cell struck and the damage.
    // The victim is whoever the board has on that cell.
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 1);
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 1); // already attacking: no second counter-attack
    // It had 3: both blows cost life, though just the first one starts a counter-attack.
    EXPECT_EQ(e.vida(), 1);
    EXPECT_EQ(e.direcaoAtual, ESQUERDA);
    // Unflipped means facing left; the flip is for the right, as checked at the end.
    EXPECT_FALSE(e.sRenderer->flipX);
    EXPECT_EQ(e.destino, centro({4, 4}));
    EXPECT_EQ(e.sRenderer->tint, (engine::Color{128, 128, 128, 255})) << "the flash";
    EXPECT_FALSE(e.cacando) << "being hit does not make it hunt";
    const auto numeros = t.eng->scene().findObjectsOfType<NumeroDano>();
    ASSERT_EQ(numeros.size(), 2u) << "a damage number for each blow";
    EXPECT_EQ(numeros[0]->gameObject().transform.position(), centro({4, 4}));

    // Long enough for the answer at 0.25 s and for the flash to fade, yet over before the loop's
    // second strike.
    t.segundos(0.9f);
    ASSERT_EQ(e.golpes.size(), 1u);
    EXPECT_NEAR(e.golpes[0] - golpe, 0.25, kQuadro + 1e-6);
    EXPECT_EQ(e.sRenderer->tint, engine::Color::white());

    // From the right it turns and flips.
    t.heroiEm({5, 4});
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 1);
    EXPECT_EQ(e.direcaoAtual, DIREITA);
    EXPECT_TRUE(e.sRenderer->flipX);
}

// Leaving the loop does not take back an attack already on its way: the swing
// runs, finds nobody and ends the loop again, and nothing lands.
TEST(EnemyAtaque, LeavingTheLoopLetsAPendingAttackSwingAtNobody) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({4, 4});
    e.campoVisao = 0;
    e.velocidadeBase = 0;
    e.direcaoAtual = CIMA;
    t.heroiEm({3, 4});
    t.passos(1);
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 1); // the counter-attack, a quarter second off
    ASSERT_TRUE(e.isInvoking("atacar"));
    // Clears `atacando` but leaves the call already scheduled, so for up to a quarter of a second
    // the two disagree. A false flag therefore does not mean that no attack is coming.
    e.pararDeAtacar();
    EXPECT_FALSE(e.atacando);
    EXPECT_TRUE(e.isInvoking("atacar")) << "the pending attack stays";
    t.heroiEm({1, 7});
    bool balancou = false;
    for (int i = 0; i < 60; ++i) {
        t.passos(1);
        // Sampled in each frame, because the swing may be over by the time the loop ends.
        balancou = balancou || e.animacao->state() == "Atacando";
    }
    EXPECT_TRUE(balancou) << "the swing runs";
    EXPECT_TRUE(e.golpes.empty()) << "and lands on nobody";
    EXPECT_FALSE(e.atacando);
    EXPECT_FALSE(e.isInvoking("atacar")) << "the loop ends there";
    EXPECT_FALSE(e.animacao->getBool("Atacando"));
}

TEST(EnemyAtaque, AHitWithoutAnAttackerFreezesItAndGetsNoAnswer) {
    TabuleiroTeste t(kSala);
    Espiao& e = t.criar({4, 4});
    e.campoVisao = 0;
    e.direcaoAtual = CIMA;
    t.heroiEm({3, 4});
    t.passos(1);
    const engine::Vec2 antes = e.transform().position();

    // Attacker -1 is nobody, as with a trap. There is no one to turn to or strike back at, so the
    // direction and `atacando` stay as they were.
    t.lab->tabuleiro().atacarPersonagem(-1, {4, 4}, 1);
    EXPECT_EQ(e.vida(), 2);
    EXPECT_TRUE(e.flinch);
    EXPECT_EQ(e.direcaoAtual, CIMA);
    EXPECT_FALSE(e.atacando);
    EXPECT_EQ(e.transform().position(), centro({4, 4}));
    // Five frames are about 0.083 s, inside the freeze; the 0.1 s that follows brings it to about
    // 0.18 s, when the freeze is over.
    t.passos(5);
    EXPECT_EQ(e.transform().position(), centro({4, 4})) << "frozen";
    t.segundos(0.1f);
    EXPECT_FALSE(e.flinch);
    t.segundos(1);
    EXPECT_TRUE(e.golpes.empty());
    EXPECT_NE(e.transform().position(), antes) << "it walks on afterwards";
}

TEST(EnemyMorte, LeavesTheBoardAtOnceAndPaysItsLootAndKeyOnce) {
    // Declared before the board and so destroyed after it: entrar ties it to the board's engine.
    RelatorAbates relator;
    TabuleiroTeste t(kSala);
    relator.entrar(*t.eng);
    t.lab->quantidadeChave = 3;
    Espiao& e = t.criar({4, 4});
    e.loot = true;
    // Sets the upper limit of the coin draw, which is why the purse is expected to hold between 0
    // and 4.
    e.hpBase = 4;
    e.ativarChave();
    ASSERT_TRUE(e.cristal);
    EXPECT_TRUE(e.cristal->activeSelf()) << "a key carrier shows its crystal";
    // Once the monster is removed, `e` dangles. This Ref can still be asked and turns false, and
    // nothing after that point reads `e`.
    engine::Ref<engine::GameObject> objeto = e.gameObject().self();
    t.heroiEm({3, 4});
    t.passos(1);

    // 9 is more than its life, so this one blow kills.
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 9);
    EXPECT_EQ(t.registrada(e), kCelulaRetirada) << "off the board as the blow lands";
    EXPECT_EQ(t.lab->checarQualPersonagem({4, 4}), -1);
    EXPECT_TRUE(e.animacao->getBool("Morto"));
    // The kill is counted when the object is removed, not when the blow lands: 0 here, 1 once the
    // death has played out.
    EXPECT_EQ(relator.abates(), 0);
    t.lab->tabuleiro().atacarPersonagem(0, {4, 4}, 9); // the cell is empty now
    t.segundos(0.15f);
    ASSERT_TRUE(objeto) << "still playing its death";
    EXPECT_EQ(t.registrada(e), kCelulaRetirada) << "a dying monster stays where it fell";

    t.segundos(0.1f);
    EXPECT_FALSE(objeto);
    EXPECT_EQ(relator.abates(), 1);
    EXPECT_TRUE(t.eng->scene().findByName("Fumaca")) << "a puff where it was removed";
    t.segundos(1);
    EXPECT_FALSE(t.eng->scene().findByName("Fumaca"));
    EXPECT_EQ(t.lab->chavesColetadas, 1);
    EXPECT_GE(t.lab->moedas, 0);
    EXPECT_LE(t.lab->moedas, 4);
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), 3u) << "registry entries are never removed";

    // Removed twice in one frame (its animation and a direct call): one payment, one kill.
    Espiao& outro = t.criar({2, 2});
    outro.loot = true;
    outro.ativarChave();
    // No frame passes between the two calls, so the object is still there for the second. Whatever
    // blocks a second payment has to be in place by the end of the first call.
    outro.destruir();
    outro.destruir();
    t.segundos(1);
    EXPECT_EQ(t.lab->chavesColetadas, 2);
    EXPECT_EQ(relator.abates(), 2);

    // Without loot nothing is paid, not even a carried key.
    Espiao& semLoot = t.criar({2, 2});
    semLoot.ativarChave();
    semLoot.destruir();
    t.segundos(1);
    EXPECT_EQ(t.lab->chavesColetadas, 2);
}

TEST(EnemyMorte, APendingAttackNeverRunsOnceItIsOffTheBoard) {
    struct Caso {
        const char* nome;
        bool emCombate; // in the attack loop when it is killed
        int atacante;   // 0 the hero, -1 a trap
    };
    const Caso casos[] = {
        {"killed by the hero: its counter-attack is dropped", false, 0},
        {"killed mid-loop by a trap: its next attack is dropped", true, -1},
        {"killed mid-loop by the hero", true, 0},
        {"killed by a trap while wandering: it lies where it fell", false, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabuleiroTeste t(kSala, testsupport::valoresTeste(), 0.8f);
        Espiao& e = t.criar({4, 4});
        e.tempoAtaque = 0.3f;
        // Blind, it is not in the loop when the blow comes. In the other cases it sees the hero
        // beside it and has struck once within the three frames.
        if (!c.emCombate) e.campoVisao = 0;
        t.heroiEm(c.emCombate ? Celula{5, 4} : Celula{4, 3});
        t.passos(3);
        ASSERT_EQ(e.golpes.size(), c.emCombate ? 1u : 0u);
        ASSERT_EQ(e.isInvoking("atacar"), c.emCombate);

        t.lab->tabuleiro().atacarPersonagem(c.atacante, {4, 4}, 9);
        // Checked right after the blow, with no step between: dying has to cancel the call itself,
        // including a counter-attack the same blow would have started.
        EXPECT_FALSE(e.isInvoking("atacar"));
        const size_t golpes = e.golpes.size();
        // Read after the blow, since being hit can put the monster back on the centre of its cell.
        const engine::Vec2 caiu = e.transform().position();
        // 40 frames are about 0.67 s, more than the 0.3 s of tempoAtaque or the quarter second of
        // a counter-attack, so a call left pending would have run. `e` is read throughout, so the
        // monster has to outlast the loop.
        for (int i = 0; i < 40; ++i) {
            t.passos(1);
            ASSERT_NE(e.animacao->state(), "Atacando");
            ASSERT_EQ(t.registrada(e), kCelulaRetirada);
            ASSERT_EQ(e.transform().position(), caiu);
        }
        EXPECT_EQ(e.golpes.size(), golpes);
    }
}

TEST(EnemyLoot, DrawsCoinsAndAHerbWithASecondChance) {
    struct Caso {
        const char* nome;
        float cura, segundo;
        std::deque<int> sorteios;
        int moedas;
        bool erva;
    };
    // A draw below `segundo` wins the second chance, while a herb draw up to and including `cura`
    // gives the herb. {0, 49, 2, 99, 50}: no coins, 49 < 50 wins, 2 coins; 99 > 20 is no herb, and
    // 50 is not below 50, so no retry. {1, 30, 10, 20}: 1 coin, 30 misses, 10 wins the retry, and
    // 20 gives the herb.
    const Caso casos[] = {
        {"coins and a herb at the first draw", 20, 0, {3, 10}, 3, true},
        {"no coins: the second chance wins and draws again", 20, 50, {0, 49, 2, 99, 50}, 2, false},
        {"the second-chance comparison is strict", 20, 50, {0, 50, 99, 50}, 0, false},
        {"a herb chance of 0 still gives a herb on a draw of 0", 0, 0, {1, 0}, 1, true},
        {"the herb's second chance", 20, 50, {1, 30, 10, 20}, 1, true},
        {"the herb's second chance draws and misses", 20, 50, {1, 30, 10, 21}, 1, false},
        {"no second chance at all", 20, 0, {0, 0, 21, 0}, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::deque<int> fila = c.sorteios;
        std::vector<std::pair<int, int>> faixas;
        // Takes the place of the random source: it notes the range asked for, low end included and
        // high end excluded, and hands out the next scripted draw.
        auto range = [&](int a, int b) {
            faixas.push_back({a, b});
            EXPECT_FALSE(fila.empty()) << "one draw too many";
            // front() on an empty deque is undefined, so a surplus draw is reported and answered
            // with the lowest value.
            if (fila.empty()) return a;
            const int v = fila.front();
            fila.pop_front();
            // A scripted value outside the range means the draws come in another order than the
            // case assumes.
            EXPECT_GE(v, a);
            EXPECT_LT(v, b);
            return v;
        };
        const Enemy::Loot l = Enemy::sortearLoot(4, c.cura, c.segundo, range);
        EXPECT_EQ(l.moedas, c.moedas);
        EXPECT_EQ(l.cura, c.erva);
        EXPECT_TRUE(fila.empty()) << "draws left over";
        ASSERT_FALSE(faixas.empty());
        // The upper bound is exclusive, so an hpBase of 4 asks for 0 to 5 and can yield 4 coins.
        EXPECT_EQ(faixas[0], (std::pair<int, int>{0, 5})) << "coins from 0 to hpBase";
    }
}
