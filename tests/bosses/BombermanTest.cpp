// The bomber's rules that its animations drive: summoning, teleport, death and clones.
#include "support/ArenaTeste.h"
#include "ui/VictoryCard.h"
#include <gtest/gtest.h>

using testsupport::arenaBomber;
using testsupport::ArenaTeste;

namespace {

// The shipped arena with two clones, built and with the main bomber's aura down.
struct Luta : ArenaTeste {
    // Stays null until the constructor has stepped the engine far enough to find the bomber, so it
    // can be read as soon as a Luta exists.
    Bomberman* principal = nullptr;
    Luta() : ArenaTeste(arenaBomber("{7,7,1},{12,12,2},{12,2,2}")) {
        segundos(3.1f);
        // Character 2 is the first placement entry, the one at the centre. The two entries after
        // it are the clones its list already holds.
        principal = bomber(2);
        // Blows are ignored while the aura is up, so the tests that hurt it need it lowered first.
        principal->mudarVulnerabilidade(false);
    }
    // A removed character keeps its slot and only its cell becomes kCelulaRetirada, so the length
    // of the list says nothing about who is left. The count starts at the first monster and so
    // leaves out the hero.
    size_t vivos() const {
        size_t n = 0;
        for (size_t i = kPrimeiroMonstro; i < lab->quadro().posicaoPersonagens().size(); ++i)
            n += lab->quadro().posicaoPersonagens()[i] != kCelulaRetirada;
        return n;
    }
};

// Two clones are below the limit of four seen in the next test, so it is the full health that
// stops the summoning here.
TEST(Bomberman, SummoningAtFullHealthCreatesNoClone) {
    Luta l;
    const size_t antes = l.lab->quadro().posicaoPersonagens().size();
    l.principal->criarClones();
    EXPECT_EQ(l.lab->quadro().posicaoPersonagens().size(), antes);
    EXPECT_EQ(l.principal->clones.size(), 2u);
}

TEST(Bomberman, SummoningWhenHurtFillsUpToFourClonesAtTheCentre) {
    Luta l;
    l.principal->perderVida(1, Celula{6, 7}, true);
    EXPECT_TRUE(l.principal->invulneravel) << "a survived hit raises the aura";
    const size_t antes = l.lab->quadro().posicaoPersonagens().size();
    l.principal->criarClones();
    ASSERT_EQ(l.lab->quadro().posicaoPersonagens().size(), antes + 2);
    ASSERT_EQ(l.principal->clones.size(), 4u);
    // New characters are appended to the registry, so the old size is the id of the first new
    // clone and the old size plus one that of the second.
    for (size_t i = antes; i < antes + 2; ++i) {
        EXPECT_EQ(l.lab->quadro().posicaoPersonagens()[i], (Celula{7, 7}));
        Bomberman* c = l.bomber(int(i));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->bossPrincipal.get(), l.principal);
        EXPECT_TRUE(c->esperando) << "a new clone sleeps until woken";
    }
    EXPECT_EQ(l.principal->clones[2].get(), l.bomber(int(antes)));
}

TEST(Bomberman, AnInvulnerableBomberIgnoresEveryBlow) {
    Luta l;
    l.principal->mudarVulnerabilidade(true);
    l.principal->perderVida(5, Celula{6, 7}, true);
    EXPECT_EQ(l.principal->vida(), l.principal->hpBase);
    l.principal->mudarVulnerabilidade(false);
    l.principal->perderVida(5, Celula{6, 7}, true);
    EXPECT_EQ(l.principal->vida(), l.principal->hpBase - 5);
}

TEST(Bomberman, TeleportTakesThePlaceOfTheOldestCloneAndThenTheCentre) {
    Luta l;
    Bomberman* primeiro = l.principal->clones[0].get();
    // The id is copied because the clone's object is gone after the next step, when the pointer
    // can no longer be used.
    const int idPrimeiro = primeiro->id;
    const Celula alvo = l.lab->posicaoDe(idPrimeiro);
    l.principal->teleportar();
    EXPECT_EQ(l.lab->posicaoDe(l.principal->id), alvo);
    EXPECT_EQ(l.lab->posicaoDe(idPrimeiro), kCelulaRetirada);
    ASSERT_EQ(l.principal->clones.size(), 1u);
    EXPECT_FALSE(l.principal->invulneravel);
    EXPECT_FALSE(l.principal->invocando);
    l.eng->step();
    EXPECT_EQ(l.lab->personagem(idPrimeiro), nullptr) << "the clone vanishes at once";

    // The first call uses up the one clone left; the second finds the list empty and falls back to
    // the centre.
    l.principal->teleportar();
    l.principal->teleportar();
    EXPECT_EQ(l.lab->posicaoDe(l.principal->id), (Celula{7, 7})) << "no clone left: the arena centre";
    EXPECT_TRUE(l.principal->invulneravel) << "and straight into summoning";
    EXPECT_TRUE(l.principal->invocando);
}

TEST(Bomberman, ADeadCloneLeavesTheListSoTheNextTeleportUsesTheNext) {
    Luta l;
    Bomberman* primeiro = l.principal->clones[0].get();
    // Read before the first clone dies, because its removal moves this one from index 1 to index
    // 0.
    const Celula segundo = l.lab->posicaoDe(l.principal->clones[1]->id);
    primeiro->perderVida(primeiro->hpBase, Celula{0, 0}, false);
    ASSERT_EQ(l.principal->clones.size(), 1u);
    EXPECT_EQ(l.lab->posicaoDe(primeiro->id), kCelulaRetirada);
    l.principal->teleportar();
    EXPECT_EQ(l.lab->posicaoDe(l.principal->id), segundo);
}

TEST(Bomberman, TheMainBombersDeathRemovesEveryCloneBeforeItsOwnDeathPlays) {
    Luta l;
    std::vector<int> ids;
    for (auto& c : l.principal->clones) ids.push_back(c->id);
    l.principal->perderVida(l.principal->hpBase, Celula{6, 7}, true);
    EXPECT_TRUE(l.principal->clones.empty());
    for (int id : ids) EXPECT_EQ(l.lab->posicaoDe(id), kCelulaRetirada);
    // The main bomber counts here too: its cell is retired at once, although its object lives on
    // for the animation.
    EXPECT_EQ(l.vivos(), 0u);
    EXPECT_TRUE(l.principal->esperando);
    EXPECT_TRUE(l.heroi->esperandoAndar) << "the hero is stopped";
    EXPECT_EQ(l.lab->personagem(l.principal->id)->getComponent<Bomberman>(), l.principal)
        << "the main bomber itself stays for its death animation";
    // The death animation ends in the victory card.
    l.segundos(2.5f);
    EXPECT_NE(l.eng->scene().findObjectOfType<VictoryCard>(), nullptr);
}

TEST(Bomberman, FleesToTheFreeNeighbourFarthestFromTheHeroEarlierOnATie) {
    const struct {
        Celula heroi, destino;
    } casos[] = {
        {{7, 5}, {7, 8}},  // below: up
        {{7, 10}, {7, 6}}, // above: down
        {{5, 7}, {8, 7}},  // left: right
        {{5, 5}, {7, 8}},  // up and right tie: up comes first
        {{9, 9}, {7, 6}},  // down and left tie: down comes first
    };
    for (const auto& c : casos) {
        Luta l;
        Bomberman& b = *l.principal;
        // No frame runs between these lines and cacar(), so it decides from exactly this state.
        b.cancelInvoke("liberarBombas");
        b.podeSoltarBomba = false;
        b.esperando = false;
        b.invocando = false;
        b.cacando = true;
        l.lab->tabuleiro().atualizarPosicao(c.heroi, kSlotHeroi);
        b.cacar();
        // The goal is one step from (7,7). With the hero at (5,5), both (7,8) and (8,7) lie two
        // cells off on one axis and three on the other, so the order of directions decides.
        EXPECT_EQ(celulaDoMundo(b.destino.x, b.destino.y), c.destino) << "hero at " << c.heroi.x << "," << c.heroi.y;
        EXPECT_FALSE(b.cacando) << "it looks for the hero again next frame";
    }
}

TEST(Bomberman, TheVictoryBreaksEveryFalseWall) {
    Luta l;
    // Two triggered traps give two false walls after a few frames. The list may hold empty slots,
    // so only the filled ones are counted.
    l.lab->tabuleiro().ativarArmadilha(1, 7);
    l.lab->tabuleiro().ativarArmadilha(13, 7);
    l.segundos(0.1f);
    size_t paredes = 0;
    for (auto& p : l.lab->quadro().paredesFalsasLabirinto()) paredes += bool(p);
    ASSERT_EQ(paredes, 2u);
    l.principal->perderVida(l.principal->hpBase, Celula{6, 7}, true);
    l.segundos(4);
    EXPECT_EQ((*l.lab->labirinto)(1, 7), PAREDE_FALSA);
    EXPECT_EQ((*l.lab->labirinto)(13, 7), PAREDE_FALSA);
}

} // namespace
