/*
 * Checks the stage card through its whole life: it counts three seconds of game time and then
 * deactivates its object, or does so at once on request.
 */
#include "HudTestEngine.h"
#include "engine/Ui.h"
#include <gtest/gtest.h>

TEST(HudFase, ShowsTheTextsAndHidesAfterThreeSecondsOfGameTime) {
    HudNaCena c;
    HudFase& fase = construirHudFase(c.eng->scene());
    fase.atualizarTextos("12", "Ruínas do Sol");
    EXPECT_EQ(fase.numeroFase->text, "12");
    EXPECT_EQ(fase.nomeFase->text, "Ruínas do Sol");

    c.esperar(1.0);
    // Paused time does not count, and the card steps aside for the pause panel.
    c.hud->btnPausa();
    // Steps rather than waits: game time stands still here, so esperar would never return.
    c.passos(600);
    EXPECT_TRUE(fase.gameObject().activeSelf());
    EXPECT_FALSE(fase.cartao->activeSelf());
    c.hud->painelPausa->getComponent<MenuPausa>()->botaoContinuar();
    c.passos(1);
    EXPECT_TRUE(fase.cartao->activeSelf());

    // Reaches 2.9 s of game time; the next wait makes 3.05.
    c.esperar(1.9);
    EXPECT_TRUE(fase.gameObject().activeSelf());
    c.esperar(0.15);
    EXPECT_FALSE(fase.gameObject().activeSelf());
}

TEST(HudFase, DesativarHidesAtOnce) {
    HudNaCena c;
    HudFase& fase = construirHudFase(c.eng->scene());
    fase.desativar();
    EXPECT_FALSE(fase.gameObject().activeInHierarchy());
}
