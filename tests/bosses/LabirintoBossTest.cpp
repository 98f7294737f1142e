// The boss stage: its placement and arena texts, the board it builds, the door and
// chest after the victory, and where leaving it leads.
#include "board/Porta.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "online/ClienteGravador.h"
#include "online/GPGSIds.h"
#include "online/GooglePlayServices.h"
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/Grade.h"
#include "stage/TextoPosicionamento.h"
#include "support/ArenaTeste.h"
#include "ui/Hud.h"
#include "ui/VictoryCard.h"
#include <gtest/gtest.h>

using testsupport::arenaBomber;
using testsupport::ArenaTeste;
using E = EntradaPosicionamento;

namespace {

// Reading keeps the text's order and judges neither codes nor cells: {10,123,1} comes out as it
// stands, since checking against an arena is left to validarPosicionamento. Numbers are decimal
// whatever their leading zeros, so 0007 reads as 7. Text without any group, empty or not, gives an
// empty list and no error.
TEST(TextoPosicionamento, ReadsEveryGroupInTextOrder) {
    const struct {
        const char* texto;
        std::vector<E> esperado;
    } casos[] = {
        {"", {}},
        {"{7,7,1}", {{7, 7, 1}}},
        {"{7,7,1},{3,3,4},{9,9,2}", {{7, 7, 1}, {3, 3, 4}, {9, 9, 2}}},
        {"{2,2,6},{4,4,7},{5,5,7},{6,6,7}", {{2, 2, 6}, {4, 4, 7}, {5, 5, 7}, {6, 6, 7}}},
        {"{10,123,1},{0007,12,2}", {{10, 123, 1}, {7, 12, 2}}},
        // What the stage's reading passes over: a piece before the first "{" and a
        // number after the code.
        {" {7,7,1}", {{7, 7, 1}}},
        {"bomber: {7,7,1},{3,3,2}", {{7, 7, 1}, {3, 3, 2}}},
        {"{7,7,1,2}", {{7, 7, 1}}},
        {"{7,7,1,2,9},{3,3,2}", {{7, 7, 1}, {3, 3, 2}}},
        {"no group at all", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(lerTextoPosicionamento(c.texto, "b.json"), c.esperado) << c.texto;
}

// Positions in the messages are offsets from 0 into the whole text: in "{7,x,1}" the 'x' is at 3,
// and in "{7,7,1}," the trailing comma is at 7. Faults of a group as a whole are reported at the
// position of its opening brace instead.
TEST(TextoPosicionamento, RefusesABrokenFormatWithItsPosition) {
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"{7,7,1},", "a ',' after the last group at position 7"},
        {"{7,7,1};{3,3,2}", "group at position 0 must be followed by one ',' before the next '{' at position 8"},
        {"{7,7}", "group at position 0 holds 2 numbers, expected x, y and a code"},
        {"{7,x,1}", "position 3, found 'x'"},
        {"{7,7,1", "group at position 0 is not closed by '}'"},
        {"{7,7,1} ", "group at position 0 is not closed by '}'"},
        {"{12345,7,1}", "position 1 has more than 4 digits"},
        {"{7,7,1}{3,3,2}", "group at position 0 must be followed by one ','"},
        {"{7,,1}", "position 3, found ','"},
        {"{-7,7,1}", "position 1, found '-'"},
    };
    for (const auto& c : casos) {
        // The line after the call is reached only when nothing was thrown; it records the failure
        // and the loop goes on to the next text. An exception of another type is not caught here
        // and fails the whole test.
        try {
            lerTextoPosicionamento(c.texto, "b.json");
            ADD_FAILURE() << c.texto << " was read";
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            // rfind with a start of 0 can match only at the very beginning, so this demands that
            // the message opens with the file name handed to the reader.
            EXPECT_EQ(m.rfind("b.json: placement text: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.mensagem), std::string::npos) << c.texto << " gave " << m;
        }
    }
}

// Codes 2, 5 and 7 lean on the main entry before them: 1, 3 and 6 in that order. What counts is
// the latest main entry, not just an earlier one: in {4,4,3}, {4,5,1}, {2,2,2}, {5,5,5} the clone
// is accepted after the bomber, but the respawn point is refused although a snake opened the list.
// Entry numbers in the messages start at 1, while cells start at 0.
TEST(TextoPosicionamento, RefusesEntriesThePlacementCannotHonour) {
    Grade arena(9, 9);
    // Walls on the border and floor on 1 to 7 both ways. So {0,4} is inside the arena but a wall,
    // and {9,4} is the first column past its edge.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) arena(x, y) = (x == 0 || y == 0 || x == 8 || y == 8) ? PAREDE : CHAO;
    const struct {
        std::vector<E> entradas;
        const char* mensagem; // nullptr: accepted
    } casos[] = {
        {{{4, 4, 1}, {2, 2, 2}, {6, 6, 2}}, nullptr},
        {{{4, 4, 3}, {2, 2, 5}, {6, 6, 5}}, nullptr},
        {{{4, 4, 6}, {2, 2, 7}, {6, 6, 7}}, nullptr},
        {{{0, 0, 4}, {4, 4, 1}}, nullptr}, // code 4 places nothing, wherever it points
        {{{2, 2, 2}, {4, 4, 1}}, "entry 1 {2,2,2}: a clone needs a main bomber before it"},
        {{{4, 4, 3}, {4, 5, 1}, {2, 2, 2}, {5, 5, 5}}, "entry 4 {5,5,5}: a respawn point needs a snake before it"},
        {{{2, 2, 5}}, "a respawn point needs a snake"},
        {{{4, 4, 6}, {5, 5, 1}, {2, 2, 7}}, "entry 3 {2,2,7}: a power-up cell needs the squire"},
        {{{4, 4, 0}}, "code must be 1 to 7"},
        {{{4, 4, 8}}, "code must be 1 to 7"},
        {{{0, 4, 1}}, "cell is a wall"},
        {{{9, 4, 1}}, "cell outside the 9 x 9 arena"},
    };
    for (const auto& c : casos) {
        // Accepted cases leave here, because the code below searches for mensagem as a string and
        // a null pointer must not reach that search.
        if (!c.mensagem) {
            EXPECT_NO_THROW(validarPosicionamento(c.entradas, arena, "b.json"));
            continue;
        }
        try {
            validarPosicionamento(c.entradas, arena, "b.json");
            ADD_FAILURE() << c.mensagem << ": accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
}

// Each broken text is cut from the valid one so that a single thing is wrong. Putting "{1," in
// place of the first brace gives column 0 a sixteenth cell, the appended group is a sixteenth
// column, and replacing the first two characters changes only corner (0, 0).
TEST(TextoArena, TheBossRecordRefusesABrokenArena) {
    const auto ok = arenaBomber();
    // The untouched record must load first; otherwise the refusals below could come from something
    // other than the changed arena text.
    EXPECT_NO_THROW(EstagioBoss::fromJson(ok, "boss.json"));
    const std::string texto = ok["labirinto"];
    const struct {
        std::string labirinto;
        const char* mensagem;
    } casos[] = {
        {"{1," + texto.substr(1), "column 0 has more than 15 cells"},
        {texto + ",{1,1,1,1,1,1,1,1,1,1,1,1,1,1,1}", "more than 15 columns"},
        {"{x" + texto.substr(2), "character 'x' at position 1"},
        {"{0" + texto.substr(2), "border cell (0, 0) is not a wall"},
    };
    for (const auto& c : casos) {
        auto j = ok;
        j["labirinto"] = c.labirinto;
        try {
            EstagioBoss::fromJson(j, "boss.json");
            ADD_FAILURE() << c.mensagem << ": accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
}

TEST(ArenaBoss, BuildsTheArenaWithTheBombersAfterTheHeroAndAnEmptyDoorSlot) {
    ArenaTeste a(arenaBomber("{7,7,1},{3,3,4},{12,12,2},{12,2,2}"));
    a.segundos(3.1f);
    LabirintoBoss& l = *a.lab;
    ASSERT_TRUE(l.construido);
    EXPECT_EQ(l.tamanhoX, 15);
    // The door's slot is reserved from the start, with the withdrawn cell and no object. That
    // keeps the bombers' ids from 2 upwards unchanged when the door arrives later.
    EXPECT_EQ(l.posicaoDe(kSlotPorta), kCelulaRetirada);
    EXPECT_EQ(l.personagem(kSlotPorta), nullptr);
    EXPECT_EQ(l.quantidadeChave, 0);
    EXPECT_EQ(l.chavesColetadas, 0);
    EXPECT_TRUE(l.quadro().posicaoItens().empty());
    // Code 4 takes no registry entry: the two clones follow the main bomber directly.
    ASSERT_EQ(l.quadro().posicaoPersonagens().size(), 5u);
    Bomberman* principal = a.bomber(2);
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isBoss);
    EXPECT_EQ(l.posicaoDe(2), (Celula{7, 7}));
    ASSERT_EQ(principal->clones.size(), 2u);
    // Ids 3 and 4 are clones 0 and 1 of the main bomber, in the order of the text. The link is
    // checked from both ends, since each clone also points back to its main one.
    for (int id : {3, 4}) {
        Bomberman* c = a.bomber(id);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isBoss);
        EXPECT_EQ(c->bossPrincipal.get(), principal);
        EXPECT_EQ(principal->clones[size_t(id - 3)].get(), c);
    }
    EXPECT_TRUE(a.heroi->esperandoAndar) << "the hero waits for the opening glide";
}

TEST(ArenaBoss, TheOpeningGlideReleasesTheHero) {
    ArenaTeste a;
    a.segundos(20);
    EXPECT_FALSE(a.heroi->esperandoAndar);
}

// The door takes the middle cell, half of each side rounded down, so (7,7) for both 15 and 14. It
// moves to (1,1) when the hero is on the middle or one step from it along an axis; the diagonal
// (8,8) does not count. The chest follows the door alone: y + 1 beside the corner, y - 1 beside
// the middle. A hero on (7,6) already sends the door to the corner, so the chest never lands on
// him there.
TEST(ArenaBoss, DoorAndChestStayAwayFromTheHero) {
    const struct {
        int largura, altura;
        Celula heroi, porta, bau;
    } casos[] = {
        {15, 15, {7, 7}, {1, 1}, {1, 2}}, {15, 15, {7, 8}, {1, 1}, {1, 2}}, {15, 15, {7, 6}, {1, 1}, {1, 2}},
        {15, 15, {6, 7}, {1, 1}, {1, 2}}, {15, 15, {8, 7}, {1, 1}, {1, 2}}, {15, 15, {8, 8}, {7, 7}, {7, 6}},
        {15, 15, {1, 1}, {7, 7}, {7, 6}}, {15, 15, {7, 9}, {7, 7}, {7, 6}}, {14, 14, {1, 1}, {7, 7}, {7, 6}},
        {14, 10, {7, 5}, {1, 1}, {1, 2}},
    };
    for (const auto& c : casos) {
        const Celula porta = LabirintoBoss::celulaPorta(c.largura, c.altura, c.heroi);
        EXPECT_EQ(porta, c.porta) << c.largura << "x" << c.altura << " hero " << c.heroi.x << "," << c.heroi.y;
        EXPECT_EQ(LabirintoBoss::celulaBau(c.largura, c.altura, porta), c.bau);
    }
}

TEST(ArenaBoss, ClosingTheCardPlacesTheDoorInItsSlotAndTheBossChest) {
    ArenaTeste a;
    a.segundos(3.1f);
    LabirintoBoss& l = *a.lab;
    // One step from the middle (7,7), the hero forces the door into the corner (1,1) and the chest
    // to (1,2).
    l.tabuleiro().atualizarPosicao(Celula{7, 8}, kSlotHeroi);
    // Counted before the card opens: the door fills its reserved slot, so the chest is the one new
    // entry and its index is this old size.
    const size_t antes = l.quadro().posicaoPersonagens().size();
    l.abrirCaixaDialogo();
    ASSERT_NE(l.hud, nullptr);
    EXPECT_TRUE(l.hud->desativarPausa);
    auto* card = a.eng->scene().findObjectOfType<VictoryCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bossAtual, 0);
    l.fecharCartao(*card);
    EXPECT_FALSE(l.hud->desativarPausa);
    EXPECT_EQ(l.posicaoPorta, (Celula{1, 1}));
    EXPECT_EQ(l.posicaoDe(kSlotPorta), (Celula{1, 1}));
    ASSERT_NE(l.personagem(kSlotPorta), nullptr);
    EXPECT_NE(l.personagem(kSlotPorta)->getComponent<Porta>(), nullptr);
    ASSERT_EQ(l.quadro().posicaoPersonagens().size(), antes + 1);
    EXPECT_EQ(l.posicaoDe(int(antes)), (Celula{1, 2}));
    EXPECT_EQ(l.personagem(int(antes))->tag, "Chest");
    EXPECT_FALSE(a.heroi->esperandoAndar);
}

// The boss-kill event names the boss stage's place in the run, found from the
// stage records: the arenas after stages 8, 17 and 26, and none elsewhere.
TEST(ArenaBoss, TheVictoryReportsTheKillOfTheBossStagesPlaceInTheRun) {
    const std::pair<int, int> casos[] = {{9, 1}, {18, 2}, {27, 3}, {5, 0}, {10, 0}};
    for (auto [estagio, ordem] : casos) {
        ArenaTeste a(arenaBomber(), estagio);
        a.segundos(0.1f);
        auto cliente = std::make_unique<ClienteGravador>();
        // Both logs are taken out before the client is moved away, as the pointer is empty after
        // that.
        auto chamadas = cliente->chamadas;
        auto pendentes = cliente->pendentes;
        GooglePlayServices::definirCliente(std::move(cliente));
        GooglePlayServices::logar();
        // Signing in stays pending until the test answers its callback. The answer comes before
        // the victory, and the log is then cleared so that only calls made by the victory remain.
        ASSERT_EQ(pendentes->size(), 1u);
        (*pendentes)[0](true, "");
        chamadas->clear();
        const GPGSIds ids = a.eng->assets().load<GPGSIds>(GPGSIds::kCaminho);
        a.lab->abrirCaixaDialogo();
        std::vector<std::string> mortes;
        for (const std::string& c : *chamadas)
            for (const std::string& id : {ids.event_kill_boss_1, ids.event_kill_boss_2, ids.event_kill_boss_3})
                if (c == "evento " + id + " 1") mortes.push_back(id);
        // Index 0 is a filler, which lets ordem pick the id directly. The whole list is compared,
        // so a second report or another arena's event fails too.
        const std::string esperado[] = {"", ids.event_kill_boss_1, ids.event_kill_boss_2, ids.event_kill_boss_3};
        if (ordem == 0) EXPECT_TRUE(mortes.empty()) << estagio;
        else EXPECT_EQ(mortes, std::vector<std::string>{esperado[ordem]}) << estagio;
        // The client is installed outside the arena object, so it has to be removed by hand before
        // the next stage installs its own.
        GooglePlayServices::definirCliente(nullptr);
    }
}

// The stage number moves on to 10 even after the last arena; only the ultimaFase field of the
// record decides between the next stage and the game over. The scene change is still pending when
// checked, since no step runs after the call.
TEST(ArenaBoss, LeavingGoesToTheNextStageOrToGameOverAfterTheLastArena) {
    for (bool ultima : {false, true}) {
        auto rec = arenaBomber();
        rec["ultimaFase"] = ultima;
        ArenaTeste a(rec);
        a.segundos(3.1f);
        a.lab->passarEstagio();
        EXPECT_EQ(DadosPartida::Instance().estagioAtual, 10);
        EXPECT_EQ(pref::cenaCarregada(), ultima ? cenas::kGameOver : cenas::kEstagio);
        EXPECT_EQ(DadosPartida::Instance().jogoVencido, ultima) << "the game over after the last arena is a victory";
        EXPECT_TRUE(a.eng->scenes().pending());
    }
}

} // namespace

namespace {

// The shipped game: the stage before the first arena hands it over, and the arena
// opens with its main bomber ahead of at least one clone.
TEST(ArenaBoss, StageEightHandsOverTheBomberArena) {
    // Declared before the engine so that it is destroyed after it, as the engine is given this
    // folder's path.
    testsupport::TempDir data;
    auto eng = testsupport::motorTeste(data.path);
    const Estagio oito = eng->assets().load<Estagio>("Estagios/Estagio 8");
    EXPECT_TRUE(oito.antesDoBoss);
    EXPECT_EQ(oito.bossSeguinte, "LabirintoBoss/Bomberman");
    // Loading through the path held in the stage record also proves that the hand-over names an
    // arena that exists and reads without error.
    const EstagioBoss b = eng->assets().load<EstagioBoss>(oito.bossSeguinte);
    const auto entradas = lerTextoPosicionamento(b.inimigos, "b");
    ASSERT_GE(entradas.size(), 2u);
    EXPECT_EQ(entradas[0].codigo, kBomberPrincipal);
    EXPECT_EQ(entradas[1].codigo, kCloneBomber);
}

} // namespace
