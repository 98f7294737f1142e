// The snake: its chain, its shield, its bites, its spit and its flight.
#include "app/CenaBoss.h"
#include "app/Tipos.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/LabirintoBoss.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "monsters/RastroAcido.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/VictoryCard.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// The shipped snake arena, reached as a run at stage 18 reaches it, built and with
// the head still asleep. `inimigos` replaces its placement text.
struct Cobra {
    // Declared before the engine so that they outlive it: members are destroyed in reverse order,
    // and the engine goes while its directories still exist.
    testsupport::TempDir overlay, data;
    std::unique_ptr<engine::Engine> eng;
    LabirintoBoss* lab = nullptr;
    Player* heroi = nullptr;
    CabecaCobra* cabeca = nullptr;

    // With a placement text, the shipped arena is read, that one key is replaced and the result is
    // written to the overlay under the same relative path. The rest of the arena stays as shipped,
    // and so does the source file. An empty text leaves the overlay empty.
    explicit Cobra(const std::string& inimigos = "") {
        if (!inimigos.empty()) {
            std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/LabirintoBoss/Cobra.json");
            nlohmann::json j = nlohmann::json::parse(f);
            j["inimigos"] = inimigos;
            overlay.write("LabirintoBoss/Cobra.json", j.dump());
        }
        eng = testsupport::motorTeste(data.path, overlay.path, 5);
        app::registrarTipos(eng->templates());
        // DadosPartida is shared between tests, so it is reset first. The stage and boss must be
        // set after that reset and before the scene is built from them.
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = 18;
        DadosPartida::Instance().escolherBossDoEstagio(18);
        app::construirCenaBoss(eng->scene());
        lab = eng->scene().findObjectOfType<LabirintoBoss>();
        heroi = eng->scene().findObjectOfType<Player>();
        segundos(3.1f);
        engine::GameObject* o = lab->personagem(kPrimeiroMonstro);
        // Stays null if the first monster is missing or is not a head, which the first test checks
        // for.
        cabeca = o ? o->getComponent<CabecaCobra>() : nullptr;
    }
    void segundos(float s) {
        // A fraction of a frame is dropped: 1.5 seconds is 90 steps.
        for (int i = 0; i < int(s * 60); ++i) eng->step();
    }
    CobraCompleta& cobra() const { return *cabeca->corpoCompleto; }
    // at() throws on an index past the end, so a chain shorter than a test expects fails there
    // instead of reading beyond the list.
    CorpoCobra* parte(size_t i) const { return cobra().partesCorpo.at(i).get(); }
    // The opening at once, the head stopped where it lies.
    void abrirParado() {
        // The first segment is added inside this call, before any step, so the snake already has
        // one when the head is stopped.
        cabeca->liberarMovimento();
        cabeca->flinch = true;
    }
    // Lets the head walk until the chain has `n` segments (a few seconds at most),
    // then stops it and lets the body settle.
    void crescerAte(int n) {
        cabeca->liberarMovimento();
        // Ends as soon as the length is reached; the bound of 600 steps, ten seconds, keeps a
        // snake that never grows from hanging the test.
        for (int i = 0; i < 600 && cobra().segmentos() < n; ++i) eng->step();
        ASSERT_EQ(cobra().segmentos(), n);
        cabeca->flinch = true;
        segundos(1.5f);
    }
    // Changes the hero's cell on the board directly, without walking him there.
    void heroiEm(Celula c) { lab->tabuleiro().atualizarPosicao(c, kSlotHeroi); }
    size_t poças() const {
        size_t n = 0;
        // The search can still return puddles that have been retired, so those are left out of the
        // count.
        for (auto* a : eng->scene().findObjectsOfType<RastroAcido>()) n += a->posicao != kCelulaRetirada;
        return n;
    }
};

TEST(Cobra, TheStageBeforeHandsOverTheSnakeWithHeadFirstAndSpawnersAtItsRespawnPoints) {
    Cobra c;
    ASSERT_NE(c.cabeca, nullptr) << "registry entry 2 is the head";
    EXPECT_EQ(c.lab->labirintoAtual->nivel, "18");
    EXPECT_EQ(c.cobra().respawn, (std::vector<Celula>{{2, 12}, {12, 12}, {12, 2}}));
    EXPECT_EQ(c.cobra().quantidadePartes, 4);
    EXPECT_TRUE(c.cabeca->esperando);
    // Each respawn point already holds an egg before the head has moved. The egg is found by its
    // cell, then by its id.
    for (Celula r : c.cobra().respawn)
        EXPECT_STREQ(c.lab->personagem(c.lab->checarQualPersonagem(r))->getComponent<Enemy>()->tipo(), "Ovo");
}

TEST(Cobra, AfterTheOpeningOneSegmentThenThreeOverTwoArrivalsTracingTheHeadsPath) {
    Cobra c("{7,7,3},{12,12,5}");
    c.cabeca->liberarMovimento();
    ASSERT_EQ(c.cobra().segmentos(), 1);
    EXPECT_EQ(c.parte(0)->posicaoAtual, (Celula{7, 7})) << "the first segment lies on the head's cell";
    // This is the length the body is growing towards, not the one it has: it is 3 here with a
    // single segment in place.
    EXPECT_EQ(c.cobra().quantidadePartes, 3);
    EXPECT_TRUE(c.parte(0)->cauda);

    std::vector<Celula> caminho{c.cabeca->posicaoAtual};
    std::vector<std::pair<int, size_t>> crescimento; // segments, cells the head had entered
    for (int i = 0; i < 60 * 6; ++i) {
        const int antes = c.cobra().segmentos();
        c.eng->step();
        // The path is extended before growth is noted, so a segment that appears in the frame the
        // head enters a cell is counted with that cell. The pair {2, 1} means the second segment
        // came with the first cell entered.
        if (c.cabeca->posicaoAtual != caminho.back()) caminho.push_back(c.cabeca->posicaoAtual);
        if (c.cobra().segmentos() != antes) crescimento.push_back({c.cobra().segmentos(), caminho.size() - 1});
    }
    EXPECT_EQ(crescimento, (std::vector<std::pair<int, size_t>>{{2, 1}, {3, 2}}));
    // Four cells are the least the check below can use: with k = 4 and the head between cells,
    // ultimo is 2 and the third segment reads index 0.
    ASSERT_GE(caminho.size(), 4u);
    // Each segment walks to the cell the part in front of it reached before.
    c.cabeca->flinch = true;
    const size_t k = caminho.size();
    // The head's last cell is pushed once it stands on that cell's centre.
    const size_t ultimo = c.cabeca->ultimaPosicao == c.cabeca->posicaoAtual ? k - 1 : k - 2;
    // With ten cells recorded and the head at rest on the last, the segments make for cells 9, 8
    // and 7; with the head still on its way there, for 8, 7 and 6.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(c.parte(i)->destino, centro(caminho[ultimo - i])) << "segment " << i;
    EXPECT_TRUE(c.parte(2)->cauda);
    EXPECT_FALSE(c.parte(0)->cauda || c.parte(1)->cauda);
}

TEST(Cobra, TheHeadNeverChoosesACellHeldByItsBodyButMayChooseAnEgg) {
    Cobra c("{7,7,3},{12,12,5}");
    c.crescerAte(3);
    // Cells are stored as x, y pairs, which std::set can order.
    std::set<std::pair<float, float>> corpo;
    for (int i = 0; i < 3; ++i) corpo.insert({c.parte(size_t(i))->posicaoAtual.x, c.parte(size_t(i))->posicaoAtual.y});
    for (Celula n : c.cabeca->checarProximosCaminhos()) EXPECT_FALSE(corpo.count({n.x, n.y})) << n.x << "," << n.y;
    // Every free neighbour not held by the body is offered; an egg is food, not a wall.
    const Celula cab = c.cabeca->posicaoAtual;
    // Tries the neighbours in turn, skips walls and body cells, and stops after putting an egg on
    // the first free one.
    for (Direcoes d : kTodasDirecoes) {
        const Celula n = cab + passoDirecao(d);
        if (c.lab->labirinto->ehParede(int(n.x), int(n.y)) || corpo.count({n.x, n.y})) continue;
        c.lab->tabuleiro().adicionarOvo(n);
        const auto caminhos = c.cabeca->checarProximosCaminhos();
        EXPECT_NE(std::find(caminhos.begin(), caminhos.end(), n), caminhos.end());
        EXPECT_TRUE(c.cabeca->checarInimigoComida(n));
        break;
    }
    // Over a long walk the head's cell is never one its body already held.
    c.cabeca->flinch = false;
    for (int i = 0; i < 60 * 20; ++i) {
        // The body's cells are taken before the step, so entering a cell the tail leaves in that
        // same frame would also fail.
        const Celula antes = c.cabeca->posicaoAtual;
        std::vector<Celula> ocupadas;
        for (auto& p : c.cobra().partesCorpo)
            if (p) ocupadas.push_back(p->posicaoAtual);
        c.eng->step();
        const Celula agora = c.cabeca->posicaoAtual;
        // Only frames in which the head changed cell count, and a retired head is left out because
        // its cell is then no step of a walk.
        if (agora != antes && !c.cabeca->retirado()) {
            for (Celula o : ocupadas) EXPECT_NE(agora, o) << "frame " << i;
        }
    }
}

TEST(Cobra, ADestroyedMiddleSegmentCostsTheTailStaysAtTwoAndSendsTheHeadSprinting) {
    Cobra c("{7,7,3},{2,12,5},{12,12,5},{12,2,5}");
    c.crescerAte(3);
    CorpoCobra* primeiro = c.parte(0);
    CorpoCobra* meio = c.parte(1);
    // Copied now because the tail is the segment that will be gone when its cell is checked.
    const int idCauda = c.parte(2)->id;
    const Celula heroi = c.lab->posicaoDe(kSlotHeroi);

    meio->perderVida(1, heroi, true);
    EXPECT_EQ(meio->vida(), meio->hpBase - 1);
    EXPECT_TRUE(c.cabeca->cacando) << "a segment that survives makes the head hunt";
    EXPECT_EQ(c.cobra().segmentos(), 3);

    // A blow that uses up a segment's health does not remove that segment. The last one in the
    // chain goes instead, and the struck one stays in its place with 2 health, here as the new
    // tail.
    meio->perderVida(meio->hpBase, heroi, true);
    ASSERT_EQ(c.cobra().segmentos(), 2);
    EXPECT_EQ(c.parte(0), primeiro);
    EXPECT_EQ(c.parte(1), meio);
    EXPECT_EQ(meio->vida(), 2);
    EXPECT_TRUE(meio->cauda);
    EXPECT_FALSE(primeiro->cauda);
    EXPECT_EQ(c.lab->posicaoDe(idCauda), kCelulaRetirada);
    EXPECT_EQ(c.cobra().quantidadePartes, 2);
    EXPECT_TRUE(c.cabeca->fugindo);
    EXPECT_FALSE(c.cabeca->cacando);
    // The sprint budget with two segments left is seven; below two segments it is ten, as the last
    // test shows.
    EXPECT_EQ(c.cabeca->passosFuga, 2 + 5);
    // The expected point is worked out from the head's present cell, because where the walk has
    // taken it is not fixed by the test.
    EXPECT_EQ(c.cobra().proximoRespawn, CobraCompleta::respawnMaisLonge(c.cobra().respawn, c.cabeca->posicaoAtual));
}

TEST(Cobra, StrikingTheTailHurtsTheHeroAndLeavesTheSnakeAsItWas) {
    Cobra c;
    c.crescerAte(3);
    CorpoCobra* cauda = c.parte(2);
    const int hp = c.heroi->hpAtual;
    // The hero must have health to spare, since the blow costs him one.
    ASSERT_GT(hp, 1);
    // The hero loses one health although the blow is worth 3, so his loss does not follow the
    // strength of the strike.
    cauda->perderVida(3, c.lab->posicaoDe(kSlotHeroi), true);
    EXPECT_EQ(c.heroi->hpAtual, hp - 1);
    EXPECT_EQ(cauda->vida(), cauda->hpBase);
    EXPECT_EQ(c.cobra().segmentos(), 3);
    EXPECT_EQ(c.cobra().quantidadePartes, 3);
}

TEST(Cobra, TheHeadIsShieldedWhileTwoSegmentsOrMoreGuardIt) {
    Cobra c("{7,7,3},{12,12,5}");
    c.crescerAte(3);
    const struct {
        int segmentos;
        bool ferido, aura;
    } casos[] = {{3, false, true}, {2, false, true}, {1, true, false}};
    // The rows run on the same snake and can only shorten it, so they must stay in falling order.
    // Each deadly blow on the first segment costs the chain one segment.
    for (const auto& k : casos) {
        while (c.cobra().segmentos() > k.segmentos) c.parte(0)->perderVida(c.parte(0)->hpBase, {0, 0}, false);
        ASSERT_EQ(c.cobra().segmentos(), k.segmentos);
        const int vida = c.cabeca->vida();
        c.cabeca->perderVida(1, {0, 0}, false);
        EXPECT_EQ(c.cabeca->vida(), k.ferido ? vida - 1 : vida) << k.segmentos << " segments";
        EXPECT_EQ(c.cabeca->auraProtecao->activeSelf(), k.aura) << k.segmentos << " segments";
    }
}

TEST(Cobra, TheHeadsDeathTakesTheLastSegmentStopsTheHeroAndEndsInTheVictoryCard) {
    Cobra c("{7,7,3},{12,12,5}");
    c.crescerAte(2);
    // The head can be hurt only with fewer than two segments around it, so the chain is cut from
    // two to one before the killing blow.
    c.parte(0)->perderVida(c.parte(0)->hpBase, {0, 0}, false);
    ASSERT_EQ(c.cobra().segmentos(), 1);
    const int idCauda = c.parte(0)->id;
    // Cleared so that the check after the blow shows the head's death stopping him, not a wait
    // left from the opening.
    c.heroi->esperandoAndar = false;
    c.cabeca->perderVida(c.cabeca->vida(), c.lab->posicaoDe(kSlotHeroi), true);
    EXPECT_EQ(c.cobra().segmentos(), 0);
    EXPECT_EQ(c.lab->posicaoDe(idCauda), kCelulaRetirada);
    EXPECT_EQ(c.lab->posicaoDe(c.cabeca->id), kCelulaRetirada);
    EXPECT_TRUE(c.heroi->esperandoAndar) << "the hero is stopped";
    EXPECT_EQ(c.eng->scene().findObjectOfType<VictoryCard>(), nullptr) << "the death plays first";
    c.segundos(2.0f);
    const VictoryCard* card = c.eng->scene().findObjectOfType<VictoryCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bossAtual, 1);
}

TEST(Cobra, EveryBiteOnAnEggAddsAPart) {
    Cobra c("{7,7,3},{12,12,5}");
    c.abrirParado();
    // The head lies at (7,7) and y grows upwards, so facing down puts (7,6) in front of it.
    c.cabeca->direcaoAtual = BAIXO;
    const Celula frente{7, 6};
    const int partes = c.cobra().quantidadePartes;
    // The first egg is broken and retired by its bite, so the second can be laid on the same cell.
    for (int mordida = 1; mordida <= 2; ++mordida) {
        engine::GameObject* ovo = c.lab->tabuleiro().adicionarOvo(frente);
        ASSERT_NE(ovo, nullptr);
        const int idOvo = ovo->getComponent<Enemy>()->id;
        c.cabeca->ajustarPosicaoAtacar();
        c.cabeca->causarDano();
        EXPECT_EQ(c.cobra().quantidadePartes, partes + mordida);
        EXPECT_EQ(c.lab->posicaoDe(idOvo), kCelulaRetirada) << "the egg breaks";
    }
    // A bite on nothing ends the biting and adds nothing.
    c.cabeca->causarDano();
    EXPECT_EQ(c.cobra().quantidadePartes, partes + 2);
    EXPECT_FALSE(c.cabeca->atacando);
}

TEST(Cobra, SpitsOnlyAtAHeroStraightAheadAtItsSpittingDistance) {
    const struct {
        Direcoes olhar;
        Celula heroi;
        bool cospe;
    } casos[] = {
        {ESQUERDA, {4, 7}, true},  // three cells ahead
        {ESQUERDA, {5, 7}, false}, // two cells ahead
        {CIMA, {10, 7}, false},    // three cells to the side
    };
    for (const auto& k : casos) {
        Cobra c("{7,7,3},{12,12,5}");
        c.abrirParado();
        // The hero's cells in the table are chosen for a distance of 3: from (7,7) facing left,
        // that is (4,7).
        ASSERT_EQ(c.cabeca->distanciaCuspaAcido, 3);
        c.cabeca->direcaoAtual = k.olhar;
        c.heroiEm(k.heroi);
        c.cabeca->procurarPlayer();
        // The head starts to hunt in all three cases; only the spit depends on the hero's distance
        // and on the way it faces.
        EXPECT_TRUE(c.cabeca->cacando);
        // acidoPronto is cleared when the head spits, so its opposite tells whether it did.
        EXPECT_EQ(!c.cabeca->acidoPronto, k.cospe) << k.heroi.x << "," << k.heroi.y;
        EXPECT_EQ(c.cabeca->atacando, k.cospe);
    }
}

TEST(Cobra, ASpitLaysItsPuddlesAheadAFifthOfASecondApartThenTheHeadMovesOn) {
    Cobra c("{7,7,3},{12,12,5}");
    c.abrirParado();
    c.cabeca->direcaoAtual = ESQUERDA;
    // The same state procurarPlayer() leaves when it decides to spit, set by hand so that the
    // routine can be started directly and timed from frame 0.
    c.cabeca->acidoPronto = false;
    c.cabeca->atacando = true;
    const size_t antes = c.poças();
    c.cabeca->startRoutine(c.cabeca->esguicharAcido());
    // The first puddle is there before any step, the others at frames 11 and 22. The attack ends
    // at frame 33, a full interval after the last puddle, and not with it.
    const struct {
        int quadros; // frames since the spit (60 a second)
        size_t poças;
        bool atacando;
    } linha[] = {{0, 1, true}, {10, 1, true}, {11, 2, true}, {21, 2, true}, {22, 3, true}, {33, 3, false}};
    int agora = 0;
    for (const auto& l : linha) {
        // The frame counter carries on from row to row, so the row for frame 11 steps only once
        // after the row for frame 10.
        for (; agora < l.quadros; ++agora) c.eng->step();
        EXPECT_EQ(c.poças() - antes, l.poças) << "frame " << l.quadros;
        EXPECT_EQ(c.cabeca->atacando, l.atacando) << "frame " << l.quadros;
    }
    std::set<std::pair<float, float>> celulas;
    for (auto* a : c.eng->scene().findObjectsOfType<RastroAcido>()) {
        EXPECT_TRUE(a->especial);
        celulas.insert({a->posicao.x, a->posicao.y});
    }
    EXPECT_EQ(celulas, (std::set<std::pair<float, float>>{{6, 7}, {5, 7}, {4, 7}}));
    c.segundos(c.cabeca->tempoCarregarAcido);
    EXPECT_TRUE(c.cabeca->acidoPronto) << "ready again after its recharge";
    // Together the two waits come to about 10.5 seconds after frame 33. The last puddle dates from
    // frame 22, so by then even that one has passed its 10 seconds.
    c.segundos(10.5f - c.cabeca->tempoCarregarAcido);
    EXPECT_EQ(c.poças(), antes) << "each puddle lasts 10 seconds";
}

TEST(Cobra, TheFleeTargetIsTheFarthestRespawnPointTheEarlierOnATie) {
    const std::vector<Celula> pontos{{2, 12}, {12, 12}, {12, 2}};
    const struct {
        Celula de, alvo;
    } casos[] = {
        {{2, 2}, {12, 12}},
        {{7, 7}, {2, 12}}, // all three tie
        {{12, 11}, {2, 12}},
        {{11, 12}, {12, 2}},
    };
    // From (7,7) each point is five cells off on both axes, so the first in the list wins. From
    // (12,11), (2,12) is ten cells across and one up, farther than (12,2), nine cells straight
    // down.
    for (const auto& k : casos)
        EXPECT_EQ(CobraCompleta::respawnMaisLonge(pontos, k.de), k.alvo) << k.de.x << "," << k.de.y;
    // With no respawn points the snake's own cell comes back, so the caller still gets a valid
    // cell.
    EXPECT_EQ(CobraCompleta::respawnMaisLonge({}, Celula{3, 4}), (Celula{3, 4}));
}

TEST(Cobra, AOnePartSnakeFleesSprintingAndRenewsItsSprintAtEvenOdds) {
    Cobra c("{7,7,3},{12,12,5}");
    c.abrirParado();
    c.cobra().quantidadePartes = 1;
    c.cabeca->ativarFuga(true);
    EXPECT_EQ(c.cabeca->passosFuga, 10) << "fewer than two segments: a budget of ten";
    // This arena has a single respawn point, so the target is the same wherever the head stands.
    EXPECT_EQ(c.cobra().proximoRespawn, (Celula{12, 12}));
    int renovou = 0;
    const int tentativas = 2000;
    const Celula aqui = c.cabeca->posicaoAtual;
    for (int i = 0; i < tentativas; ++i) {
        // Each try puts the head back as if it had just arrived on its cell, fleeing with its
        // budget spent, so that fugir() has to decide afresh whether to renew it.
        c.cabeca->transform().setPosition(centro(aqui));
        c.cabeca->destino = centro(aqui);
        c.cabeca->ultimaPosicao = aqui;
        c.cabeca->fugindo = true;
        c.cabeca->passosFuga = 0;
        c.cabeca->fugir();
        // A renewed budget of ten, less one for each candidate weighed.
        renovou += c.cabeca->passosFuga > 0;
    }
    // For 2000 even draws the standard deviation of the share is about 0.011, so a margin of 0.05
    // is more than four of them.
    EXPECT_NEAR(double(renovou) / tentativas, 0.5, 0.05);
}

} // namespace
