/*
 * Opens the pause panel through the HUD and checks what it does to the clock, the volume, the
 * stored sound setting and the run data. Opening stops time and halves an audible volume;
 * continuing or returning to the menu undoes both. The sound button changes the live volume and
 * the stored setting together, and its picture must agree with them. Some tests call the panel's
 * methods directly, while the keyboard ones press keys and run a step so that the input is
 * handled.
 */
#include "HudTestEngine.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include <gtest/gtest.h>

namespace {

// Takes the panel's component while the panel is still closed; each test opens it with btnPausa.
struct Pausa : HudNaCena {
    MenuPausa* menu = nullptr;
    Pausa() : HudNaCena() { menu = hud->painelPausa->getComponent<MenuPausa>(); }
    engine::Audio& audio() { return eng->audio(); }
    engine::Settings& settings() { return eng->settings(); }
    // Joins sprite and frame into one value to compare: ui_sound:1 is sound on, ui_sound:0 is
    // sound off.
    std::string somVisual() const { return menu->botaoSom->sprite + ":" + std::to_string(menu->botaoSom->frame); }
};

} // namespace

TEST(MenuPausa, OpeningHalvesAnAudibleVolumeAndShowsTheRunData) {
    Pausa p;
    p.dados().maximoNoCofre = 250;
    p.dados().quantidadeAnima = 3;
    p.hud->btnPausa();
    EXPECT_EQ(p.audio().volume(), 0.5f);
    EXPECT_EQ(p.somVisual(), "ui_sound:1");
    EXPECT_EQ(p.menu->quantidadeAnima->text, "3");
    const std::string& cofre = p.menu->moedasCofre->text;
    // Only the part from the slash on is compared, so the test does not depend on the amount held
    // before it.
    EXPECT_EQ(cofre.substr(cofre.find('/')), "/250");
    EXPECT_EQ(p.eng->ui().focused(), p.menu->botaoInicial);
}

TEST(MenuPausa, ContinueRestoresTimeAndFullVolume) {
    Pausa p;
    p.hud->btnPausa();
    p.passos(3);
    p.menu->botaoContinuar();
    EXPECT_EQ(p.eng->clock().timeScale, 1.0f);
    EXPECT_EQ(p.audio().volume(), 1.0f);
    EXPECT_FALSE(p.hud->painelPausa->activeSelf());
}

// Space and Escape resume through the hero (see the stage's pause tests): the
// panel's buttons leave Space alone whichever has the focus, and the panel itself
// does not read Escape, so one press cannot both resume and pause again.
TEST(MenuPausa, SpaceAndEscapeAreLeftToTheHero) {
    for (engine::Key tecla : {engine::Key::Space, engine::Key::Escape}) {
        Pausa p;
        p.hud->btnPausa();
        p.passos(2);
        // The focus must be on a button first, or Space leaving the panel open would prove
        // nothing.
        ASSERT_EQ(p.eng->ui().focused(), p.menu->botaoInicial);
        p.eng->input().press(tecla);
        p.passos(1);
        EXPECT_EQ(p.eng->clock().timeScale, 0.0f);
        EXPECT_TRUE(p.hud->painelPausa->activeSelf());
    }
}

TEST(MenuPausa, SoundToggleStepsTheGlobalVolume) {
    Pausa p;
    p.settings().setInt("Volume", 1);
    p.hud->btnPausa();
    p.menu->btnAlterarSom();
    EXPECT_EQ(p.audio().volume(), 0.0f);
    EXPECT_EQ(p.settings().getInt("Volume", -1), 0);
    EXPECT_EQ(p.somVisual(), "ui_sound:0");
    p.menu->btnAlterarSom();
    // Sound turned back on while paused returns to the halved 0.5, not to 1.0; full volume waits
    // for the panel to close.
    EXPECT_EQ(p.audio().volume(), 0.5f);
    EXPECT_EQ(p.settings().getInt("Volume", -1), 1);
    EXPECT_EQ(p.somVisual(), "ui_sound:1");
    // Off, then continue: the game stays silent.
    p.menu->btnAlterarSom();
    p.menu->botaoContinuar();
    EXPECT_EQ(p.audio().volume(), 0.0f);
    // Reopened with sound off: nothing changes and the picture says off.
    p.hud->btnPausa();
    EXPECT_EQ(p.audio().volume(), 0.0f);
    EXPECT_EQ(p.somVisual(), "ui_sound:0");
}

TEST(MenuPausa, FirstToggleWithNoStoredSettingTurnsSoundOff) {
    Pausa p;
    // A missing setting counts as sound on, so the first press must store 0 rather than 1.
    ASSERT_FALSE(p.settings().hasKey("Volume"));
    p.hud->btnPausa();
    EXPECT_EQ(p.somVisual(), "ui_sound:1");
    p.menu->btnAlterarSom();
    EXPECT_EQ(p.audio().volume(), 0.0f);
    EXPECT_EQ(p.settings().getInt("Volume", -1), 0);
    EXPECT_EQ(p.somVisual(), "ui_sound:0");
}

TEST(MenuPausa, KeyboardReachesThePanelButtons) {
    Pausa p;
    p.hud->btnPausa();
    // Enter presses the focused button, which on opening is the one that resumes the game.
    p.eng->input().press(engine::Key::Enter);
    p.passos(1);
    EXPECT_EQ(p.eng->clock().timeScale, 1.0f);
    EXPECT_FALSE(p.hud->painelPausa->activeSelf());
}

TEST(MenuPausa, ReturnToMenuStartsANewRunAndGoesThroughLoading) {
    Pausa p;
    p.dados().moedas = 40;
    p.dados().estagioAtual = 6;
    p.hud->btnPausa();
    p.menu->botaoRetornarMenu();
    EXPECT_EQ(p.audio().volume(), 1.0f);
    EXPECT_EQ(p.eng->clock().timeScale, 1.0f);
    EXPECT_EQ(DadosPartida::Instance().moedas, 0);
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1);
    EXPECT_EQ(p.settings().getInt("CenaCarregada", -1), 10);
    // No step has run since the press, so the scene change is requested but not yet carried out.
    EXPECT_TRUE(p.eng->scenes().pending());
}
