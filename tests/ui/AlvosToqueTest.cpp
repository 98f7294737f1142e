#include "TelasFixture.h"
#include "core/Cenas.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/UiSystem.h"
#include "ui/Textos.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<engine::Button*> botoesAlcancaveis(engine::Scene& cena) {
    std::vector<engine::Button*> out;
    for (engine::GameObject* o : cena.objectsWith<engine::Button>()) {
        auto* b = o->getComponent<engine::Button>();
        if (!o->destroyed() && o->activeInHierarchy() && b->enabled && b->interactable &&
            o->getComponent<engine::UiRect>())
            out.push_back(b);
    }
    return out;
}

// On a phone (844 × 390 CSS pixels held sideways, or upright on a screen of three
// pixels per CSS pixel, where the picture is a band) every button a screen shows is
// a target of at least 48 CSS pixels each way, and a finger on its drawn centre
// lands on it.
void verificarAlvos(int largura, int altura, float densidade) {
    Telas t(false, largura, altura, densidade);
    const float pxPorUnidade = engine::Renderer::viewportFor(largura, altura).scale() / densidade;
    const struct {
        const char* nome;
        int cena;
        std::function<void(Telas&)> depois;
    } casos[] = {
        {"menu", cenas::kMenu, {}},
        {"shop", cenas::kLoja, {}},
        {"stage select", cenas::kSelecaoFases, {}},
        {"game over", cenas::kGameOver, {}},
        {"death log", cenas::kRegistroMortes, {}},
        {"credits", cenas::kCreditos, {}},
        {"stage", cenas::kEstagio, {}},
        {"paused stage", cenas::kEstagio,
         [](Telas& tela) {
             tela.eng->input().press(engine::Key::Escape);
             tela.passos(1);
             tela.eng->input().release(engine::Key::Escape);
             tela.passos(1);
         }},
        // The arena's HUD shows only once the opening has released the hero. Loaded
        // straight after the paused stage, without the loading screen that unpauses.
        {"boss arena", cenas::kBoss,
         [](Telas& tela) {
             tela.eng->clock().timeScale = 1;
             tela.segundos(16);
         }},
        {"settings", cenas::kMenu,
         [](Telas& tela) {
             tela.clicar("btnConfiguracoes");
             tela.passos(1);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        t.carregar(c.cena);
        t.passos(2);
        if (c.depois) c.depois(t);
        auto botoes = botoesAlcancaveis(t.cena());
        EXPECT_FALSE(botoes.empty());
        auto& eng = *t.eng;
        for (engine::Button* b : botoes) {
            const std::string nome = b->gameObject().name;
            const engine::Rect drawn = b->gameObject().getComponent<engine::UiRect>()->canvasRect();
            const engine::Rect area = engine::UiSystem::hitArea(drawn, eng.ui().minHitSide());
            EXPECT_GE(area.w * pxPorUnidade, 48.0f - 1e-3f) << nome;
            EXPECT_GE(area.h * pxPorUnidade, 48.0f - 1e-3f) << nome;
            const engine::Vec2 tela = eng.canvasToScreen(drawn.center());
            eng.input().touches = {{9, engine::Touch::Phase::Began, tela}};
            eng.ui().update(t.cena(), eng.input(), [&](engine::Vec2 s) { return eng.screenToCanvas(s); });
            EXPECT_TRUE(b->pressed()) << nome << " at its drawn centre";
            eng.input().touches = {{9, engine::Touch::Phase::Canceled, tela}};
            eng.ui().update(t.cena(), eng.input(), [&](engine::Vec2 s) { return eng.screenToCanvas(s); });
            eng.input().touches.clear();
            eng.input().pointerOnUi = false;
        }
    }
}

TEST(AlvosToque, EveryShownButtonIsAFingerWideOnAPhoneAndTakesATapOnItsCentre) {
    {
        SCOPED_TRACE("sideways");
        verificarAlvos(844, 390, 1);
    }
    {
        SCOPED_TRACE("upright");
        verificarAlvos(1170, 2532, 3);
    }
}

// A real tap where the button is drawn plays it, at fractional scales too.
TEST(AlvosToque, ATapOnTheDrawnPlayButtonStartsTheGameAtFractionalScales) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{720, 1280}, std::pair{390, 844}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Telas t(false, w, h);
        t.carregar(cenas::kMenu);
        t.passos(1);
        auto* jogar = t.objeto("btnJogar");
        ASSERT_NE(jogar, nullptr);
        const engine::Vec2 tela = t.eng->canvasToScreen(jogar->getComponent<engine::UiRect>()->canvasCentre());
        auto& in = t.eng->input();
        in.touches = {{4, engine::Touch::Phase::Began, tela}};
        t.passos(1);
        in.touches = {{4, engine::Touch::Phase::Ended, tela}};
        t.passos(2);
        EXPECT_EQ(t.atual(), cenas::kLoading);
        EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kTutorial) << "a first run opens the tutorial";
    }
}

} // namespace
