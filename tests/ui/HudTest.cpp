/*
 * Checks the HUD piece by piece on a headless engine, with HudNaCena building a new HUD and
 * resetting the run data for each case. The tests set limits such as hpPlayer and adrenalinaMaxima
 * in the run data, call the HUD method that reads them, then look at active flags, animator values
 * or sprite frames. Limits must be set before the call, since the HUD takes them up during it. The
 * boss heart tests also advance game time, because those hearts open on a schedule.
 */
#include "HudTestEngine.h"
#include "engine/Animator.h"
#include "engine/Ui.h"
#include "ui/MenuPausa.h"
#include <gtest/gtest.h>

namespace {

// Reads the object's own flag, not its parents', so a piece under a hidden parent still counts as
// active; null counts as inactive.
bool ativo(engine::Component* c) { return c && c->gameObject().activeSelf(); }
template <class T>
bool ativo(const engine::Ref<T>& r) {
    return ativo(r.get());
}

// Whether the heart is full, which is apart from whether its slot is shown: a lost heart keeps its
// slot and only clears this flag.
bool coracaoAtivo(Hud& hud, size_t i) {
    auto* anim = hud.coracoes[i]->gameObject().getComponent<engine::Animator>();
    return anim && anim->getBool("Ativo");
}

// Sprite and frame in one string, such as "hud_heart:2", so one comparison covers both; the object
// must have an Image.
std::string visual(engine::GameObject* o) {
    auto* img = o->getComponent<engine::Image>();
    return img->sprite + ":" + std::to_string(img->frame);
}
std::string visual(const engine::Ref<engine::GameObject>& o) { return visual(o.get()); }

} // namespace

TEST(Hud, LayoutWiresEveryPiece) {
    HudNaCena c;
    Hud& h = *c.hud;
    // Later tests index these lists by fixed numbers, so a change in a count here reaches them
    // too.
    EXPECT_EQ(h.coracoes.size(), 5u);
    EXPECT_EQ(h.pedacosChaves.size(), 8u);
    EXPECT_EQ(h.barraAdrenalina.size(), 6u);
    EXPECT_EQ(h.animacaoBarraAdrenalina.size(), 6u);
    EXPECT_EQ(h.contornoAdrenalina.size(), 2u);
    EXPECT_TRUE(h.cristalChave && h.textMoedas && h.painelPausa && h.coracaoBoss && h.nomeFase && h.centroEnergia &&
                h.anima);
    EXPECT_FALSE(h.painelPausa->activeSelf());
    EXPECT_FALSE(h.cristalChave->activeSelf());
    EXPECT_EQ(h.energiaMaxima, 0);
    // The drawing surface shares the HUD's own coordinates and leaves the pause panel out.
    ASSERT_TRUE(h.superficie);
    EXPECT_TRUE(h.superficieVisivel());
    EXPECT_EQ(h.superficie->getComponent<engine::UiRect>()->canvasCentre(),
              h.gameObject().getComponent<engine::UiRect>()->canvasCentre());
    EXPECT_EQ(h.painelPausa->transform.parent(), &h.gameObject());
    // Every piece sits inside the canvas.
    for (auto& o : c.eng->scene().objects()) {
        auto* r = o->getComponent<engine::UiRect>();
        // The HUD root, the surface and the pause panel are containers, not pieces, and are left
        // out of the bounds check.
        if (!r || o.get() == &h.gameObject() || o.get() == h.superficie || o.get() == h.painelPausa) continue;
        engine::Rect q = r->canvasRect();
        // The canvas is 1920x1080 with its origin in the middle, hence 960 and 540 either way.
        EXPECT_GE(q.x, -960) << o->name;
        EXPECT_LE(q.x + q.w, 960) << o->name;
        EXPECT_GE(q.y, -540) << o->name;
        EXPECT_LE(q.y + q.h, 540) << o->name;
    }
}

TEST(Hud, HeartSlotsFollowHeartsAndMaximum) {
    // The maximum decides which slots show and the argument which are full. With {3, 2}, slots 0
    // to 2 show and 0 and 1 are full; with {7, 6}, the five slots there are all show full.
    struct Caso {
        int hpPlayer, vida;
    } casos[] = {{3, 0}, {3, 2}, {4, 4}, {5, 3}, {7, 6}};
    for (const auto& k : casos) {
        HudNaCena c;
        c.dados().hpPlayer = k.hpPlayer;
        c.hud->modificarCoracoes(k.vida);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("hpPlayer " + std::to_string(k.hpPlayer) + " vida " + std::to_string(k.vida) + " slot " +
                         std::to_string(i));
            EXPECT_EQ(ativo(c.hud->coracoes[size_t(i)]), i < k.hpPlayer);
            EXPECT_EQ(coracaoAtivo(*c.hud, size_t(i)), i < k.vida);
        }
    }
}

TEST(Hud, HeartAnimationEmptiesALostHeart) {
    HudNaCena c(true);
    c.dados().hpPlayer = 3;
    c.hud->modificarCoracoes(3);
    // Half a second lets the animation reach its resting frame: 0 for a full heart, 2 for an empty
    // one.
    c.esperar(0.5);
    EXPECT_EQ(visual(&c.hud->coracoes[2]->gameObject()), "hud_heart:0");
    c.hud->modificarCoracoes(2);
    c.esperar(0.5);
    EXPECT_EQ(visual(&c.hud->coracoes[2]->gameObject()), "hud_heart:2");
    EXPECT_EQ(visual(&c.hud->coracoes[1]->gameObject()), "hud_heart:0");
}

TEST(Hud, EnergyUnitsFromTheAdrenalineCeiling) {
    // Units come at 25, 58 and 99, and each threshold is tried just below and exactly on it. 150
    // still gives 3, the most there is.
    struct Caso {
        float maxima;
        int unidades;
    } casos[] = {{0, 0}, {24.9f, 0}, {25, 1}, {57.9f, 1}, {58, 2}, {98.9f, 2}, {99, 3}, {150, 3}};
    for (const auto& k : casos) {
        HudNaCena c;
        c.dados().adrenalinaMaxima = k.maxima;
        c.hud->checarMaximoAdrenalina();
        EXPECT_EQ(c.hud->energiaMaxima, k.unidades) << "adrenalinaMaxima " << k.maxima;
    }
}

TEST(Hud, BarSegmentsAndOverlaysForEachFill) {
    for (int q = 0; q <= 3; ++q) {
        HudNaCena c;
        // A ceiling of 99 gives three units, so all six segments show whatever the fill.
        c.dados().adrenalinaMaxima = 99;
        c.hud->modificarBarraAdrenalina(q);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE("q " + std::to_string(q) + " segment " + std::to_string(i));
            EXPECT_TRUE(ativo(c.hud->barraAdrenalina[size_t(i)]));
            // Each filled unit lights two overlays: q 2 lights 0 to 3.
            EXPECT_EQ(ativo(c.hud->animacaoBarraAdrenalina[size_t(i)]), i < 2 * q);
        }
        for (const auto& contorno : c.hud->contornoAdrenalina) EXPECT_EQ(contorno->getInteger("NivelAdrenalina"), q);
    }
}

TEST(Hud, TwoUnitsShowFourSegments) {
    HudNaCena c;
    // 58 gives two units and so four segments; one filled unit lights the first two of them.
    c.dados().adrenalinaMaxima = 58;
    c.hud->modificarBarraAdrenalina(1);
    const bool segmentos[] = {true, true, true, true, false, false};
    const bool brilhos[] = {true, true, false, false};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ativo(c.hud->barraAdrenalina[i]), segmentos[i]) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ativo(c.hud->animacaoBarraAdrenalina[i]), brilhos[i]) << i;
    EXPECT_EQ(c.hud->energiaMaxima, 2);
}

TEST(Hud, LowCeilingNeverShowsASegment) {
    HudNaCena c;
    // Below 25 there is no unit at all, so even a fill of 3 must not bring up a segment.
    c.dados().adrenalinaMaxima = 20;
    for (int q : {0, 1, 3, 0}) {
        c.hud->modificarBarraAdrenalina(q);
        for (const auto& s : c.hud->barraAdrenalina) EXPECT_FALSE(ativo(s)) << "q " << q;
    }
}

TEST(Hud, ReviveIconAndUnitsAreSetOnceAtTheFirstBarUpdate) {
    HudNaCena c;
    c.dados().quantidadeAnima = 1;
    c.dados().adrenalinaMaxima = 25;
    c.hud->modificarBarraAdrenalina(0);
    EXPECT_TRUE(ativo(c.hud->anima));
    EXPECT_EQ(c.hud->energiaMaxima, 1);
    // The second update finds no revive and a ceiling worth three units, yet the icon and the
    // single unit from the first update must stay.
    c.dados().quantidadeAnima = 0;
    c.dados().adrenalinaMaxima = 99;
    c.hud->modificarBarraAdrenalina(1);
    EXPECT_TRUE(ativo(c.hud->anima));
    EXPECT_EQ(c.hud->energiaMaxima, 1);
}

TEST(Hud, EnergyCentreFollowsMovement) {
    HudNaCena c;
    c.hud->defirnirStatusCentroEnergia(true);
    EXPECT_TRUE(ativo(c.hud->centroEnergia));
    c.hud->defirnirStatusCentroEnergia(false);
    EXPECT_FALSE(ativo(c.hud->centroEnergia));
}

TEST(Hud, KeyGaugeFillsInProportion) {
    // The eight pieces fill by c / t * 8, rounded up: 1 of 3 is 2.67 and shows 3, 2 of 3 is 5.33
    // and shows 6. The crystal appears only when every key is in.
    struct Caso {
        float c, t;
        int pedacos;
        bool cristal;
    } casos[] = {{0, 3, 0, false}, {1, 3, 3, false}, {2, 3, 6, false}, {3, 3, 8, true},
                 {1, 4, 2, false}, {3, 4, 6, false}, {1, 1, 8, true},  {5, 8, 5, false}};
    for (const auto& k : casos) {
        HudNaCena c;
        c.hud->coletarChave(k.c, k.t);
        SCOPED_TRACE(std::to_string(k.c) + " of " + std::to_string(k.t));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(c.hud->pedacosChaves[size_t(i)]->activeSelf(), i < k.pedacos) << i;
        EXPECT_EQ(c.hud->cristalChave->activeSelf(), k.cristal);
        // The animators need a step to move to their new state; shown pieces play "Ativando" only
        // once the gauge is full.
        c.passos(1);
        for (const auto& p : c.hud->pedacosChaves) {
            auto* anim = p->getComponent<engine::Animator>();
            if (p->activeSelf()) {
                EXPECT_EQ(anim->state() == "Ativando", k.cristal);
            }
        }
    }
}

TEST(Hud, CoinTextAndStageName) {
    HudNaCena c;
    c.hud->valorMoedas(12);
    EXPECT_EQ(c.hud->textMoedas->text, "x12");
    c.hud->valorMoedas(0);
    EXPECT_EQ(c.hud->textMoedas->text, "x0");
    c.hud->atualizarNomeFase("17");
    EXPECT_EQ(c.hud->nomeFase->text, "17");
}

TEST(Hud, PauseButtonStopsTimeUnlessDisabled) {
    HudNaCena c;
    // With desativarPausa set, the button must change neither the clock nor the panel.
    c.hud->desativarPausa = true;
    c.hud->btnPausa();
    EXPECT_EQ(c.eng->clock().timeScale, 1.0f);
    EXPECT_FALSE(c.hud->painelPausa->activeSelf());

    c.hud->desativarPausa = false;
    c.hud->btnPausa();
    EXPECT_EQ(c.eng->clock().timeScale, 0.0f);
    EXPECT_TRUE(c.hud->painelPausa->activeSelf());
}

TEST(Hud, PauseButtonIsClickedButNeverTakesKeyboardFocus) {
    HudNaCena c;
    auto* botao = c.eng->scene().findByName("BotaoPausa")->getComponent<engine::Button>();
    // Tab and an arrow key would normally bring focus to a button; here nothing may take it, while
    // the click handler still pauses.
    c.eng->input().press(engine::Key::Tab);
    c.passos(1);
    c.eng->input().press(engine::Key::Right);
    c.passos(1);
    EXPECT_EQ(c.eng->ui().focused(), nullptr);
    EXPECT_EQ(c.eng->clock().timeScale, 1.0f);
    botao->onClick();
    EXPECT_EQ(c.eng->clock().timeScale, 0.0f);
}

TEST(Hud, BossHeartPositions) {
    // Hearts stand 40 apart. Four fit one row centred on 0, from -60 to 60; ten split into two
    // rows of five at heights 540 and 494, shifted sideways against each other by 20.
    struct Caso {
        int q;
        std::vector<engine::Vec2> posicoes;
    } casos[] = {
        {4, {{-60, 512}, {-20, 512}, {20, 512}, {60, 512}}},
        {1, {{0, 512}}},
        {10,
         {{-50, 540},
          {-10, 540},
          {30, 540},
          {70, 540},
          {110, 540},
          {-70, 494},
          {-30, 494},
          {10, 494},
          {50, 494},
          {90, 494}}},
    };
    for (const auto& k : casos) {
        HudNaCena c;
        c.hud->criarCoracoesBoss(k.q);
        ASSERT_EQ(c.hud->listaCoracoesBoss.size(), k.posicoes.size());
        for (size_t i = 0; i < k.posicoes.size(); ++i) {
            engine::GameObject* h = c.hud->listaCoracoesBoss[i].get();
            // Under the surface, so they hide with it during a boss's opening.
            ASSERT_EQ(h->transform.parent(), c.hud->suporteBoss.get());
            EXPECT_EQ(c.hud->suporteBoss->transform.parent(), c.hud->superficie.get());
            EXPECT_EQ(h->getComponent<engine::UiRect>()->position, k.posicoes[i]) << "q " << k.q << " heart " << i;
            const engine::Vec2 naTela = h->getComponent<engine::UiRect>()->canvasCentre();
            EXPECT_NEAR(naTela.x, k.posicoes[i].x, 1e-3) << "where the reference canvas has them";
            // Positions are relative to suporteBoss, which puts them 160 lower on the canvas: 512
            // ends up at 352.
            EXPECT_NEAR(naTela.y, k.posicoes[i].y - 160, 1e-3);
        }
    }
}

TEST(Hud, BossHeartsOpenOneByOneAfterThreeSeconds) {
    HudNaCena c;
    c.hud->criarCoracoesBoss(10);
    // Frame 1 of the boss heart is the open one and frame 0 the closed one.
    auto aberto = [&](size_t i) { return visual(c.hud->listaCoracoesBoss[i]) == "hud_boss_heart:1"; };
    // Heart i opens at 3 + 0.2 * i seconds, so the waits stop just before and just after the first
    // and the last.
    c.esperar(2.95);
    for (size_t i = 0; i < 10; ++i) EXPECT_FALSE(aberto(i)) << i;
    c.esperar(0.1); // 3.05 s
    EXPECT_TRUE(aberto(0));
    EXPECT_FALSE(aberto(1));
    c.esperar(1.7); // 4.75 s: heart 9 opens at 4.8
    EXPECT_TRUE(aberto(8));
    EXPECT_FALSE(aberto(9));
    c.esperar(0.1);
    EXPECT_TRUE(aberto(9));
}

TEST(Hud, ManyBossHeartsOpenFaster) {
    HudNaCena c;
    c.hud->criarCoracoesBoss(11);
    // With eleven hearts the gap drops to 0.1 s, so heart 10 opens at 4.0; at the usual gap it
    // would still be closed until 5.0.
    c.esperar(3.0 + 10 * 0.1 + 0.05);
    EXPECT_EQ(visual(c.hud->listaCoracoesBoss[10]), "hud_boss_heart:1");
}

TEST(Hud, BossHeartsCloseFromTheRemainingHealth) {
    HudNaCena c;
    c.hud->criarCoracoesBoss(4);
    // The fourth heart opens at 3.6 s, so the whole row is open before the health drops to 2 and
    // closes hearts 2 and 3.
    c.esperar(4.0);
    c.hud->modificarVidaBoss(2);
    const char* esperado[] = {"hud_boss_heart:1", "hud_boss_heart:1", "hud_boss_heart:0", "hud_boss_heart:0"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(visual(c.hud->listaCoracoesBoss[i]), esperado[i]) << i;
}

TEST(Hud, BossHeartsHurtDuringTheOpeningStillOpen) {
    HudNaCena c;
    c.hud->criarCoracoesBoss(3);
    // The damage lands before the first heart opens, and the opening still runs through the whole
    // row.
    c.hud->modificarVidaBoss(1);
    c.esperar(4.0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(visual(c.hud->listaCoracoesBoss[i]), "hud_boss_heart:1") << i;
}

TEST(Hud, BossHeartsDestroyedOrAddedWhileOpeningArePassedOverOrOpened) {
    HudNaCena c;
    c.hud->criarCoracoesBoss(4);
    c.esperar(3.05); // heart 0 open, the opening waiting before heart 1
    // A copy of the Ref, not a reference into the list, which grows below; it turns false once the
    // heart is gone.
    auto perdido = c.hud->listaCoracoesBoss[1];
    c.eng->scene().destroy(*perdido);
    c.eng->scene().destroy(*c.hud->listaCoracoesBoss[3]);
    c.hud->criarCoracoesBoss(6); // the list grows (and moves) under the running opening
    c.passos(1);
    EXPECT_FALSE(perdido);
    c.esperar(2.0);
    // 20 is more than the ten entries, so no heart lies beyond the health, and the call has to
    // pass over the two destroyed ones.
    c.hud->modificarVidaBoss(20);
    for (size_t i : {0u, 2u, 4u, 5u, 6u, 7u}) EXPECT_EQ(visual(c.hud->listaCoracoesBoss[i]), "hud_boss_heart:1") << i;
    EXPECT_FALSE(c.hud->listaCoracoesBoss[3]);
}
