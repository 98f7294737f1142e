/*
 * Checks the combat, loot and trap rules on small boards drawn as text, with a hero placed by
 * TabuleiroComHeroi. A test may adjust DadosPartida through the setup callback, then acts through
 * the board or lets the hero walk, and steps the engine until the result shows. DadosPartida is
 * shared state that carries the hero's health and the run's coins and stage. Setting
 * esperandoAndar keeps the hero on his cell, so that only the calls under test change anything.
 * Effects are counted by object name, after a step has let them appear.
 */
#include "board/ParedeFalsa.h"
#include "support/TabuleiroTeste.h"
#include <gtest/gtest.h>
#include <set>

using namespace testsupport;

namespace {
// Cells are (column, row) with row 0 at the bottom of the drawing. Here the hero H stands on (2,
// 2) and the monster M on (3, 2), right beside him.
const std::vector<std::string> kSala = {
    "######", "#....#", "#.HM.#", "#....#", "######",
};
} // namespace

TEST(Combate, BlowGoesToTheLowestIndexOnTheCellOrShowsAMiss) {
    TabuleiroComHeroi t(kSala, [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 5; });
    t.heroi->esperandoAndar = true;
    Alvo& primeiro = *t.monstros[0];
    // Put on the first monster's cell on purpose, so that a blow there has two candidates.
    Alvo& segundo = *t.adicionarMonstro({3, 2});

    // A monster strikes the cell of two monsters: the lower index takes it.
    t.lab->tabuleiro().atacarPersonagem(3, {3, 2}, 2);
    ASSERT_EQ(primeiro.golpes.size(), 1u);
    EXPECT_TRUE(segundo.golpes.empty());
    EXPECT_EQ(primeiro.golpes[0].dano, 2);
    EXPECT_EQ(primeiro.golpes[0].atacante, (Celula{3, 2}));
    EXPECT_TRUE(primeiro.golpes[0].porPersonagem);

    // A blast (-1): the hero's cell stands in as the attacker's, no character flag.
    t.lab->tabuleiro().atacarPersonagem(-1, {3, 2}, 2);
    ASSERT_EQ(primeiro.golpes.size(), 2u);
    EXPECT_EQ(primeiro.golpes[1].atacante, (Celula{2, 2}));
    EXPECT_FALSE(primeiro.golpes[1].porPersonagem);

    // On the hero: his own damage, facing the striker.
    t.lab->tabuleiro().atacarPersonagem(2, {2, 2}, 1);
    // 5 - 1 leaves 4, and he turns right because striker 2 stands on (3, 2). The blast below takes
    // 2 more and leaves 2.
    EXPECT_EQ(t.heroi->hpAtual, 4);
    EXPECT_EQ(t.heroi->direcaoAtual, DIREITA);
    t.lab->tabuleiro().atacarPersonagem(-1, {2, 2}, 2); // acid under him: facing kept
    EXPECT_EQ(t.heroi->hpAtual, 2);
    EXPECT_EQ(t.heroi->direcaoAtual, DIREITA);

    // An empty cell: a character's blow shows the miss, a blast shows nothing.
    t.lab->tabuleiro().atacarPersonagem(-1, {1, 1}, 2);
    t.passo();
    EXPECT_EQ(t.contar("EfeitoMiss"), 0);
    t.lab->tabuleiro().atacarPersonagem(0, {1, 1}, 1);
    t.passo();
    EXPECT_EQ(t.contar("EfeitoMiss"), 1);
    t.lab->tabuleiro().gerarMiss({4, 3});
    t.segundos(0.5f);
    EXPECT_EQ(t.contar("EfeitoMiss"), 0) << "the effects leave by themselves";
}

TEST(Combate, KnockOnTheDoorPassesOnlyWithEveryKeyAndACharacter) {
    TabuleiroComHeroi t({
        "#####",
        "#.D.#",
        "#.H.#",
        "#####",
    });
    t.heroi->esperandoAndar = true;
    Porta& porta = *t.lab->portaEstagio->getComponent<Porta>();
    // Gives the door a monster to let out; each refused knock below then adds one entry to the
    // character list.
    porta.adicionarMonstro(&t.alvo);
    t.lab->quantidadeChave = 1;
    const size_t antes = t.lab->quadro().posicaoPersonagens().size();
    t.lab->tabuleiro().atacarPersonagem(0, {2, 2}, 3);
    EXPECT_FALSE(porta.aberta);
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), antes + 1) << "a knock without the key lets one out";

    // The count is set directly, without receberChave, so this test rests on the numbers alone and
    // not on the door's animation.
    t.lab->chavesColetadas = 1;
    t.lab->tabuleiro().atacarPersonagem(-1, {2, 2}, 2);
    EXPECT_FALSE(porta.aberta) << "a blast never takes the hero through";
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), antes + 2);

    // Slot 0 is the hero and 1 of 1 keys is held, so the knock passes: the list stays at antes + 2
    // and the stage moves on instead.
    t.lab->tabuleiro().atacarPersonagem(0, {2, 2}, 1);
    EXPECT_TRUE(porta.aberta);
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), antes + 2);
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 2) << "on to the next stage";
}

TEST(Combate, KeysOpenTheDoorOnlyOnTheLastOne) {
    TabuleiroComHeroi t({
        "#####",
        "#.D.#",
        "#.H.#",
        "#####",
    });
    t.heroi->esperandoAndar = true;
    engine::Animator& porta = *t.lab->portaEstagio->getComponent<engine::Animator>();
    t.lab->quantidadeChave = 2;
    t.lab->receberChave();
    // One of two keys is not enough: the door's flag may change only when the collected count
    // reaches quantidadeChave.
    EXPECT_EQ(t.lab->chavesColetadas, 1);
    EXPECT_FALSE(porta.getBool("Abrir"));
    t.passo();
    t.lab->receberChave();
    EXPECT_EQ(t.lab->chavesColetadas, 2);
    EXPECT_TRUE(porta.getBool("Abrir"));
    t.passo();
    EXPECT_EQ(t.contar("EfeitoChave"), 2);
}

TEST(Combate, CoinsAndHeal) {
    TabuleiroComHeroi t(kSala, [](DadosPartida& d) {
        d.hpPlayer = 3;
        d.hpAtual = 2;
    });
    t.heroi->esperandoAndar = true;
    t.lab->receberMoedas(3);
    // A payment of 0 adds no coins but still shows its effect, hence two coin effects for a total
    // of 3.
    t.lab->receberMoedas(0);
    EXPECT_EQ(t.lab->moedas, 3);
    t.lab->curarPlayer();
    // The first heal brings 2 up to the maximum of 3. The second changes nothing but still shows
    // its effect.
    t.lab->curarPlayer();
    EXPECT_EQ(t.heroi->hpAtual, 3);
    t.passo();
    EXPECT_EQ(t.contar("EfeitoMoeda"), 2);
    EXPECT_EQ(t.contar("EfeitoCura"), 2);
    // Shown on the hero's registered cell.
    for (auto& o : t.eng->scene().objects()) {
        if (o->name != "EfeitoCura") continue;
        const engine::Vec2 p = o->transform.position();
        EXPECT_EQ(celulaDoMundo(p.x, p.y), (Celula{2, 2}));
    }
}

TEST(Combate, LootPaysCoinsHealAndKeyOnSchedule) {
    struct Caso {
        int moedas;
        bool cura, chave;
        float tMoedas, tCura, tChave; // -1: not paid
    };
    // The first reward comes at 0.1 s and each further one 0.25 s later, in the order coins, heal,
    // key. A reward that is not due takes no slot: with 2 coins, no heal and a key, the key moves
    // up from 0.6 to 0.35 s.
    const Caso casos[] = {
        {0, true, true, -1, 0.1f, 0.35f}, {3, true, true, 0.1f, 0.35f, 0.6f}, {2, false, true, 0.1f, -1, 0.35f},
        {0, false, true, -1, -1, 0.1f},   {5, false, false, 0.1f, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.moedas << " coins, heal " << c.cura << ", key " << c.chave);
        TabuleiroComHeroi t(kSala, [](DadosPartida& d) {
            d.hpPlayer = 3;
            d.hpAtual = 1;
        });
        t.heroi->esperandoAndar = true;
        // More keys than the loot can give, so the one paid here never completes the set.
        t.lab->quantidadeChave = 5;
        float tMoedas = -1, tCura = -1, tChave = -1;
        const double inicio = t.eng->clock().time();
        t.lab->tabuleiro().receberLoot(c.moedas, c.cura, c.chave);
        for (int i = 0; i < 60; ++i) {
            t.passo();
            const float agora = float(t.eng->clock().time() - inicio);
            // Each time is taken once, at the first step where the value has left its starting
            // point; -1 means it has not happened, and matches the table's entry for an unpaid
            // reward.
            if (tMoedas < 0 && t.lab->moedas != 0) tMoedas = agora;
            if (tCura < 0 && t.heroi->hpAtual != 1) tCura = agora;
            if (tChave < 0 && t.lab->chavesColetadas != 0) tChave = agora;
        }
        // A payment is noticed only after a whole step, so it may be seen up to one frame late;
        // the small extra absorbs float rounding.
        const float quadro = 1.0f / 60 + 1e-4f;
        EXPECT_NEAR(tMoedas, c.tMoedas, quadro);
        EXPECT_NEAR(tCura, c.tCura, quadro);
        EXPECT_NEAR(tChave, c.tChave, quadro);
        EXPECT_EQ(t.lab->moedas, c.moedas);
    }
}

TEST(Combate, BossLootPaysSixInstalmentsThenTheRestThenAHeart) {
    struct Caso {
        int moedas;
        bool cura;
        std::vector<int> pagamentos;
    };
    // Six instalments of the integer sixth, then the remainder: 20 / 6 gives 3 six times and 2
    // left over, while 4 / 6 gives 0 six times and all 4 at the end.
    const Caso casos[] = {
        {20, true, {3, 3, 3, 3, 3, 3, 2}},
        {4, true, {0, 0, 0, 0, 0, 0, 4}},
        {20, false, {3, 3, 3, 3, 3, 3, 2}}, // the remainder is not lost without the heal
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.moedas << " coins, heal " << c.cura);
        TabuleiroComHeroi t(kSala, [](DadosPartida& d) {
            d.hpPlayer = 3;
            d.hpAtual = 1;
        });
        t.heroi->esperandoAndar = true;
        // Each payment shows one coin effect, also a payment of 0.
        std::vector<std::pair<float, int>> pagos; // (time, coins)
        // An effect stays in the scene for several steps; remembering its id makes it count as one
        // payment.
        std::set<uint64_t> vistos;
        float tCura = -1;
        int moedas = 0;
        const double inicio = t.eng->clock().time();
        auto olhar = [&] {
            const float agora = float(t.eng->clock().time() - inicio);
            for (auto& o : t.eng->scene().objects())
                if (o->name == "EfeitoMoeda" && vistos.insert(o->id()).second)
                    pagos.push_back({agora, t.lab->moedas - moedas});
            moedas = t.lab->moedas;
            if (tCura < 0 && t.heroi->hpAtual != 1) tCura = agora;
        };
        t.lab->tabuleiro().receberLootBoss(c.moedas, c.cura);
        // The first instalment is paid at time 0, inside the call itself, so it has to be looked
        // for before any step.
        olhar();
        for (int i = 0; i < 120; ++i) {
            t.passo();
            olhar();
        }
        ASSERT_EQ(pagos.size(), c.pagamentos.size());
        for (size_t i = 0; i < pagos.size(); ++i) {
            EXPECT_EQ(pagos[i].second, c.pagamentos[i]) << "payment " << i;
            // Payments fall at 0, 0.2 and so on up to 1.2 s for the seventh; the heart takes the
            // next slot, 1.4 s.
            EXPECT_NEAR(pagos[i].first, 0.2f * float(i), 1.0f / 60 + 1e-4f) << "payment " << i;
        }
        EXPECT_EQ(t.lab->moedas, c.moedas);
        if (c.cura) EXPECT_NEAR(tCura, 1.4f, 1.0f / 60 + 1e-4f);
        else EXPECT_EQ(tCura, -1);
    }
}

// Stepping through the door while a chest is still paying out keeps every coin, and
// what was paid at the door is not paid again.
TEST(Combate, LeavingTheStageMidPaymentKeepsEveryCoinOnce) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss chest" : "chest");
        TabuleiroComHeroi t(kSala);
        t.heroi->esperandoAndar = true;
        if (boss) t.lab->tabuleiro().receberLootBoss(25, false);
        else t.lab->tabuleiro().receberLoot(7, false, false);
        // Two steps are about 0.03 s: the plain chest, due at 0.1 s, has paid nothing yet, and the
        // boss chest only its first instalment of 25 / 6 = 4.
        t.passo();
        t.passo();
        // Saving on the way out has to settle whatever is still owed, so the run's coins already
        // show the full 25 or 7.
        t.lab->saida().salvarInformacoes();
        EXPECT_EQ(DadosPartida::Instance().moedas, boss ? 25 : 7);
        // Two more seconds pass every scheduled payment time; the total would grow here if a
        // settled payment were still pending.
        for (int i = 0; i < 120; ++i) t.passo();
        EXPECT_EQ(t.lab->moedas, boss ? 25 : 7);
    }
}

TEST(Combate, PowerUpFillsUpToTheCeilingAndShowsTheAura) {
    struct Caso {
        float teto;
        int barra;
    };
    // The bar count follows the level reached, and a ceiling of 20 gives no bar at all, yet the
    // aura is shown in that case too.
    for (Caso c : {Caso{60, 2}, Caso{100, 3}, Caso{20, 0}}) {
        SCOPED_TRACE(c.teto);
        TabuleiroComHeroi t(kSala, [&](DadosPartida& d) { d.adrenalinaMaxima = c.teto; });
        t.heroi->esperandoAndar = true;
        EXPECT_FALSE(t.heroi->auraAtiva());
        t.lab->powerUpPlayer();
        EXPECT_FLOAT_EQ(t.heroi->nivelAdrenalina, c.teto);
        EXPECT_EQ(t.heroi->barraAdrenalina, c.barra);
        EXPECT_TRUE(t.heroi->auraAtiva());
        t.passo();
        EXPECT_EQ(t.contar("EfeitoPowerUp"), 1);
    }
}

TEST(Combate, SpikeTakesOneHeartAndKeepsTheFacing) {
    TabuleiroComHeroi t(
        {
            "#####",
            "#...#",
            "#^H.#",
            "#####",
        },
        [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 3; });
    t.heroi->mudarDirecao(ESQUERDA);
    ASSERT_TRUE(t.ate([&] { return t.heroi->hpAtual < 3; }, 2));
    EXPECT_EQ(t.heroi->hpAtual, 2);
    EXPECT_EQ(t.heroi->direcaoAtual, ESQUERDA);
    t.passo();
    // Floor pieces are stored column by column: x * height + y, with a height of 4, puts cell (1,
    // 1) at index 5.
    EXPECT_EQ(t.lab->pisosLabirinto[size_t(1 * 4 + 1)]->getComponent<engine::Animator>()->state(), "Ativado");
}

TEST(Combate, WebHoldsThreeSecondsAtSpeedZeroUnlessAHitFreesIt) {
    for (bool golpe : {false, true}) {
        SCOPED_TRACE(golpe ? "hit while held" : "held");
        TabuleiroComHeroi t(
            {
                "######",
                "#H.w.#",
                "######",
            },
            [](DadosPartida& d) { d.hpPlayer = d.hpAtual = 3; });
        t.heroi->mudarDirecao(DIREITA);
        ASSERT_TRUE(t.ate([&] { return t.heroi->presoArmadilha; }, 2));
        EXPECT_TRUE(t.noCentroDe({3, 1})) << "held on the web's centre";
        EXPECT_EQ(t.heroi->velocidadeAtual, 0);
        if (golpe) {
            t.segundos(1);
            t.lab->tabuleiro().atacarPersonagem(-1, {3, 1}, 1);
            // 0.15 s and then 0.1 s more bracket the release at 0.2 s after the hit. With the 2 s
            // that follow, 3.25 s have passed since he was caught, beyond the web's own 3 s.
            t.segundos(0.15f);
            EXPECT_TRUE(t.heroi->presoArmadilha);
            t.segundos(0.1f);
            EXPECT_FALSE(t.heroi->presoArmadilha) << "freed 0.2 s after the hit";
            t.segundos(2); // the web's own release was cancelled; he walks on
        } else {
            // 2.9 s and then 0.2 s more bracket the release at 3 s.
            t.segundos(2.9f);
            EXPECT_TRUE(t.heroi->presoArmadilha);
            EXPECT_TRUE(t.noCentroDe({3, 1}));
            EXPECT_EQ(t.heroi->velocidadeAtual, 0);
            t.segundos(0.2f);
            EXPECT_FALSE(t.heroi->presoArmadilha);
        }
        // In both cases he has to reach the next cell, which shows that his speed came back along
        // with the release.
        ASSERT_TRUE(t.ate([&] { return t.noCentroDe({4, 1}); }, 2));
    }
}

TEST(Combate, FalseWallTrapTurnsTheCellIntoWallAndRisesBehindTheHero) {
    TabuleiroComHeroi t({
        "######",
        "#H.f.#",
        "######",
    });
    t.heroi->mudarDirecao(DIREITA);
    // The grid turns to wall while he is still on the cell; the visible wall is a separate object
    // that waits at kCelulaRetirada until he has left.
    ASSERT_TRUE(t.ate([&] { return (*t.grade)(3, 1) == PAREDE; }, 2));
    ASSERT_EQ(t.lab->quadro().paredesFalsasLabirinto().size(), 1u);
    EXPECT_EQ(t.lab->quadro().posicaoParedesFalsas()[0], kCelulaRetirada) << "not risen while he stands on it";
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({4, 1}); }, 2)) << "he walks off normally";
    t.segundos(0.2f);
    EXPECT_EQ(t.lab->quadro().posicaoParedesFalsas()[0], (Celula{3, 1}));
    t.heroi->mudarDirecao(ESQUERDA);
    t.segundos(1);
    EXPECT_TRUE(t.noCentroDe({4, 1})) << "the risen wall blocks the way back";
}

TEST(Combate, TutorialFloorOpensItsLessonOnce) {
    TabuleiroComHeroi t({
        "#####",
        "#Ht.#",
        "#####",
    });
    // He crosses the lesson floor on (2, 1) twice, out to (3, 1) and back, but only the first
    // crossing may open a dialogue.
    t.heroi->mudarDirecao(DIREITA);
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({3, 1}); }, 2));
    t.heroi->mudarDirecao(ESQUERDA);
    ASSERT_TRUE(t.ate([&] { return t.noCentroDe({1, 1}); }, 2));
    EXPECT_EQ(t.lab->dialogos, 1);
}

TEST(Combate, StopThePlayerHoldsHimOnHisCell) {
    TabuleiroComHeroi t({
        "###",
        "#.#",
        "#.#",
        "#H#",
        "###",
    });
    // Stopped in mid-stride, at least 0.3 above the centre of (1, 1), so the check after the call
    // proves that he is put back on the centre at once, without a step.
    ASSERT_TRUE(t.ate([&] { return t.heroi->transform().position().y > centro({1, 1}).y + 0.3f; }, 1));
    t.lab->pararPlayer();
    EXPECT_TRUE(t.noCentroDe({1, 1}));
    EXPECT_TRUE(t.heroi->esperandoAndar);
    EXPECT_EQ(t.heroi->velocidadeAtual, 0);
    EXPECT_FALSE(t.animacao().getBool("Correndo"));
    // A further second shows that the stop lasts and that he does not set off again by himself.
    t.segundos(1);
    EXPECT_TRUE(t.noCentroDe({1, 1}));
}
