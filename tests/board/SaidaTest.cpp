// How a stage ends: the door, the boss hand-over, false walls, the revive and the vault.
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "engine/Settings.h"
#include "support/EstagioTeste.h"
#include <gtest/gtest.h>

using testsupport::EstagioTeste;
using testsupport::registroEstagio;

namespace {

// The one scaly gives the door a kind to release when the hero knocks too early.
nlohmann::json comPorta(int chavesNoChao) {
    auto j = registroEstagio(15, 11);
    j["qntdChavesChao"] = chavesNoChao;
    j["quantidadeScaly"] = 1;
    return j;
}

// Counts entries from index `desde` on that stand one step from the door. The distances along x
// and y are added, so a side neighbour gives 0 + 1 = 1 and a diagonal one 2. Passing the
// registry's old size limits the count to characters added since.
int vizinhosDaPorta(const Labirinto& l, size_t desde) {
    int n = 0;
    for (size_t i = desde; i < l.quadro().posicaoPersonagens().size(); ++i) {
        Celula c = l.quadro().posicaoPersonagens()[i];
        Celula p = l.posicaoPorta;
        n += std::abs(c.x - p.x) + std::abs(c.y - p.y) == 1;
    }
    return n;
}

// Picks up `n` of the keys the build laid on the floor, as the hero's steps would.
void pegarChaves(Labirinto& l, int n) {
    // The search starts again from the front each round, because a pickup erases the entry and
    // shifts those behind it. A failed ASSERT here leaves only this helper, and the calling test
    // runs on.
    for (int pegas = 0; pegas < n;) {
        const auto& itens = l.quadro().itensLabirinto();
        size_t i = 0;
        while (i < itens.size() && !(itens[i] && itens[i]->tag == "Key")) ++i;
        ASSERT_LT(i, itens.size()) << "the record's keys are not all on the floor";
        ASSERT_TRUE(l.tabuleiro().checarExisteItem(l.quadro().posicaoItens()[i]));
        ++pegas;
    }
}

} // namespace

TEST(Saida, KnockWithoutEveryKeyReleasesOneMonsterEachTime) {
    EstagioTeste e(comPorta(3));
    e.segundos(3.1f);
    auto& l = *e.lab;
    ASSERT_EQ(l.quantidadeChave, 3) << "the record's floor keys";
    // Two of three keys leave the door one short, so each knock below adds one monster and the
    // stage stays.
    pegarChaves(l, 2);
    const size_t antes = l.quadro().posicaoPersonagens().size();
    l.tabuleiro().atacarPersonagem(0, l.posicaoPorta, 1);
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), antes + 1);
    EXPECT_EQ(vizinhosDaPorta(l, antes), 1) << "the new monster stands next to the door";
    l.tabuleiro().atacarPersonagem(0, l.posicaoPorta, 1);
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), antes + 2);
    e.eng->step();
    EXPECT_NE(e.eng->scene().findByName("EfeitoPorta"), nullptr);
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1) << "the stage goes on";
    EXPECT_FALSE(e.eng->scenes().pending());
}

TEST(Saida, KnockWithEveryKeyLeavesWithHeartsAndCoinsAndUnpauses) {
    EstagioTeste e(comPorta(3));
    e.segundos(3.1f);
    auto& l = *e.lab;
    pegarChaves(l, 3);
    EXPECT_EQ(l.chavesColetadas, l.quantidadeChave);
    l.moedas = 17;
    e.heroi->hpAtual = 1;
    // The clock is stopped here so that the check for a time scale of 1 proves that leaving starts
    // it again.
    e.eng->clock().timeScale = 0;
    const size_t antes = l.quadro().posicaoPersonagens().size();
    // An explosion at the door with every key does not take the hero through.
    l.tabuleiro().atacarPersonagem(-1, l.posicaoPorta, 2);
    EXPECT_FALSE(e.eng->scenes().pending());
    // The blast came with attacker -1 and not the hero's 0, so the door let a monster out even
    // though no key was missing.
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), antes + 1);
    l.tabuleiro().atacarPersonagem(0, l.posicaoPorta, 1);
    auto& dados = DadosPartida::Instance();
    EXPECT_TRUE(l.portaEstagio->getComponent<Porta>()->aberta);
    EXPECT_EQ(dados.estagioAtual, 2);
    // Coins come from the board and hearts from the hero: both are copied to the run's data on the
    // way out, as the next stage starts from there.
    EXPECT_EQ(dados.moedas, 17);
    EXPECT_EQ(dados.hpAtual, 1);
    // Cleared so that the next stage's record is read instead of this one being used again.
    EXPECT_FALSE(dados.leuEstagio);
    EXPECT_EQ(e.eng->clock().timeScale, 1.0f);
    EXPECT_TRUE(e.eng->scenes().pending()) << "the next stage loads";
}

TEST(Saida, TheStageBeforeABossHandsItsBossOver) {
    const char* arena = R"({"nivel": "9", "nomePt": "a", "nomeEn": "b", "nomeEs": "c", "largura": 3, "altura": 3,
        "labirinto": "{1,1,1},{1,0,1},{1,1,1}", "spritesChao": [], "spritesParede": [], "armadilhas": [],
        "bauFase": "", "ultimaFase": false, "inimigos": "", "victoryCard": "", "warp": [true, false, false],
        "atualicaoCofre": 1})";
    for (bool comBoss : {true, false}) {
        auto rec = comPorta(1);
        rec["antesDoBoss"] = true;
        if (comBoss) rec["bossSeguinte"] = "LabirintoBoss/Teste";
        EstagioTeste e(rec);
        // The arena is written in both passes, so the record's bossSeguinte alone decides whether
        // a boss is handed over.
        e.overlay.write("LabirintoBoss/Teste.json", arena);
        e.segundos(3.1f);
        auto& l = *e.lab;
        pegarChaves(l, l.quantidadeChave);
        l.tabuleiro().atacarPersonagem(0, l.posicaoPorta, 1);
        auto& dados = DadosPartida::Instance();
        EXPECT_EQ(e.eng->settings().getInt("CenaCarregada", 0), 5);
        EXPECT_EQ(dados.bossAtual.has_value(), comBoss);
        // With the boss already loaded the flag stays set; without one there is still a record to
        // read.
        EXPECT_EQ(dados.leuEstagio, comBoss);
        if (comBoss) {
            EXPECT_EQ(dados.bossAtual->nivel, "9");
        }
    }
}

TEST(Saida, FalseWallRisesOnlyAfterTheHeroLeavesAndBreaksBackIntoATrap) {
    EstagioTeste e(comPorta(1));
    e.segundos(3.1f);
    auto& l = *e.lab;
    e.heroi->esperandoAndar = true; // he stays put on the trap
    const Celula sob = l.quadro().posicaoPersonagens()[0];
    (*l.labirinto)(int(sob.x), int(sob.y)) = PAREDE;
    // The wall is made under the hero but its entry holds the retired cell until he steps off,
    // which is why the blast below has nothing to break.
    l.criarParedeFalsa(int(sob.x), int(sob.y));
    e.segundos(0.5f);
    EXPECT_FALSE(l.tabuleiro().checarExisteParedeFalsa(sob)) << "the hero still stands there";
    l.tabuleiro().destruirParedeFalsa(sob); // a blast now finds nothing
    const Celula fora{sob.x + 1, sob.y};
    // The hero's place is held in three spots, his own cell, his transform and the registry, and a
    // move by hand has to change them together.
    e.heroi->posicaoAtual = fora;
    e.heroi->transform().setPosition({coordenadaMundo(fora.x), coordenadaMundo(fora.y)});
    l.tabuleiro().atualizarPosicao(fora, 0);
    e.segundos(0.1f);
    ASSERT_TRUE(l.tabuleiro().checarExisteParedeFalsa(sob));
    l.tabuleiro().destruirParedeFalsa(sob);
    e.segundos(1.0f);
    EXPECT_FALSE(l.tabuleiro().checarExisteParedeFalsa(sob));
    EXPECT_TRUE(l.quadro().paredesFalsasLabirinto().empty());
    // The cell was PAREDE before the wall rose, so this code can only come from the breaking.
    EXPECT_EQ((*l.labirinto)(int(sob.x), int(sob.y)), PAREDE_FALSA) << "the trap is armed again";
}

TEST(Saida, ReviveKeepsTheStageAndDropsTheStagesCoins) {
    EstagioTeste e(comPorta(1), 7, 3);
    e.segundos(3.1f);
    auto& dados = DadosPartida::Instance();
    dados.salvarQuantidadeAnima(2);
    dados.quantidadeAnima = 2;
    dados.hpAtual = 1;
    // The run came in with 3 coins and the board now holds 12. The revive goes back to the 3,
    // fills the hearts and spends one of the two animas.
    e.lab->moedas = 12;
    e.lab->usarAnima();
    EXPECT_EQ(dados.estagioAtual, 1);
    EXPECT_EQ(dados.moedas, 3) << "coins picked up in the failed try are gone";
    EXPECT_EQ(dados.hpAtual, dados.hpPlayer);
    EXPECT_EQ(dados.quantidadeAnima, 1);
    EXPECT_TRUE(dados.leuEstagio) << "the same record is built again";
    EXPECT_TRUE(e.eng->scenes().pending());
}

TEST(Saida, DeathWithoutAnimaEndsTheRunOnceAndLogsIt) {
    EstagioTeste e(comPorta(1), 7, 4);
    e.segundos(3.1f);
    e.lab->moedas = 9;
    e.lab->tabuleiro().morteDoPlayer();
    auto& dados = DadosPartida::Instance();
    EXPECT_EQ(dados.moedas, 9);
    auto log = dados.lerLogMorte();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 1u);
    // The log takes the board's 9 coins, not the 4 the run came in with.
    EXPECT_EQ(log->front().moedasPerdidas, 9);
    EXPECT_EQ(log->front().estagioMorreu, 1);
}

TEST(Saida, VaultBanksUpToItsCeilingAndTheRestStaysCarried) {
    EstagioTeste e(comPorta(1));
    e.segundos(3.1f);
    auto& dados = DadosPartida::Instance();
    dados.salvarMoedas(100);
    const int teto = dados.maximoNoCofre;
    ASSERT_GT(teto, 100);
    e.lab->moedas = teto; // 100 banked + teto carried: the vault fills, 100 stay
    // The vault has room for teto - 100 and takes that much from the teto carried, which leaves
    // 100. The rest is written to both the board and the run's data, so the two agree.
    e.lab->tabuleiro().salvarMoedas();
    EXPECT_EQ(dados.arquivoSave.moedas, teto);
    EXPECT_EQ(e.lab->moedas, 100);
    EXPECT_EQ(dados.moedas, 100);
}
