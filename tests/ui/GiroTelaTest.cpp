/*
 * Turns a headless 1280x720 window to 720x1280 and checks how the screens answer. Girando connects
 * the engine's turn callback to app::aoGirarTela, so a resize goes through the game's own handling
 * before retangulo and dentro measure the result. One test turns the stage there and back,
 * expecting the same hero object and a HUD that moves; the other turns menu screens and expects
 * their buttons within the new canvas.
 */
#include "TelasFixture.h"
#include "app/RegistroCenas.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Ui.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A missing object is recorded as a failure and gives a default Rect, so the calling test runs on;
// an object that exists must carry a UiRect.
engine::Rect retangulo(Telas& t, const std::string& nome) {
    auto* o = t.objetoMesmoOculto(nome);
    EXPECT_NE(o, nullptr) << nome;
    return o ? o->getComponent<engine::UiRect>()->canvasRect() : engine::Rect{};
}

// The canvas has its origin in the middle, so one 1080 wide spans -540 to 540; half a unit of
// slack absorbs rounding.
bool dentro(const engine::Rect& r) {
    const engine::Vec2 c = engine::canvasSize();
    return r.x >= -c.x / 2 - 0.5f && r.y >= -c.y / 2 - 0.5f && r.x + r.w <= c.x / 2 + 0.5f &&
           r.y + r.h <= c.y / 2 + 0.5f;
}

struct Girando : Telas {
    Girando() : Telas(true, 1280, 720) { eng->onTurn = app::aoGirarTela; }
    // The steps after the resize let the turn be handled before anything is measured.
    void girar(int w, int h) {
        eng->setHeadlessSize(w, h);
        passos(3);
    }
};

} // namespace

// A phone turned during a stage: the HUD moves to the new shape's places and back,
// the stage goes on (the same scene, nothing built again).
TEST(GiroTela, TheStageKeepsItsStateAndItsHudFollowsTheTurn) {
    Girando t;
    pref::definir(pref::kPassouTutorial, 1);
    t.carregar(cenas::kEstagio);
    t.passos(3);
    const engine::Rect pausaDeitada = retangulo(t, "BotaoPausa"), vidaDeitada = retangulo(t, "PainelVida");
    engine::GameObject* heroi = t.cena().findWithTag("Player");
    ASSERT_NE(heroi, nullptr);

    t.girar(720, 1280);
    EXPECT_EQ(t.atual(), cenas::kEstagio);
    EXPECT_EQ(t.cena().findWithTag("Player"), heroi) << "the stage was not built again";
    const engine::Vec2 c = engine::canvasSize();
    EXPECT_GT(c.y, c.x);
    const engine::Rect pausa = retangulo(t, "BotaoPausa"), vida = retangulo(t, "PainelVida");
    EXPECT_LT(pausa.y, -c.y / 4) << "the pause button within the thumb's reach, low on the screen";
    EXPECT_NEAR(vida.y + vida.h, c.y / 2 - 24, 1) << "the hearts along the top";
    for (const char* peca : {"PainelVida", "PainelMoedas", "PainelChaves", "PainelNome", "BotaoPausa"})
        EXPECT_TRUE(dentro(retangulo(t, peca))) << peca << " on the tall screen";
    for (const char* a : {"PainelVida", "PainelMoedas", "PainelChaves", "PainelNome"})
        for (const char* b : {"PainelVida", "PainelMoedas", "PainelChaves", "PainelNome"}) {
            // Skips a panel against itself and the mirrored pair, leaving six pairs of the four
            // panels.
            if (std::string(a) >= b) continue;
            const engine::Rect ra = retangulo(t, a), rb = retangulo(t, b);
            const bool cruzam = ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h && rb.y < ra.y + ra.h;
            EXPECT_FALSE(cruzam) << a << " and " << b;
        }

    t.girar(1280, 720);
    // Exact equality: a turn there and back may not leave even a small drift.
    EXPECT_EQ(retangulo(t, "BotaoPausa").x, pausaDeitada.x) << "back where it was";
    EXPECT_EQ(retangulo(t, "BotaoPausa").y, pausaDeitada.y);
    EXPECT_EQ(retangulo(t, "PainelVida").x, vidaDeitada.x);
    EXPECT_EQ(retangulo(t, "PainelVida").y, vidaDeitada.y);
}

// A menu screen turned is built again for the new shape: every button on the screen.
TEST(GiroTela, AScreenIsBuiltAgainForTheNewShape) {
    for (int cena : {cenas::kMenu, cenas::kLoja, cenas::kSelecaoFases, cenas::kRegistroMortes}) {
        SCOPED_TRACE(cena);
        Girando t;
        pref::definir(pref::kTutorial2, 1);
        t.carregar(cena);
        t.passos(3);
        t.girar(720, 1280);
        EXPECT_EQ(t.atual(), cena);
        int botoes = 0;
        for (engine::GameObject* o : t.cena().objectsWith<engine::Button>()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            ++botoes;
            EXPECT_TRUE(dentro(o->getComponent<engine::UiRect>()->canvasRect())) << o->name << " off the tall screen";
        }
        // Without this, a screen that came back with no buttons would pass the loop above.
        EXPECT_GT(botoes, 0);
    }
}
