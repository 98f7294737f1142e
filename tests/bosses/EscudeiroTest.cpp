// The shield squire's guard, charge, flight, turns, parry and wounds, on the real
// boss stage built with its arena, and the end of the run after it.
#include "bosses/Escudeiro.h"
#include "core/Cenas.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "online/ClienteGravador.h"
#include "online/GPGSIds.h"
#include "online/GooglePlayServices.h"
#include "player/EfeitoCurto.h"
#include "support/ArenaTeste.h"
#include "ui/VictoryCard.h"
#include <gtest/gtest.h>

using testsupport::ArenaTeste;

namespace {

nlohmann::json arenaEscudeiro(const std::string& inimigos = "") {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/LabirintoBoss/Escudeiro.json");
    nlohmann::json j = nlohmann::json::parse(f);
    if (!inimigos.empty()) j["inimigos"] = inimigos;
    return j;
}

const char* nomeDirecao(Direcoes d) {
    const char* nomes[] = {"up", "down", "left", "right"};
    return nomes[d];
}

// Short effects (misses, afterimages) by template name.
size_t contar(engine::Scene& s, const std::string& nome) {
    size_t n = 0;
    for (auto* e : s.findObjectsOfType<EfeitoCurto>()) n += e->gameObject().name == nome;
    return n;
}

// The squire past its entrance, then held still (its frame step does nothing) and
// placed at (7, 7) facing right, with its first charge spent and a fresh one ready.
struct Luta : ArenaTeste {
    Escudeiro* q = nullptr;
    Luta() : ArenaTeste(arenaEscudeiro("{7,7,6},{2,2,7},{12,12,7},{12,2,7}"), 27) {
        segundos(5.2f);
        q = lab->personagem(kPrimeiroMonstro)->getComponent<Escudeiro>();
        q->esperando = true;
        q->ajustarDash(false);
        q->cancelInvoke("liberarDash");
        q->dashLiberado = true;
        colocar({7, 7}, DIREITA);
    }
    void colocar(Celula c, Direcoes d) {
        q->posicaoAtual = c;
        q->ultimaPosicao = c;
        q->destino = centro(c);
        q->transform().setPosition(centro(c));
        lab->tabuleiro().atualizarPosicao(c, q->id);
        q->direcaoAtual = d;
        q->direcaoObjetivo = d;
    }
    size_t powerUps() const {
        size_t n = 0;
        for (auto& i : lab->quadro().itensLabirinto()) n += i && i->tag == "PowerUp";
        return n;
    }
    // The hero picks a power-up: the squire lowers its guard and flees.
    void fuga() {
        lab->powerUpPlayer();
        ASSERT_TRUE(heroi->auraAtiva());
        ASSERT_TRUE(q->fugindo);
        ASSERT_FALSE(q->invulneravel);
    }
};

TEST(Escudeiro, TheArenaRegistersTheSquireFirstWithItsPowerUpCellsAndOnePowerUp) {
    ArenaTeste a(arenaEscudeiro(), 27);
    a.segundos(3.1f);
    auto* q = a.lab->personagem(kPrimeiroMonstro)->getComponent<Escudeiro>();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->invulneravel);
    EXPECT_EQ(q->posicoesPowerUp, (std::vector<Celula>{{7, 4}, {2, 12}, {12, 12}, {12, 2}, {2, 7}}));
    ASSERT_EQ(a.lab->quadro().posicaoItens().size(), 1u) << "only the first power-up cell gets one at the start";
    EXPECT_EQ(a.lab->quadro().posicaoItens()[0], (Celula{7, 4}));
    // Walking onto it sends the squire fleeing with its guard down.
    a.lab->tabuleiro().atualizarPosicao({7, 4}, kSlotHeroi);
    EXPECT_TRUE(a.lab->tabuleiro().checarExisteItem({7, 4}));
    EXPECT_TRUE(q->fugindo);
    EXPECT_FALSE(q->invulneravel);
    EXPECT_FLOAT_EQ(q->variacaoVelocidade, 0.4f);
    EXPECT_TRUE(a.heroi->auraAtiva());
}

TEST(Escudeiro, WithItsGuardUpEveryHitFromEverySideIsAMissAndTheAuraStays) {
    Luta l;
    l.heroi->ativarAura();
    for (Celula de : {Celula{6, 7}, Celula{8, 7}, Celula{7, 6}, Celula{7, 8}}) {
        const size_t misses = contar(l.eng->scene(), "EfeitoMiss");
        l.q->perderVida(3, de, true);
        EXPECT_EQ(l.q->vida(), l.q->hpBase);
        EXPECT_FALSE(l.q->atacando) << "a miss draws no answer";
        EXPECT_EQ(contar(l.eng->scene(), "EfeitoMiss"), misses + 1);
        EXPECT_TRUE(l.heroi->auraAtiva());
    }
    EXPECT_EQ(l.powerUps(), 1u);
}

TEST(Escudeiro, AParryOnItsFrontEndsTheFlightAndDelaysTheNextCharge) {
    Luta l;
    l.fuga();
    // Facing right, its shield is to the left.
    ASSERT_TRUE(l.q->checarPlayerAtacouFrente({6, 7}));
    l.q->perderVida(3, {6, 7}, true);
    EXPECT_EQ(l.q->vida(), l.q->hpBase);
    EXPECT_FALSE(l.q->fugindo);
    EXPECT_TRUE(l.q->invulneravel);
    EXPECT_FALSE(l.heroi->auraAtiva()) << "the hero loses his aura all the same";
    EXPECT_EQ(l.powerUps(), 2u) << "the flight's end lays a new power-up";
    EXPECT_FALSE(l.q->dashLiberado);
    l.segundos(l.q->tempoLiberarDash - 0.1f);
    EXPECT_FALSE(l.q->dashLiberado);
    l.segundos(0.2f);
    EXPECT_TRUE(l.q->dashLiberado);
}

TEST(Escudeiro, AWoundFromBehindOrTheSideCostsHealthAndLaysAPowerUpAtOneOfItsCells) {
    for (Celula de : {Celula{8, 7}, Celula{7, 8}, Celula{7, 6}}) {
        Luta l;
        l.fuga();
        const size_t itens = l.lab->quadro().posicaoItens().size();
        l.q->perderVida(2, de, true);
        EXPECT_EQ(l.q->vida(), l.q->hpBase - 2) << de.x << "," << de.y;
        EXPECT_FALSE(l.q->fugindo);
        EXPECT_TRUE(l.q->invulneravel);
        EXPECT_FLOAT_EQ(l.q->variacaoVelocidade, 1.0f);
        EXPECT_FALSE(l.heroi->auraAtiva());
        ASSERT_EQ(l.lab->quadro().posicaoItens().size(), itens + 1);
        const Celula nova = l.lab->quadro().posicaoItens().back();
        EXPECT_NE(std::find(l.q->posicoesPowerUp.begin(), l.q->posicoesPowerUp.end(), nova),
                  l.q->posicoesPowerUp.end());
    }
}

TEST(Escudeiro, AReversalTakesTwoQuarterTurnsStandingAndAHitStopsTheTurn) {
    for (bool golpe : {false, true}) {
        Luta l;
        l.colocar({7, 10}, CIMA);
        // The hero above: once turned, down is the way away from him.
        l.lab->tabuleiro().atualizarPosicao({7, 13}, kSlotHeroi);
        l.fuga();
        l.q->direcaoObjetivo = BAIXO;
        l.q->esperando = false;
        const float t = l.q->tempoParaVirar;
        l.segundos(t + 0.05f);
        EXPECT_EQ(l.q->direcaoAtual, ESQUERDA) << "up to down turns through left";
        EXPECT_EQ(l.q->transform().position(), centro({7, 10})) << "it stands while it turns";
        if (golpe) {
            l.q->perderVida(1, {8, 10}, true);
            l.q->esperando = true;
            const Direcoes depois = l.q->direcaoAtual;
            l.segundos(3 * t);
            EXPECT_EQ(l.q->direcaoAtual, depois) << "the stopped turn goes no further";
            continue;
        }
        l.segundos(t - 0.1f);
        EXPECT_EQ(l.q->direcaoAtual, ESQUERDA);
        EXPECT_EQ(l.q->transform().position(), centro({7, 10}));
        l.segundos(0.1f);
        EXPECT_EQ(l.q->direcaoAtual, BAIXO);
        EXPECT_FALSE(l.q->virando());
        l.segundos(0.2f);
        EXPECT_LT(l.q->transform().position().y, centro({7, 10}).y) << "then it backs away down";
    }
}

// The way round is chosen from the target the turn started with. A target changed
// during the first quarter turn is taken up at the second, even when it now lies
// straight behind the squire: the turn is over one step after the change.
TEST(Escudeiro, ATargetThatReversesMidTurnIsFacedAtTheNextStep) {
    struct Caso {
        Direcoes de, alvo, meio, novoAlvo;
        Celula heroi;
    } casos[] = {
        {CIMA, BAIXO, ESQUERDA, DIREITA, {7, 13}},
        {DIREITA, ESQUERDA, CIMA, BAIXO, {10, 10}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "from " << nomeDirecao(c.de) << " to " << nomeDirecao(c.alvo) << ", then "
                                        << nomeDirecao(c.novoAlvo));
        Luta l;
        l.colocar({7, 10}, c.de);
        l.lab->tabuleiro().atualizarPosicao(c.heroi, kSlotHeroi);
        l.fuga();
        l.q->direcaoObjetivo = c.alvo;
        l.q->esperando = false;
        const float t = l.q->tempoParaVirar;
        l.segundos(t / 2);
        ASSERT_TRUE(l.q->virando());
        ASSERT_EQ(l.q->direcaoAtual, c.de);
        // The target turns round under it: once the first step is made, it lies
        // straight behind the squire.
        l.q->direcaoObjetivo = c.novoAlvo;
        l.segundos(t / 2 + 0.05f);
        ASSERT_EQ(l.q->direcaoAtual, c.meio) << "the first step goes the way the turn began";
        l.segundos(t - 0.1f);
        EXPECT_EQ(l.q->direcaoAtual, c.meio) << "a step takes its full time";
        l.segundos(0.1f);
        EXPECT_EQ(l.q->direcaoAtual, c.novoAlvo) << "no third quarter turn";
    }
}

// Its shield is on the side it backs away from: the side opposite its facing.
TEST(Escudeiro, OnlyABlowOnTheShieldSideIsParriedWhicheverWayItFaces) {
    enum Lado { FRENTE, COSTAS, ESQUERDA_DELE, DIREITA_DELE };
    const char* nomes[] = {"front", "back", "its left", "its right"};
    for (Direcoes d : {CIMA, BAIXO, ESQUERDA, DIREITA})
        for (Lado lado : {FRENTE, COSTAS, ESQUERDA_DELE, DIREITA_DELE}) {
            SCOPED_TRACE(testing::Message() << "facing " << nomeDirecao(d) << ", struck on the " << nomes[lado]);
            const Celula passo = passoDirecao(d);
            const Celula esquerda{-passo.y, passo.x};
            const Celula de = Celula{7, 7} + (lado == FRENTE          ? Celula{-passo.x, -passo.y}
                                              : lado == COSTAS        ? passo
                                              : lado == ESQUERDA_DELE ? esquerda
                                                                      : Celula{-esquerda.x, -esquerda.y});
            Luta l;
            l.colocar({7, 7}, d);
            l.fuga();
            const size_t misses = contar(l.eng->scene(), "EfeitoMiss");
            // The hero's blow, as the stage controller resolves it from his cell.
            l.lab->tabuleiro().atualizarPosicao(de, kSlotHeroi);
            l.lab->tabuleiro().atacarPersonagem(kSlotHeroi, {7, 7}, 2);
            const bool aparado = lado == FRENTE;
            EXPECT_EQ(l.q->vida(), aparado ? l.q->hpBase : l.q->hpBase - 2);
            EXPECT_EQ(contar(l.eng->scene(), "EfeitoMiss"), misses + (aparado ? 1 : 0));
            EXPECT_FALSE(l.q->fugindo) << "either way the flight is over";
            EXPECT_FALSE(l.heroi->auraAtiva());
        }
}

// A blow that lands while its answer to the last one is winding up (before the
// frame that strikes) must not leave it in its attack for ever, guard up and still.
TEST(Escudeiro, AHitDuringItsAnswerNeverLeavesItStuckInTheAttack) {
    for (bool ferida : {true, false}) {
        SCOPED_TRACE(ferida ? "a wound cuts the answer" : "a parry cuts the answer");
        Luta l;
        l.fuga();
        // A wound from behind: the answer is due in a quarter second, facing the hero.
        l.lab->tabuleiro().atualizarPosicao({8, 7}, kSlotHeroi);
        l.lab->tabuleiro().atacarPersonagem(kSlotHeroi, {7, 7}, 1);
        ASSERT_TRUE(l.q->atacando);
        int quadros = 0;
        while (l.q->animacao->state() != "Atacando" && quadros++ < 60) l.eng->step();
        ASSERT_LT(quadros, 60) << "the answer never started";
        // Before its striking frame the hero takes a power-up and strikes again.
        l.fuga();
        const Celula de = ferida ? Celula{7, 8} : Celula{6, 7};
        l.lab->tabuleiro().atualizarPosicao(de, kSlotHeroi);
        l.lab->tabuleiro().atacarPersonagem(kSlotHeroi, {7, 7}, 1);
        l.lab->tabuleiro().atualizarPosicao({8, 7}, kSlotHeroi);
        const int antes = l.heroi->hpAtual;
        l.segundos(3);
        EXPECT_TRUE(!l.q->atacando || l.heroi->hpAtual < antes)
            << "still attacking after 3 s, in state " << l.q->animacao->state() << ", and no blow has landed";
    }
}

TEST(Escudeiro, AChargeThatReachesTheHeroDealsOneHitAndStartsNoAttackLoop) {
    Luta l;
    l.colocar({1, 6}, BAIXO);
    const int antes = l.heroi->hpAtual;
    l.q->ajustarDash(true);
    ASSERT_TRUE(l.q->dash);
    l.q->esperando = false;
    int quadros = 0;
    while (l.heroi->hpAtual == antes && quadros++ < 180) l.eng->step();
    ASSERT_LT(quadros, 180) << "the charge never reached the hero";
    EXPECT_EQ(l.heroi->hpAtual, antes - l.q->forcaAtaque);
    EXPECT_FALSE(l.q->dash);
    EXPECT_FALSE(l.q->isInvoking("atacar"));
    EXPECT_GT(contar(l.eng->scene(), "RastroEscudeiro"), 0u) << "afterimages trail the charge";
}

TEST(Escudeiro, AChargeIsAvailableAgainOnlyAfterItsCooldown) {
    Luta l;
    l.q->ajustarDash(true);
    EXPECT_TRUE(l.q->dash);
    l.q->ajustarDash(false);
    l.q->ajustarDash(true);
    EXPECT_FALSE(l.q->dash) << "the charge was used up";
    l.segundos(l.q->tempoLiberarDash - 0.1f);
    l.q->ajustarDash(true);
    EXPECT_FALSE(l.q->dash);
    l.segundos(0.2f);
    l.q->ajustarDash(true);
    EXPECT_TRUE(l.q->dash);
}

TEST(Escudeiro, TheKillingHitStopsTheHeroAndTheLastCardGoesToTheCredits) {
    Luta l;
    l.heroi->esperandoAndar = false;
    l.fuga();
    l.q->perderVida(l.q->hpBase, {8, 7}, true);
    EXPECT_TRUE(l.heroi->esperandoAndar);
    EXPECT_EQ(l.lab->posicaoDe(l.q->id), kCelulaRetirada);
    EXPECT_EQ(l.eng->scene().findObjectOfType<VictoryCard>(), nullptr) << "the card waits for the death animation";
    l.segundos(2.5f);
    auto* card = l.eng->scene().findObjectOfType<VictoryCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bossAtual, 2);
    l.lab->fecharCartao(*card);
    EXPECT_EQ(l.lab->posicaoPorta, kCelulaRetirada) << "no door after the last boss";
    l.eng->scenes().add(cenas::kCreditosFinais, "Scenes/CreditosFinais", [](engine::Scene&) {});
    l.eng->step();
    EXPECT_EQ(l.eng->scenes().current(), cenas::kCreditosFinais);
}

// The last arena is never left through a door once its card has closed, so the
// final challenge is judged both there and at a door of a last stage.
TEST(Escudeiro, TheFinalChallengeIsReportedOnlyWithEveryAttributeAtItsMinimum) {
    for (bool pelaPorta : {false, true})
        for (bool minimos : {true, false}) {
            SCOPED_TRACE(std::string(pelaPorta ? "door" : "card") + (minimos ? ", minimal" : ", raised"));
            ArenaTeste a(arenaEscudeiro(), 27);
            auto c = std::make_unique<ClienteGravador>();
            auto chamadas = c->chamadas;
            auto pendentes = c->pendentes;
            GooglePlayServices::definirCliente(std::move(c));
            GooglePlayServices::logar();
            ASSERT_EQ(pendentes->size(), 1u);
            (*pendentes)[0](true, "");
            const std::string verdadeiroHeroi =
                "progresso " + a.eng->assets().load<GPGSIds>(GPGSIds::kCaminho).achievement_true_hero + " 100";
            a.segundos(3.1f);
            auto& save = DadosPartida::Instance().arquivoSave;
            save.nivelVidaMaxima = 1;
            save.nivelSorte = minimos ? 0 : 1;
            if (pelaPorta) {
                a.lab->passarEstagio();
            } else {
                a.lab->abrirCaixaDialogo();
                auto* card = a.eng->scene().findObjectOfType<VictoryCard>();
                ASSERT_NE(card, nullptr);
                a.lab->fecharCartao(*card);
            }
            const bool reportou = std::find(chamadas->begin(), chamadas->end(), verdadeiroHeroi) != chamadas->end();
            EXPECT_EQ(reportou, minimos);
            GooglePlayServices::deslogar();
            GooglePlayServices::definirCliente(nullptr);
        }
}

TEST(Escudeiro, StageTwentySixHandsOverTheSquireArenaAndTheCommandLineFindsIt) {
    testsupport::TempDir data;
    auto eng = testsupport::motorTeste(data.path);
    auto& dados = DadosPartida::Instance();
    const struct {
        int estagio;
        const char* nivel;
    } casos[] = {{27, "27"}, {9, "9"}, {5, "9"}}; // a stage with no arena before it: the default one
    for (const auto& c : casos) {
        dados.escolherBossDoEstagio(c.estagio);
        ASSERT_TRUE(dados.bossAtual);
        EXPECT_EQ(dados.lerEstagioBoss().nivel, c.nivel) << c.estagio;
    }
    EXPECT_TRUE(dados.lerEstagioBoss().ultimaFase == false);
    dados.escolherBossDoEstagio(27);
    EXPECT_TRUE(dados.lerEstagioBoss().ultimaFase);
    EXPECT_EQ(dados.lerEstagioBoss().warp, (std::array<bool, 3>{false, false, true}));
}

} // namespace
