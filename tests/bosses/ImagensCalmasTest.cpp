// Calmer pictures: the boss opening's glide is not shown, yet the hero is freed on
// the same step as with the glide, so the fight plays the same either way.
#include "core/Preferencias.h"
#include "engine/SpriteRenderer.h"
#include "player/MovimentoCamera.h"
#include "support/ArenaTeste.h"
#include <gtest/gtest.h>

using testsupport::ArenaTeste;

namespace {

struct Abertura {
    int passos = 0;           // until the hero is freed
    bool cameraMoveu = false; // before that, off the arena's frame
};

Abertura abrir(bool calmas) {
    ArenaTeste a;
    pref::definir(pref::kImagensCalmas, calmas ? 1 : 0);
    a.segundos(3.1f);
    engine::GameObject* cam = a.lab->cameraPrincipal.get();
    EXPECT_NE(cam, nullptr);
    if (!cam) return {};
    auto* camera = cam->getComponent<engine::Camera>();
    const auto arena = MovimentoCamera::enquadrarArena(15, 15);
    Abertura r;
    while (a.heroi->esperandoAndar && r.passos < 60 * 30) {
        a.eng->step();
        ++r.passos;
        if (a.heroi->esperandoAndar && (camera->zoom != arena.zoom || cam->transform.position().x != arena.centro.x ||
                                        cam->transform.position().y != arena.centro.y))
            r.cameraMoveu = true;
    }
    EXPECT_FALSE(a.heroi->esperandoAndar);
    // Freed: on the hero at the normal zoom, in both modes.
    EXPECT_EQ(cam->transform.parent(), &a.heroi->gameObject());
    EXPECT_FLOAT_EQ(camera->zoom, 1.0f);
    return r;
}

} // namespace

TEST(ImagensCalmas, TheOpeningCutsToTheHeroInsteadOfGlidingAndFreesHimOnTheSameStep) {
    const Abertura comGlide = abrir(false);
    const Abertura calma = abrir(true);
    EXPECT_TRUE(comGlide.cameraMoveu);
    EXPECT_FALSE(calma.cameraMoveu) << "the view moved before the cut";
    EXPECT_EQ(calma.passos, comGlide.passos);
    EXPECT_GT(calma.passos, 1);
}
