// A bomb's cross of fire: which cells burn and when, what stops an arm, and who
// the burning cells hurt.
#include "monsters/Bomba.h"
#include "board/ParedeFalsa.h"
#include "monsters/Explosao.h"
#include "support/TabuleiroTeste.h"
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <utility>

using testsupport::Alvo;
using testsupport::TabuleiroComHeroi;

namespace {

// An open room, interior x 1..7, y 1..5; the hero in its lower-left corner.
const std::vector<std::string> kSala = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#H......#", "#########",
};

using Chave = std::pair<int, int>;

constexpr float kPavio = 1.0f;
// Seconds between one ring and the next. At 60 frames a second that is 15 frames, far more than
// the 1.5 frames of slack in the timing checks, so neighbouring rings cannot be confused.
constexpr float kAtraso = 0.25f;

// Builds a bomb from its template and arms it on `c`. The ring delay is set before gerarBomba, so
// the blast is timed by kAtraso whatever the template holds. Callers get a Ref and not a raw
// pointer because the bomb removes itself; the Ref then tests false.
engine::Ref<Bomba> armar(TabuleiroComHeroi& t, Celula c, int forca) {
    engine::GameObject& o = t.eng->scene().instantiate(t.eng->templates().get("Templates/Bomba"), centro(c));
    Bomba* b = o.getComponent<Bomba>();
    b->tempoDelayExplosoesLaterais = kAtraso;
    b->gerarBomba(engine::refOf<Labirinto>(t.lab), t.grade, c, kPavio, forca);
    return engine::refOf(b);
}

// A false wall that has already risen on `c`.
void paredeFalsa(TabuleiroComHeroi& t, Celula c) {
    (*t.grade)(int(c.x), int(c.y)) = PAREDE;
    // The grid already holds PAREDE here, and a step follows before the check, so the wall is up
    // and registered when the caller goes on. The function returns void because ASSERT_TRUE leaves
    // by a bare return.
    t.lab->criarParedeFalsa(int(c.x), int(c.y));
    t.passo();
    ASSERT_TRUE(t.lab->tabuleiro().checarExisteParedeFalsa(c));
}

std::vector<Explosao*> explosoes(TabuleiroComHeroi& t) { return t.eng->scene().findObjectsOfType<Explosao>(); }

// Steps for `segundos` and returns, for each cell that burnt, the moment it
// first burnt, counted from the moment the bomb was armed.
std::map<Chave, double> observar(TabuleiroComHeroi& t, float segundos) {
    std::map<Chave, double> inicio;
    // The origin is the clock at this call, so observar has to follow armar with no step between
    // them, or each time comes out short.
    const double armada = t.eng->clock().time();
    for (int i = 0; i < int(segundos * 60); ++i) {
        t.passo();
        // An explosion is seen again in each frame it lasts. emplace does nothing when the key is
        // already there, so the first sighting stands.
        for (Explosao* e : explosoes(t))
            inicio.emplace(Chave{int(e->posicao.x), int(e->posicao.y)}, t.eng->clock().time() - armada);
    }
    return inicio;
}

} // namespace

TEST(Bomba, BurnsItsCellThenOneRingPerDelayUntilWallsOrItsRange) {
    struct Caso {
        const char* nome;
        Celula bomba;
        int forca;
        std::vector<Celula> paredes, paredesFalsas;
        std::map<Chave, int> aneis; // cell -> ring in which it burns
    };
    // Ring 0 is the bomb's own cell. With range 3 the arms up and down end at ring 2, since y runs
    // from 1 to 5 around y = 3, while those to the sides reach ring 3 at x = 1 and x = 7. Unlike a
    // wall, a false wall is itself among the expected cells: (5, 3) burns in ring 1 and (6, 3)
    // does not.
    const Caso casos[] = {
        {"range 0: the centre only", {4, 3}, 0, {}, {}, {{{4, 3}, 0}}},
        {"range 1 in an open crossing: five cells",
         {4, 3},
         1,
         {},
         {},
         {{{4, 3}, 0}, {{4, 4}, 1}, {{4, 2}, 1}, {{5, 3}, 1}, {{3, 3}, 1}}},
        {"range 3: the room's walls end every arm",
         {4, 3},
         3,
         {},
         {},
         {{{4, 3}, 0},
          {{4, 4}, 1},
          {{4, 5}, 2},
          {{4, 2}, 1},
          {{4, 1}, 2},
          {{5, 3}, 1},
          {{6, 3}, 2},
          {{7, 3}, 3},
          {{3, 3}, 1},
          {{2, 3}, 2},
          {{1, 3}, 3}}},
        {"a wall beside the bomb: nothing burns on that side",
         {4, 3},
         2,
         {{5, 3}},
         {},
         {{{4, 3}, 0}, {{4, 4}, 1}, {{4, 5}, 2}, {{4, 2}, 1}, {{4, 1}, 2}, {{3, 3}, 1}, {{2, 3}, 2}}},
        {"a wall two cells away stops the arm after one",
         {4, 3},
         3,
         {{6, 3}},
         {},
         {{{4, 3}, 0},
          {{4, 4}, 1},
          {{4, 5}, 2},
          {{4, 2}, 1},
          {{4, 1}, 2},
          {{5, 3}, 1},
          {{3, 3}, 1},
          {{2, 3}, 2},
          {{1, 3}, 3}}},
        {"a false wall beside the bomb burns and ends its arm",
         {4, 3},
         3,
         {},
         {{5, 3}},
         {{{4, 3}, 0},
          {{4, 4}, 1},
          {{4, 5}, 2},
          {{4, 2}, 1},
          {{4, 1}, 2},
          {{5, 3}, 1},
          {{3, 3}, 1},
          {{2, 3}, 2},
          {{1, 3}, 3}}},
        {"a bomb on a false wall: no arms at all", {4, 3}, 2, {}, {{4, 3}}, {{{4, 3}, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new board for each case, as the walls below are written into its grid.
        TabuleiroComHeroi t(kSala);
        for (Celula p : c.paredes) (*t.grade)(int(p.x), int(p.y)) = PAREDE;
        for (Celula p : c.paredesFalsas) paredeFalsa(t, p);
        engine::Ref<Bomba> bomba = armar(t, c.bomba, c.forca);

        // Runs 0.2 s past the last ring: for range 3 that is 1 + 3 * 0.25 + 0.2 = 1.95 s.
        const auto inicio = observar(t, kPavio + float(c.forca) * kAtraso + 0.2f);
        // Without this cell there is no origin for the rings, and at() below would throw.
        ASSERT_TRUE(inicio.count({int(c.bomba.x), int(c.bomba.y)}));
        const double centro0 = inicio.at({int(c.bomba.x), int(c.bomba.y)});
        EXPECT_NEAR(centro0, kPavio, 1.5 / 60) << "the fuse";
        std::map<Chave, int> aneis;
        for (auto [celula, quando] : inicio) {
            // Time since the centre burnt, in ring delays: a cell first seen at 1.5 s with the
            // centre at 1.0 s gives 0.5 / 0.25 = 2.
            const double anel = (quando - centro0) / kAtraso;
            // The slack is one and a half frames turned into rings, 0.025 / 0.25 = 0.1. It is
            // checked on the unrounded value, as rounding would hide a cell that burnt between two
            // rings.
            EXPECT_NEAR(anel, std::round(anel), 1.5 / 60 / kAtraso) << celula.first << "," << celula.second;
            aneis[celula] = int(std::lround(anel));
        }
        // Comparing whole maps catches a cell that should not have burnt as well as one that is
        // absent.
        EXPECT_EQ(aneis, c.aneis);
        EXPECT_FALSE(bomba) << "the bomb is gone once its last ring has burnt";

        // Every false wall in the blast breaks: its trap cell is back and it has left the registry.
        t.segundos(0.6f);
        for (Celula p : c.paredesFalsas) {
            EXPECT_FALSE(t.lab->tabuleiro().checarExisteParedeFalsa(p));
            EXPECT_EQ((*t.grade)(int(p.x), int(p.y)), PAREDE_FALSA);
        }
        EXPECT_TRUE(explosoes(t).empty()) << "every cell goes out at the end of its animation";
    }
}

TEST(Bomba, ArmedTwiceStillBurnsOnce) {
    TabuleiroComHeroi t(kSala);
    engine::Ref<Bomba> b = armar(t, {4, 3}, 0);
    // Differs from the first call in cell, fuse and range. Had it taken effect, its last ring
    // would come at 0.1 + 3 * 0.25 = 0.85 s, within the 1.2 s observed, and show up as fire away
    // from (4, 3).
    b->gerarBomba(engine::refOf<Labirinto>(t.lab), t.grade, {6, 3}, 0.1f, 3);
    const auto inicio = observar(t, kPavio + 0.2f);
    EXPECT_EQ(inicio.size(), 1u);
    EXPECT_TRUE(inicio.count({4, 3}));
}

TEST(Explosao, BurnsWhoeverStandsOnItExceptBossesTheDoorAndAWaitingHero) {
    struct Caso {
        const char* nome;
        // What to put on the bomb cell (4, 3) before the blast.
        enum { MONSTRO, CHEFE, HEROI, HEROI_PARADO, A_PORTA, MONSTRO_CHEGA } quem;
        // Left empty in the cases without a monster: the frame loop then makes no pass, and
        // `monstro`, null there, is not dereferenced.
        std::vector<int> golpesPorQuadro; // blows a monster has taken after each frame from the blast on
        int coracoesHeroi;
    };
    // The counts are running totals: {1, 2, 2, 2} is one blow as the fire appears, another in the
    // next frame and none after. The hero goes from 3 hearts to 1, which is a single blow of 2.
    const Caso casos[] = {
        {"a monster there: 2 at creation and 2 on the first frame", Caso::MONSTRO, {1, 2, 2, 2}, 3},
        {"a boss is spared", Caso::CHEFE, {0, 0, 0, 0}, 3},
        {"a monster walking in later burns once", Caso::MONSTRO_CHEGA, {0, 1, 1, 1}, 3},
        {"the hero burns once, on the first frame", Caso::HEROI, {}, 1},
        {"the hero held still is spared", Caso::HEROI_PARADO, {}, 3},
        {"the door is spared: it lets nobody out", Caso::A_PORTA, {}, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> mapa = kSala;
        // Row 3, column 4 is cell (4, 3): rows are listed from the top, so row 3 of 7 is y = 6 -
        // 3.
        if (c.quem == Caso::A_PORTA) mapa[3][4] = 'D';
        TabuleiroComHeroi t(mapa);
        const Celula alvo{4, 3};
        Alvo* monstro = nullptr;
        if (c.quem == Caso::MONSTRO || c.quem == Caso::CHEFE) monstro = t.adicionarMonstro(alvo);
        if (c.quem == Caso::MONSTRO_CHEGA) monstro = t.adicionarMonstro({6, 5});
        if (monstro) monstro->eBoss = c.quem == Caso::CHEFE;
        if (c.quem == Caso::HEROI || c.quem == Caso::HEROI_PARADO) {
            // Walled in, so he stands on the bomb instead of walking on.
            for (Direcoes d : kTodasDirecoes) {
                const Celula v = alvo + passoDirecao(d);
                (*t.grade)(int(v.x), int(v.y)) = PAREDE;
            }
            t.colocar(alvo);
        }
        // The two hero cases differ in this flag alone.
        t.heroi->esperandoAndar = c.quem == Caso::HEROI_PARADO;
        // Gives the door a monster it could let out; with none, the registry check at the end
        // would prove nothing.
        if (c.quem == Caso::A_PORTA) t.lab->portaEstagio->getComponent<Porta>()->adicionarMonstro(&t.alvo);
        // Counted once everyone is in place, so a monster let out by the blast would show as an
        // extra entry.
        const size_t registro = t.lab->quadro().posicaoPersonagens().size();

        armar(t, alvo, 0);
        // Stops as soon as the fire appears, so the first count below holds just the blow struck
        // at creation.
        ASSERT_TRUE(t.ate([&] { return !explosoes(t).empty(); }, kPavio + 0.1f));
        std::vector<int> golpes;
        for (size_t quadro = 0; quadro < c.golpesPorQuadro.size(); ++quadro) {
            golpes.push_back(int(monstro->golpes.size()));
            // The count for frame 0 is already taken, so the arrival shows from frame 1: {0, 1, 1,
            // 1}. Moving the entry in the registry is enough for the fire to find the monster.
            if (c.quem == Caso::MONSTRO_CHEGA && quadro == 0) t.lab->tabuleiro().atualizarPosicao(alvo, monstro->id);
            t.passo();
        }
        EXPECT_EQ(golpes, c.golpesPorQuadro);
        if (monstro)
            for (const auto& g : monstro->golpes) {
                EXPECT_EQ(g.dano, 2);
                EXPECT_FALSE(g.porPersonagem) << "nobody stands behind a blast";
            }
        t.segundos(0.6f);
        EXPECT_TRUE(explosoes(t).empty());
        EXPECT_EQ(t.heroi->hpAtual, c.coracoesHeroi);
        EXPECT_EQ(t.lab->quadro().posicaoPersonagens().size(), registro);
    }
}

TEST(Explosao, BurnsAgainWhoComesBackAfterSomeoneElse) {
    TabuleiroComHeroi t(kSala);
    Alvo* a = t.adicionarMonstro({4, 3});
    Alvo* b = t.adicionarMonstro({6, 5});
    armar(t, {4, 3}, 0);
    ASSERT_TRUE(t.ate([&] { return !explosoes(t).empty(); }, kPavio + 0.1f));
    t.passo();
    ASSERT_EQ(a->golpes.size(), 2u);
    // a leaves, b walks in and burns; a comes back and burns again.
    t.lab->tabuleiro().atualizarPosicao({6, 5}, a->id);
    // a has been moved off before b is moved on, so the cell holds one monster at a time.
    t.lab->tabuleiro().atualizarPosicao({4, 3}, b->id);
    t.passo();
    EXPECT_EQ(b->golpes.size(), 1u);
    t.lab->tabuleiro().atualizarPosicao({6, 5}, b->id);
    t.lab->tabuleiro().atualizarPosicao({4, 3}, a->id);
    t.passo();
    // The first step gives a its third blow; this second one would show a repeat if it kept
    // burning while it stays.
    t.passo();
    EXPECT_EQ(a->golpes.size(), 3u);
    EXPECT_EQ(b->golpes.size(), 1u);
}
