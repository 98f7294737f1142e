// The boss arena's opening: the camera shows the whole arena, glides and zooms back
// to the hero when the boss wakes, then follows him; the HUD stays hidden until the
// hero is released.
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "player/MovimentoCamera.h"
#include "stage/Celula.h"
#include "support/ArenaTeste.h"
#include "ui/Hud.h"
#include <cmath>
#include <gtest/gtest.h>

using testsupport::ArenaTeste;

namespace {

// A view pixel column (or row) a world coordinate lands on, as the renderer places
// it: camera and point each rounded to whole pixels at the zoom.
float pixelDaVista(float mundo, float camera, float zoom, int lado) {
    const float ppu = engine::Renderer::kPixelsPerUnit * zoom;
    return lado / 2.0f + (std::round(mundo * ppu) - std::round(camera * ppu));
}

TEST(AberturaBoss, TheOpeningFrameHoldsEveryCellOfTheArena) {
    const struct {
        int largura, altura;
        float zoom; // whole pixels a cell: 16 is the normal view
    } casos[] = {
        {15, 15, 12 / 16.0f},     // the shipped arena: 180 / 15 rows
        {14, 14, 12 / 16.0f},     // even: the centre falls between two cells
        {21, 11, 15 / 16.0f},     // wide: the width decides
        {13, 17, 10 / 16.0f},     // odd and tall
        {9, 9, 1.0f},             // small enough for the normal view: no zooming in
        {400, 30, 320 / 6400.0f}, // under a pixel a cell: fitted exactly
    };
    const int w = engine::Renderer::kViewWidth, h = engine::Renderer::kViewHeight;
    for (const auto& c : casos) {
        const auto e = MovimentoCamera::enquadrarArena(c.largura, c.altura);
        SCOPED_TRACE(std::to_string(c.largura) + "x" + std::to_string(c.altura));
        EXPECT_FLOAT_EQ(e.zoom, c.zoom);
        // The outer faces of the border cells, half a cell beyond their centres.
        const float meia = kLadoCelula / 2;
        const float esquerda = pixelDaVista(-meia, e.centro.x, e.zoom, w);
        const float direita = pixelDaVista(coordenadaMundo(float(c.largura - 1)) + meia, e.centro.x, e.zoom, w);
        // Rows grow downwards on screen.
        const float topo = h - pixelDaVista(coordenadaMundo(float(c.altura - 1)) + meia, e.centro.y, e.zoom, h);
        const float base = h - pixelDaVista(-meia, e.centro.y, e.zoom, h);
        EXPECT_GE(esquerda, 0);
        EXPECT_LE(direita, w);
        EXPECT_GE(topo, 0);
        EXPECT_LE(base, h);
        // Centred: the margins either side differ by at most the rounding.
        EXPECT_NEAR(esquerda, w - direita, 1.5f);
        EXPECT_NEAR(topo, h - base, 1.5f);
    }
}

TEST(AberturaBoss, TheCameraGlidesToTheHeroAtNormalZoomAndTheHudShowsWhenHeIsReleased) {
    ArenaTeste a;
    a.segundos(3.1f);
    ASSERT_TRUE(a.lab->construido);
    engine::GameObject* cam = a.lab->cameraPrincipal.get();
    ASSERT_NE(cam, nullptr);
    auto* camera = cam->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    Hud& hud = *a.lab->hud;

    // Built: over the whole shipped arena, off the hero, the HUD hidden.
    const auto arena = MovimentoCamera::enquadrarArena(15, 15);
    EXPECT_EQ(cam->transform.parent(), nullptr);
    EXPECT_FLOAT_EQ(camera->zoom, arena.zoom);
    EXPECT_FLOAT_EQ(cam->transform.position().x, arena.centro.x);
    EXPECT_FLOAT_EQ(cam->transform.position().y, arena.centro.y);
    EXPECT_FALSE(hud.superficieVisivel());
    EXPECT_TRUE(a.heroi->esperandoAndar);

    // The glide: the zoom only closes in, always whole pixels a cell; the HUD stays
    // hidden for as long as the hero waits.
    float zoomAntes = camera->zoom;
    int passos = 0;
    while (a.heroi->esperandoAndar && passos < 60 * 30) {
        a.eng->step();
        ++passos;
        EXPECT_GE(camera->zoom, zoomAntes);
        EXPECT_FLOAT_EQ(camera->zoom * 16, std::round(camera->zoom * 16));
        zoomAntes = camera->zoom;
        if (a.heroi->esperandoAndar) {
            ASSERT_FALSE(hud.superficieVisivel()) << "step " << passos;
        }
    }
    ASSERT_FALSE(a.heroi->esperandoAndar) << "the glide never reached the hero";

    // Released: normal zoom, on the hero and following him, the HUD shown.
    EXPECT_FLOAT_EQ(camera->zoom, 1.0f);
    EXPECT_EQ(cam->transform.parent(), &a.heroi->gameObject());
    EXPECT_NEAR(cam->transform.position().x, a.heroi->gameObject().transform.position().x, 1e-4);
    EXPECT_NEAR(cam->transform.position().y, a.heroi->gameObject().transform.position().y, 1e-4);
    EXPECT_TRUE(hud.superficieVisivel());

    // Then it goes where he goes.
    a.segundos(1);
    EXPECT_NE(a.heroi->gameObject().transform.position().y, coordenadaMundo(1));
    EXPECT_NEAR(cam->transform.position().y, a.heroi->gameObject().transform.position().y, 1e-4);
}

// The boss hearts come when the boss wakes, before the hero is free: they belong
// to the hidden surface too. The pause panel does not, so a pause is seen.
TEST(AberturaBoss, DuringTheOpeningBossHeartsWaitHiddenAndAPauseIsShown) {
    ArenaTeste a;
    bool espaco = false;
    a.eng->beforeStep = [&](engine::InputState& in) {
        if (espaco) in.press(engine::Key::Space);
        espaco = false;
    };
    Hud& hud = *a.lab->hud;
    int passos = 0;
    while (hud.listaCoracoesBoss.empty() && passos < 60 * 20) {
        a.eng->step();
        ++passos;
    }
    ASSERT_FALSE(hud.listaCoracoesBoss.empty());
    ASSERT_TRUE(a.heroi->esperandoAndar);
    for (const auto& c : hud.listaCoracoesBoss) EXPECT_FALSE(c->activeInHierarchy());

    espaco = true;
    a.eng->step();
    EXPECT_EQ(a.eng->clock().timeScale, 0);
    ASSERT_NE(hud.painelPausa, nullptr);
    EXPECT_TRUE(hud.painelPausa->activeInHierarchy());
    EXPECT_FALSE(hud.superficieVisivel());

    espaco = true;
    a.eng->step();
    EXPECT_NE(a.eng->clock().timeScale, 0);
    a.segundos(20);
    ASSERT_FALSE(a.heroi->esperandoAndar);
    for (const auto& c : hud.listaCoracoesBoss) EXPECT_TRUE(c->activeInHierarchy());
}

} // namespace
