#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/UiSystem.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 1920 x 1080 output maps screen pixels one to one onto the canvas.
Vec2 toCanvas(Vec2 s) { return Renderer::screenToCanvas(s, 1920, 1080); }
Vec2 screenOf(Vec2 canvas) { return {canvas.x + 960, canvas.y + 540}; }

struct Menu {
    Clock clock;
    Scene scene{clock};
    UiSystem ui;
    InputState in;
    std::vector<std::string> clicks;
    GameObject* add(const std::string& name, Vec2 pos, bool navigable = true) {
        GameObject& o = scene.createObject(name);
        o.addComponent<UiRect>(pos, Vec2{300, 100});
        auto& b = o.addComponent<Button>();
        b.navigable = navigable;
        b.onClick = [this, name] { clicks.push_back(name); };
        return &o;
    }
    void frame() {
        ui.update(scene, in, toCanvas);
        in.endFrame();
    }
};

} // namespace

TEST(Ui, ViewportKeepsAspectWithWholeNumberScale) {
    auto vp = Renderer::viewportFor(1366, 768);
    EXPECT_EQ(vp.w, 1280);
    EXPECT_EQ(vp.h, 720);
    EXPECT_EQ(vp.x, 43);
    EXPECT_EQ(vp.y, 24);
    auto tall = Renderer::viewportFor(720, 1280);
    EXPECT_EQ(tall.w, 640);
    EXPECT_EQ(tall.h, 360);
    Vec2 c = Renderer::screenToCanvas({720 / 2.0f, 1280 / 2.0f}, 720, 1280);
    EXPECT_NEAR(c.x, 0, 1e-3);
    EXPECT_NEAR(c.y, 0, 1e-3);
}

TEST(Ui, PointerClickNeedsPressAndReleaseOverTheSameButton) {
    Menu m;
    m.add("jogar", {0, 100});
    m.add("sair", {0, -100});
    m.in.mouse = screenOf({0, 100});
    m.in.mouseDown = m.in.mouseHeld = true;
    m.frame();
    EXPECT_TRUE(m.clicks.empty());
    m.in.mouse = screenOf({0, -100});  // dragged off: no click
    m.in.mouseUp = true;
    m.in.mouseHeld = false;
    m.frame();
    EXPECT_TRUE(m.clicks.empty());
    m.in.mouseDown = m.in.mouseHeld = true;
    m.frame();
    m.in.mouseUp = true;
    m.in.mouseHeld = false;
    m.ui.update(m.scene, m.in, toCanvas);
    EXPECT_TRUE(m.in.pointerOnUi);
    EXPECT_EQ(m.clicks, std::vector<std::string>{"sair"});
}

TEST(Ui, TouchClicksAndHiddenButtonsAreUnreachable) {
    Menu m;
    GameObject* hidden = m.add("escondido", {0, 0});
    hidden->setActive(false);
    m.add("visivel", {400, 0});
    m.in.touches.push_back({7, Touch::Phase::Began, screenOf({0, 0})});
    m.frame();
    m.in.touches = {{7, Touch::Phase::Ended, screenOf({0, 0})}};
    m.frame();
    EXPECT_TRUE(m.clicks.empty());
    m.in.touches = {{8, Touch::Phase::Began, screenOf({400, 0})}};
    m.frame();
    m.in.touches = {{8, Touch::Phase::Ended, screenOf({400, 0})}};
    m.frame();
    EXPECT_EQ(m.clicks, std::vector<std::string>{"visivel"});
}

TEST(Ui, KeyboardMovesFocusByDirectionAndEnterPresses) {
    Menu m;
    m.add("cima", {0, 200});
    m.add("meio", {0, 0});
    m.add("baixo", {0, -200});
    m.add("pausa", {800, 400}, false);
    m.in.press(Key::Down);  // first arrow focuses the first button
    m.frame();
    EXPECT_EQ(m.ui.focused()->gameObject().name, "cima");
    m.in.press(Key::Down);
    m.frame();
    m.in.press(Key::Down);
    m.frame();
    EXPECT_EQ(m.ui.focused()->gameObject().name, "baixo");
    m.in.press(Key::Up);
    m.frame();
    m.in.press(Key::Enter);
    m.frame();
    EXPECT_EQ(m.clicks, std::vector<std::string>{"meio"});
    for (int i = 0; i < 4; ++i) {
        m.in.press(Key::Tab);
        m.frame();
        EXPECT_NE(m.ui.focused()->gameObject().name, "pausa") << "buttons with a key of their own are skipped";
    }
}

TEST(Ui, ArrowsReachTheGameWhenNoMenuButtonIsShown) {
    Menu m;
    m.add("pausa", {800, 400}, false);
    m.in.press(Key::Left);
    m.ui.update(m.scene, m.in, toCanvas);
    EXPECT_TRUE(m.in.pressed(Key::Left));
}
