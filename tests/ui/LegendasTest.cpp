// Captions for the sounds that carry information, in real stages and arenas.
#include "core/Legendas.h"
#include "board/Porta.h"
#include "core/Preferencias.h"
#include "engine/FontCache.h"
#include "engine/Ui.h"
#include "support/ArenaTeste.h"
#include "support/EstagioTeste.h"
#include "ui/Legendas.h"
#include <fstream>
#include <gtest/gtest.h>

using testsupport::ArenaTeste;
using testsupport::EstagioTeste;

namespace {

// Reads the stage record straight from the content folder, so the tests follow the data as it
// stands. If the file can't be opened, the parse of the empty stream throws and the test fails
// there.
nlohmann::json registroEnviado(int numero) {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio " + std::to_string(numero) + ".json");
    return nlohmann::json::parse(f);
}

// Gives the first shown caption of that kind. Null means either that no Legendas exists (captions
// off) or that none of that kind is showing, so a test that must tell these apart checks atual()
// itself. The pointer refers to a shown caption: look it up again after stepping the engine, as
// captions expire.
const Legendas::Legenda* achar(legendas::Som som) {
    if (!Legendas::atual()) return nullptr;
    for (const auto& l : Legendas::atual()->mostradas())
        if (l.som == som) return &l;
    return nullptr;
}

// An empty string covers both a caption whose object is gone and one without a Label, so a text
// search on it fails instead of crashing.
std::string rotuloDe(const Legendas::Legenda& l) {
    auto* o = l.objeto.get();
    auto* r = o ? o->getComponent<engine::Label>() : nullptr;
    return r ? r->text : "";
}

// Stage 12 as shipped, built, then its keys taken one by one as pickups hand them over.
struct Estagio12 {
    EstagioTeste e{registroEnviado(12), 7, 0, 12};
    // The stage member is constructed before this body runs, so the listener and preferences take
    // effect during the steps below, not while the stage is being constructed.
    explicit Estagio12(bool legendasLigadas, int idioma = 1) {
        legendas::definirOuvinte(&Legendas::ouvir);
        pref::definir(pref::kLegendas, legendasLigadas ? 1 : 0);
        pref::definir(pref::kIdioma, idioma);
        // Long enough for the stage to finish building, which the first test asserts right after
        // construction.
        e.segundos(3.1f);
    }
    // Relies on receberChave raising chavesColetadas: without that the loop would never end. With
    // the keys already complete it does nothing.
    void abrirPorta() {
        while (e.lab->chavesColetadas < e.lab->quantidadeChave) e.lab->receberChave();
    }
};

} // namespace

TEST(Legendas, TheDoorOpeningOnStage12IsCaptionedInThePlayersLanguageAndGoesAway) {
    const struct {
        int idioma;
        const char* texto;
    } casos[] = {{0, "A porta abriu"}, {1, "The door opened"}, {2, "La puerta se abrió"}};
    for (const auto& c : casos) {
        Estagio12 s(true, c.idioma);
        ASSERT_TRUE(s.e.lab->construido);
        EXPECT_EQ(achar(legendas::Som::PortaAbriu), nullptr) << "before the door opens";
        s.abrirPorta();
        const Legendas::Legenda* l = achar(legendas::Som::PortaAbriu);
        ASSERT_NE(l, nullptr) << c.texto;
        // A search rather than an equality, because a caption at the edge carries an arrow before
        // the words.
        EXPECT_NE(rotuloDe(*l).find(c.texto), std::string::npos) << rotuloDe(*l);
        // Over the door when it is in view, else at the edge with an arrow towards it.
        const engine::Vec2 porta = Legendas::paraCanvas(centro(s.e.lab->posicaoPorta));
        // Canvas coordinates are measured from the centre, so the limits apply to both sides: a
        // door at x = -950, y = 0 is out of view and its caption must be at the edge.
        const bool emVista = std::fabs(porta.x) < 900 && std::fabs(porta.y) < 480;
        EXPECT_EQ(l->naBorda, !emVista);
        if (emVista) {
            EXPECT_NEAR(l->canvas.x, porta.x, 1);
            EXPECT_GT(l->canvas.y, porta.y);
        } else {
            // rfind(arrow, 0) == 0 means the text starts with that arrow. The four tests are
            // joined by "or", so any one direction is enough.
            EXPECT_NE(rotuloDe(*l).rfind("\u2190", 0) == 0 || rotuloDe(*l).rfind("\u2192", 0) == 0 ||
                          rotuloDe(*l).rfind("\u2191", 0) == 0 || rotuloDe(*l).rfind("\u2193", 0) == 0,
                      false)
                << rotuloDe(*l);
            // The caption keeps to the door's side: with the door at x = -1200 the caption's x
            // must be negative too.
            EXPECT_EQ(porta.x < 0, l->canvas.x < 0);
        }
        ASSERT_NE(l->objeto.get(), nullptr);
        EXPECT_TRUE(l->objeto->activeInHierarchy());
        s.e.segundos(Legendas::kSegundos + 0.1f);
        EXPECT_EQ(achar(legendas::Som::PortaAbriu), nullptr) << "gone after its time";
    }
}

TEST(Legendas, WithTheOptionOffNothingIsMadeAndTheStagePlaysTheSame) {
    // The same stage, seed and steps with captions on and off: the board ends the same.
    std::vector<std::vector<Celula>> fins;
    for (bool ligadas : {false, true}) {
        Estagio12 s(ligadas);
        s.e.segundos(20);
        s.abrirPorta();
        s.e.segundos(1);
        // With the option off the object itself is absent, not merely empty.
        EXPECT_EQ(Legendas::atual() != nullptr, ligadas);
        // The positions are copied out cell by cell because the stage is destroyed at the end of
        // each pass, before the two runs are compared.
        const auto& r = s.e.lab->quadro().posicaoPersonagens();
        fins.emplace_back();
        for (size_t i = 0; i < r.size(); ++i) fins.back().push_back(r[i]);
    }
    EXPECT_EQ(fins[0], fins[1]);
}

TEST(Legendas, TheBossWakingAndTheBombFuseAreCaptionedInTheBombersArena) {
    legendas::definirOuvinte(&Legendas::ouvir);
    ArenaTeste a;
    pref::definir(pref::kLegendas, 1);
    bool acordou = false, pavio = false;
    // At 60 steps a second this allows 40 seconds. The flags stay set once raised, since the two
    // captions need not be on screen together.
    for (int i = 0; i < 60 * 40 && !(acordou && pavio); ++i) {
        a.eng->step();
        acordou = acordou || achar(legendas::Som::BossAcordou);
        pavio = pavio || achar(legendas::Som::Pavio);
    }
    EXPECT_TRUE(acordou);
    EXPECT_TRUE(pavio);
}

TEST(Legendas, ASoundOfOneKindFromTheSamePlaceRenewsItsCaptionAndPausesHideThem) {
    Estagio12 s(true);
    const Celula c{3, 3};
    legendas::soar(legendas::Som::Armadilha, centro(c));
    // Lets the first caption use up part of its time; otherwise a full restante below would not
    // show that it was renewed.
    s.e.segundos(1);
    legendas::soar(legendas::Som::Armadilha, centro(c));
    ASSERT_NE(Legendas::atual(), nullptr);
    EXPECT_EQ(Legendas::atual()->mostradas().size(), 1u);
    EXPECT_FLOAT_EQ(Legendas::atual()->mostradas()[0].restante, Legendas::kSegundos);
    // Same place but another kind, so it gets a caption of its own beside the first.
    legendas::soar(legendas::Som::UltimoCoracao, centro(c));
    EXPECT_EQ(Legendas::atual()->mostradas().size(), 2u);
    // The step after the pause lets the captions react to it. They stay in the list and are only
    // inactive.
    s.e.eng->clock().timeScale = 0;
    s.e.eng->step();
    for (const auto& l : Legendas::atual()->mostradas()) EXPECT_FALSE(l.objeto->activeInHierarchy());
}

TEST(Legendas, ATrapThatFiresTheHerosLastHeartAndAMonsterThatSeesHimAreCaptionedWhereTheyHappen) {
    Estagio12 s(true);
    Labirinto& l = *s.e.lab;
    // Blows bring the hero down to one heart: only that one is told.
    const Celula heroi = l.quadro().posicaoPersonagens()[kSlotHeroi];
    while (s.e.heroi->hpAtual > 2) l.tabuleiro().atacarPersonagem(-1, heroi, 1);
    // The loop stopped at 2 hearts or fewer, so the silence here covers the earlier blows, and the
    // next one leaves exactly 1.
    EXPECT_EQ(achar(legendas::Som::UltimoCoracao), nullptr);
    l.tabuleiro().atacarPersonagem(-1, heroi, 1);
    ASSERT_EQ(s.e.heroi->hpAtual, 1);
    EXPECT_NE(achar(legendas::Som::UltimoCoracao), nullptr);

    s.e.heroi->hpAtual = 3;
    // A spike trap of the stage, fired as the hero's step on it fires it.
    Celula armadilha{-1, -1};
    // The break leaves only the inner loop; the outer one stops because armadilha.x is no longer
    // negative. A value still at -1 means no trap was found.
    for (int x = 0; x < l.tamanhoX && armadilha.x < 0; ++x)
        for (int y = 0; y < l.tamanhoY; ++y)
            if ((*l.labirinto)(x, y) == ESPINHO || (*l.labirinto)(x, y) == TEIA) {
                armadilha = {float(x), float(y)};
                break;
            }
    ASSERT_GE(armadilha.x, 0) << "stage 12 lays traps";
    l.tabuleiro().ativarArmadilha(int(armadilha.x), int(armadilha.y));
    const Legendas::Legenda* t = achar(legendas::Som::Armadilha);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->mundo.x, centro(armadilha).x);
    EXPECT_FLOAT_EQ(t->mundo.y, centro(armadilha).y);

    // A monster that starts hunting the hero is told once, where it stands.
    bool visto = false;
    for (int i = 0; i < 60 * 60 && !visto; ++i) {
        s.e.eng->step();
        s.e.heroi->hpAtual = 3; // kept alive while the monsters roam
        visto = achar(legendas::Som::Avistou) != nullptr;
    }
    EXPECT_TRUE(visto) << "no monster of stage 12 saw the hero in a minute";
}

// Every caption, pointing off screen or not, in each language: its words stay
// inside its box as the body font draws them.
TEST(Legendas, EveryCaptionFitsItsBoxInEachLanguage) {
    engine::FontCache fontes;
    if (!fontes.available()) GTEST_SKIP() << "no font on this system";
    Estagio12 s(true);
    const engine::Vec2 perto = centro(s.e.lab->quadro().posicaoPersonagens()[kSlotHeroi]);
    const engine::Vec2 longe{perto.x - 400, perto.y};
    std::vector<std::string> faltas;
    for (int idioma : {0, 1, 2}) {
        pref::definir(pref::kIdioma, idioma);
        // The cast below needs the kinds to be numbered from 0 without gaps.
        for (int k = 0; k < legendas::kQuantosSons; ++k)
            for (engine::Vec2 onde : {perto, longe}) {
                legendas::soar(legendas::Som(k), onde);
                for (const auto& l : Legendas::atual()->mostradas()) {
                    auto* o = l.objeto.get();
                    const auto* r = o->getComponent<engine::Label>();
                    const engine::Rect caixa = o->getComponent<engine::UiRect>()->canvasRect();
                    const auto m = fontes.measure(engine::FontCache::Role::Body, r->text, int(r->size), 0, 1);
                    const float borda = o->getComponent<engine::Image>()->borderWidth;
                    // The border is taken off both sides: a box 300 wide with a border of 4 leaves
                    // 292 for the ink.
                    if (float(m.inkW) > caixa.w - 2 * borda || float(m.inkH) > caixa.h - 2 * borda)
                        faltas.push_back(r->text + " inks " + std::to_string(m.inkW) + " in " +
                                         std::to_string(int(caixa.w)));
                    EXPECT_GE(caixa.x, -engine::kCanvasWidth / 2) << r->text;
                    EXPECT_LE(caixa.x + caixa.w, engine::kCanvasWidth / 2) << r->text;
                }
                // Lets this caption expire, so the next sound is measured without leftovers from
                // this one.
                s.e.segundos(Legendas::kSegundos + 0.1f);
            }
    }
    // Reported at the end so that one run lists each text that does not fit.
    for (const auto& f : faltas) ADD_FAILURE() << f;
}
