// Each shipped arena played to its victory card from a fresh save, in the boss
// scene the game builds: the save gains exactly that boss's fragment and the stage
// select opens what the fragment promises.
#include "bosses/Bomberman.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/Escudeiro.h"
#include "bosses/LabirintoBoss.h"
#include "core/Cenas.h"
#include "player/Player.h"
#include "progress/SaveSystem.h"
#include "ui/Creditos.h"
#include "ui/GameOver.h"
#include "ui/TelaSelecaoFases.h"
#include "ui/TelasFixture.h"
#include "ui/Textos.h"
#include "ui/VictoryCard.h"
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// One blow of the hero's on a cell, as the board referees it.
void golpe(Tabuleiro& tabuleiro, Celula alvo) { tabuleiro.atacarPersonagem(kSlotHeroi, alvo, 99); }

// One move towards the victory by each boss's own rule, through the board only:
// the bomber while its bubble is down, the snake from its first segment until one
// is left and then on the head, the squire after a power-up from behind or the side.
void atacarOChefe(LabirintoBoss& lab) {
    Tabuleiro& tabuleiro = lab;
    const Celula heroi = tabuleiro.posicaoDe(kSlotHeroi);
    for (int i = kPrimeiroMonstro; i < int(lab.quadro().posicaoPersonagens().size()); ++i) {
        engine::GameObject* o = tabuleiro.personagem(i);
        if (!o || tabuleiro.posicaoDe(i) == kCelulaRetirada) continue;
        if (auto* b = o->getComponent<Bomberman>(); b && b->isBoss) {
            if (!b->invulneravel) golpe(tabuleiro, b->posicaoAtual);
            return;
        }
        if (auto* c = o->getComponent<CabecaCobra>()) {
            const auto& corpo = c->corpoCompleto;
            if (corpo && corpo->segmentos() >= 2) {
                if (CorpoCobra* s = corpo->partesCorpo.front().get()) golpe(tabuleiro, s->posicaoAtual);
            } else {
                golpe(tabuleiro, c->posicaoAtual);
            }
            return;
        }
        if (auto* e = o->getComponent<Escudeiro>()) {
            if (e->invulneravel) {
                for (const Celula& p : e->posicoesPowerUp)
                    if (tabuleiro.checarExisteItem(p)) break;
            } else if (!e->checarPlayerAtacouFrente(heroi)) {
                golpe(tabuleiro, e->posicaoAtual);
            }
            return;
        }
    }
}

// Loads the arena stage `estagio` hands over and plays it until its card has
// finished: the door for the first two, the closing credits after the last.
// Returns the card's boss, or -1 when no card came.
int vencerArena(Telas& t, int estagio) {
    auto& dados = DadosPartida::Instance();
    dados.estagioAtual = estagio;
    dados.escolherBossDoEstagio(estagio);
    t.carregar(cenas::kBoss);
    int boss = -1;
    // Ten minutes of game time at most; each fight here lasts a few seconds.
    for (int passo = 0; passo < 60 * 600; ++passo) {
        auto* lab = t.cena().findObjectOfType<LabirintoBoss>();
        if (!lab) return t.atual() == cenas::kCreditosFinais ? boss : -1;
        if (auto* card = t.cena().findObjectOfType<VictoryCard>()) boss = card->bossAtual;
        if (boss >= 0 && lab->posicaoPorta != kCelulaRetirada) return boss;
        auto* heroi = t.cena().findObjectOfType<Player>();
        if (boss < 0 && heroi && !heroi->esperandoAndar && passo % 15 == 0) atacarOChefe(*lab);
        t.eng->step();
    }
    return -1;
}

TEST(VitoriaArenas, EachArenaWonFromAFreshSaveUnlocksExactlyItsOwnFragmentAndCard) {
    const struct {
        int estagio;
        int boss;
        std::array<bool, 3> fragmentos;
        int vaultLevel;
    } casos[] = {{9, 0, {true, false, false}, 1}, {18, 1, {false, true, false}, 2}, {27, 2, {false, false, true}, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE("arena of stage " + std::to_string(c.estagio));
        Telas t;
        ASSERT_EQ(SaveSystem::LoadSave(), SaveFile{}) << "a fresh save";
        ASSERT_EQ(vencerArena(t, c.estagio), c.boss);
        const SaveFile s = SaveSystem::LoadSave();
        EXPECT_EQ(s.fragmentoBoss1, c.fragmentos[0]);
        EXPECT_EQ(s.fragmentoBoss2, c.fragmentos[1]);
        EXPECT_EQ(s.fragmentoBoss3, c.fragmentos[2]);
        EXPECT_EQ(s.nivelCofre, c.vaultLevel);

        // The stage select of the next run.
        DadosPartida::zerarDados();
        t.carregar(cenas::kSelecaoFases);
        t.passos(1);
        auto* tela = t.cena().findObjectOfType<TelaSelecaoFases>();
        ASSERT_NE(tela, nullptr);
        EXPECT_TRUE(tela->botoes[0]->activeSelf());
        EXPECT_EQ(tela->botoes[1]->activeSelf(), c.fragmentos[0]) << "second start";
        EXPECT_EQ(tela->botoes[2]->activeSelf(), c.fragmentos[1]) << "third start";
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(tela->joias[k]->activeSelf(), c.fragmentos[k]) << "gem " << k;
    }
}

// Whatever was won before, a victory adds its own fragment and takes none away.
TEST(VitoriaArenas, AVictoryAddsItsFragmentToThoseAlreadyWon) {
    Telas t;
    SaveSystem::SaveGame(0, 0, 0, 0, 0, 0, 1, true, false, false);
    ASSERT_EQ(vencerArena(t, 18), 1);
    const SaveFile s = SaveSystem::LoadSave();
    EXPECT_TRUE(s.fragmentoBoss1);
    EXPECT_TRUE(s.fragmentoBoss2);
    EXPECT_FALSE(s.fragmentoBoss3);
}

// The last boss's credits lead to the screen that closes the run: a won game says
// it is won, shows what the vault kept and opens no shop lesson over it, even for a
// player who has not had the lesson yet. The next run's game over is a defeat again.
TEST(VitoriaArenas, AfterTheLastCreditsTheRunClosesAsAVictoryWithNoShopBox) {
    for (int idioma : {0, 1, 2}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        Telas t;
        t.settings().setInt("Idioma", idioma);
        ASSERT_EQ(t.settings().getInt("Tutorial2", 0), 0);
        DadosPartida::Instance().salvarMoedas(640);
        ASSERT_EQ(vencerArena(t, 27), 2);
        ASSERT_EQ(t.atual(), cenas::kCreditosFinais);
        auto* creditos = t.cena().findObjectOfType<Creditos>();
        ASSERT_NE(creditos, nullptr);
        ASSERT_TRUE(t.clicar("botaoVoltar"));
        ASSERT_TRUE(t.esperarCena(cenas::kGameOver));
        t.segundos(1);

        const auto k = size_t(idioma);
        EXPECT_EQ(t.texto("Titulo"), telas::traducoes("gameover", "vitoria")[k]);
        EXPECT_EQ(t.texto("TextoVitoria"), telas::traducoes("gameover", "vitoriaTexto")[k]);
        auto* go = t.cena().findObjectOfType<GameOver>();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->moedasTotais->text, "640/" + std::to_string(DadosPartida::Instance().maximoNoCofre));
        EXPECT_FALSE(go->estagio) << "no stage where the run was lost";
        EXPECT_EQ(t.objetoMesmoOculto("MensagemLoja"), nullptr) << "no shop box over a won game";
        for (const auto& o : t.cena().objects()) {
            auto* l = o->getComponent<engine::Label>();
            if (!l || !o->activeInHierarchy()) continue;
            for (const char* chave : {"titulo", "moedasPerdidas"})
                EXPECT_NE(l->text, telas::traducoes("gameover", chave)[k]) << o->name;
        }
        EXPECT_TRUE(t.clicar("btnJogarNovamente"));
        EXPECT_FALSE(DadosPartida::Instance().jogoVencido) << "a new run";

        // A later run that ends in a death closes as a defeat, with the lesson box.
        t.carregar(cenas::kGameOver);
        t.passos(1);
        EXPECT_EQ(t.texto("Titulo"), telas::traducoes("gameover", "titulo")[k]);
        EXPECT_NE(t.objetoMesmoOculto("MensagemLoja"), nullptr);
    }
}

} // namespace
