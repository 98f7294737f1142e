#include "core/Cenas.h"
#include "TelasFixture.h"
#include "board/Labirinto.h"
#include "bosses/LabirintoBoss.h"
#include "core/Transicao.h"
#include "engine/Scene.h"
#include "ui/Creditos.h"
#include "ui/GameOver.h"
#include "ui/Intro.h"
#include "ui/Loja.h"
#include "ui/MenuInicial.h"
#include "ui/MenuLogs.h"
#include "ui/SplashScreen.h"
#include "ui/TelaLoading.h"
#include "ui/TelaSelecaoFases.h"
#include "ui/VictoryCard.h"
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Every number of the scene map builds its own screen; numbers the game does not
// have fall back to the main menu.
TEST(Cenas, EachNumberBuildsItsScreenAndUnknownNumbersGoToTheMenu) {
    Telas t;
    const struct {
        int numero;
        int esperado;
        std::function<bool(engine::Scene&)> tem;
    } casos[] = {
        {cenas::kSplash, 0, [](engine::Scene& s) { return s.findObjectOfType<SplashScreen>() != nullptr; }},
        {cenas::kGameOver, 2, [](engine::Scene& s) { return s.findObjectOfType<GameOver>() != nullptr; }},
        {cenas::kHistoria, 7,
         [](engine::Scene& s) {
             auto* card = s.findObjectOfType<VictoryCard>();
             return card && card->cenaInicial && s.findObjectOfType<Intro>();
         }},
        {cenas::kSelecaoFases, 8, [](engine::Scene& s) { return s.findObjectOfType<TelaSelecaoFases>() != nullptr; }},
        {cenas::kMenu, 10, [](engine::Scene& s) { return s.findObjectOfType<MenuInicial>() != nullptr; }},
        {cenas::kCreditosFinais, 11, [](engine::Scene& s) { return s.findObjectOfType<Creditos>() != nullptr; }},
        {cenas::kCreditos, 12, [](engine::Scene& s) { return s.findObjectOfType<Creditos>() != nullptr; }},
        {cenas::kRegistroMortes, 13, [](engine::Scene& s) { return s.findObjectOfType<MenuLogs>() != nullptr; }},
        // Until the tutorial exists its number starts the first stage.
        {cenas::kTutorial, 3, [](engine::Scene& s) { return s.findObjectOfType<Labirinto>() != nullptr; }},
        {cenas::kBoss, 5, [](engine::Scene& s) { return s.findObjectOfType<LabirintoBoss>() != nullptr; }},
        {cenas::kLoja, 6, [](engine::Scene& s) { return s.findObjectOfType<Loja>() != nullptr; }},
        {77, 10, [](engine::Scene& s) { return s.findObjectOfType<MenuInicial>() != nullptr; }},
    };
    for (const auto& c : casos) {
        t.carregar(c.numero);
        EXPECT_EQ(t.atual(), c.esperado) << "scene " << c.numero;
        EXPECT_TRUE(c.tem(t.cena())) << "scene " << c.numero;
        t.passos(2);
    }
    EXPECT_EQ(t.eng->scenes().numberOf(cenas::kCaminhoLoading), cenas::kLoading);
}

} // namespace

namespace {

// A transition via loading stores the target, opens the loading scene, and that
// scene un-pauses the game and loads the target in the background a frame later.
TEST(Cenas, TransitionViaLoadingStoresTheTargetAndUnpauses) {
    Telas t;
    t.carregar(cenas::kMenu);
    t.passos(1);
    telas::irViaLoading(cenas::kCreditos);
    EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kCreditos);
    t.eng->clock().timeScale = 0; // as when leaving a paused stage
    t.passos(1);
    ASSERT_EQ(t.atual(), cenas::kLoading);
    t.passos(1); // the loading scene starts: time runs again, the load is asked for
    EXPECT_EQ(t.eng->clock().timeScale, 1.0f);
    EXPECT_EQ(t.atual(), cenas::kLoading) << "the target is ready a frame after it was asked for";
    EXPECT_TRUE(t.esperarCena(cenas::kCreditos, 3));
    EXPECT_NE(t.cena().findObjectOfType<Creditos>(), nullptr);
}

// The loading scene's target from the stored setting: never set is the stage; a
// number the game lacks or the loading scene itself cannot strand the player.
TEST(Cenas, LoadingSceneTargetsAndFallbacks) {
    const struct {
        std::optional<int> guardado;
        int esperado;
    } casos[] = {{std::nullopt, cenas::kEstagio},
                 {cenas::kSelecaoFases, cenas::kSelecaoFases},
                 {cenas::kLoja, cenas::kLoja},
                 {cenas::kLoading, cenas::kMenu},
                 {-3, cenas::kMenu}};
    for (const auto& c : casos) {
        Telas t;
        if (c.guardado) t.settings().setInt("CenaCarregada", *c.guardado);
        t.carregar(cenas::kLoading);
        EXPECT_TRUE(t.esperarCena(c.esperado, 5)) << "stored " << c.guardado.value_or(-99) << " reached " << t.atual();
        t.passos(5);
        EXPECT_EQ(t.atual(), c.esperado) << "and stays there";
    }
}

} // namespace
