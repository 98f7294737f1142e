#include "engine/Ui.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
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
    // A finger down and up at one canvas point; the button it clicked, or "".
    std::string tap(Vec2 canvas) {
        clicks.clear();
        in.touches = {{1, Touch::Phase::Began, screenOf(canvas)}};
        frame();
        in.touches = {{1, Touch::Phase::Ended, screenOf(canvas)}};
        frame();
        in.touches.clear();
        return clicks.empty() ? std::string() : clicks.front();
    }
};

} // namespace

TEST(Ui, ViewportKeepsAspectAndFillsTheWidthOfATallScreen) {
    auto vp = Renderer::viewportFor(1366, 768);
    EXPECT_EQ(vp.w, 1280);
    EXPECT_EQ(vp.h, 720);
    EXPECT_EQ(vp.x, 43);
    EXPECT_EQ(vp.y, 24);
    auto tall = Renderer::viewportFor(720, 1280);
    EXPECT_EQ(tall.w, 720);
    EXPECT_EQ(tall.h, 405);
    // The odd spare pixel puts the centre within one screen pixel of the middle.
    Vec2 c = Renderer::screenToCanvas({720 / 2.0f, 1280 / 2.0f}, 720, 1280);
    EXPECT_NEAR(c.x, 0, 1 / tall.scale());
    EXPECT_NEAR(c.y, 0, 1 / tall.scale());
}

// Screen corners of the picture are the canvas corners, at whole and fractional
// scales, and the two mappings undo each other.
TEST(Ui, CanvasAndScreenMapOntoEachOtherAtEveryScale) {
    const struct {
        int w, h;
        Vec2 lowerLeft, upperRight; // the picture's corners on screen, lower-left origin
    } casos[] = {{1280, 720, {0, 0}, {1280, 720}},
                 {800, 600, {0, 75}, {800, 525}},
                 {720, 1280, {0, 438}, {720, 843}},
                 {844, 390, {102, 15}, {742, 375}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 ll = Renderer::canvasToScreen({-kCanvasWidth / 2, -kCanvasHeight / 2}, c.w, c.h);
        const Vec2 ur = Renderer::canvasToScreen({kCanvasWidth / 2, kCanvasHeight / 2}, c.w, c.h);
        EXPECT_NEAR(ll.x, c.lowerLeft.x, 0.5f);
        EXPECT_NEAR(ll.y, c.lowerLeft.y, 0.5f);
        EXPECT_NEAR(ur.x, c.upperRight.x, 0.5f);
        EXPECT_NEAR(ur.y, c.upperRight.y, 0.5f);
        for (Vec2 p : {Vec2{0, 0}, Vec2{-700, 300}, Vec2{912, -517}}) {
            const Vec2 back = Renderer::screenToCanvas(Renderer::canvasToScreen(p, c.w, c.h), c.w, c.h);
            EXPECT_NEAR(back.x, p.x, 1e-2);
            EXPECT_NEAR(back.y, p.y, 1e-2);
        }
    }
}

TEST(Ui, SmallButtonsAreHitAroundThemButNeverOverANeighbour) {
    Menu m;
    // A 60 x 60 close button right of a wide one, as dialogs lay them out.
    GameObject* largo = m.add("largo", {0, 0});
    GameObject& o = m.scene.createObject("fechar");
    o.addComponent<UiRect>(Vec2{190, 0}, Vec2{60, 60});
    o.addComponent<Button>().onClick = [&m] { m.clicks.push_back("fechar"); };
    const Rect area = UiSystem::hitArea(o.getComponent<UiRect>()->canvasRect());
    EXPECT_FLOAT_EQ(area.w, UiSystem::kMinHitSize);
    EXPECT_FLOAT_EQ(area.h, UiSystem::kMinHitSize);
    EXPECT_EQ(area.center(), o.getComponent<UiRect>()->canvasCentre());
    const Rect big = largo->getComponent<UiRect>()->canvasRect();
    EXPECT_EQ(UiSystem::hitArea(big).w, big.w) << "a large button keeps its own size";

    EXPECT_EQ(m.tap({190 + 65, 0}), "fechar") << "beside the art, within the grown area";
    EXPECT_EQ(m.tap({190, 65}), "fechar");
    EXPECT_EQ(m.tap({148, 0}), "largo") << "the neighbour's drawn place stays the neighbour's";
    EXPECT_EQ(m.tap({190 + 80, 0}), "") << "past the grown area";
}

// On a dense phone screen the grown areas reach a fingertip and may overlap: a press
// between two small buttons goes to the one drawn nearer, whichever is on top.
TEST(Ui, FingerSizedAreasOnADenseScreenGoToTheNearestButton) {
    const struct {
        int w, h;
        float ratio, side;
    } lados[] = {
        {1920, 1080, 1, UiSystem::kMinHitSize},              // a desktop: the plain least side
        {844, 390, 1, UiSystem::kMinHitSize},                // a phone's CSS size: 48 px is that side
        {2532, 1170, 3, UiSystem::kMinHitSize},              // the same phone in device pixels
        {1170, 2532, 3, 48.0f * 3 * 1920 / 1170},            // held upright: the picture is a band
        {568 * 2, 320 * 2, 2, 48.0f * 2 * 1920 / (568 * 2)}, // a small phone held sideways
    };
    for (const auto& c : lados)
        EXPECT_NEAR(UiSystem::minHitSideFor(c.w, c.h, c.ratio), c.side, 0.5f) << c.w << "x" << c.h << " @" << c.ratio;

    Menu m;
    m.ui.setMinHitSide(240);
    for (const auto& [nome, x] : {std::pair{"a", -100.0f}, std::pair{"b", 100.0f}}) {
        GameObject& o = m.scene.createObject(nome);
        o.addComponent<UiRect>(Vec2{x, 0}, Vec2{60, 60});
        o.addComponent<Button>().onClick = [&m, n = std::string(nome)] { m.clicks.push_back(n); };
    }
    EXPECT_EQ(m.tap({-20, 0}), "a") << "both grown areas hold it; a is drawn nearer";
    EXPECT_EQ(m.tap({20, 0}), "b");
    EXPECT_EQ(m.tap({-100, 110}), "a") << "within a finger above a";
    EXPECT_EQ(m.tap({-100, 130}), "") << "past it";
}

TEST(Ui, PointerClickNeedsPressAndReleaseOverTheSameButton) {
    Menu m;
    m.add("jogar", {0, 100});
    m.add("sair", {0, -100});
    m.in.mouse = screenOf({0, 100});
    m.in.mouseDown = m.in.mouseHeld = true;
    m.frame();
    EXPECT_TRUE(m.clicks.empty());
    m.in.mouse = screenOf({0, -100}); // dragged off: no click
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
    m.in.press(Key::Down); // first arrow focuses the first button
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

// The focus follows the last pointer press, so the focus and the pointer never
// light two buttons at once after a click, and Enter then presses what was clicked.
TEST(Ui, APointerPressMovesTheFocus) {
    for (bool toque : {false, true}) {
        SCOPED_TRACE(toque ? "touch" : "mouse");
        Menu m;
        GameObject* jogar = m.add("jogar", {0, 100});
        m.add("sair", {0, -100});
        m.add("pausa", {800, 400}, false);
        m.ui.focus(jogar->getComponent<Button>());
        auto pressionar = [&](Vec2 onde) {
            if (toque) {
                m.in.touches = {{3, Touch::Phase::Began, screenOf(onde)}};
                m.frame();
                m.in.touches = {{3, Touch::Phase::Ended, screenOf(onde)}};
            } else {
                m.in.mouse = screenOf(onde);
                m.in.mouseDown = m.in.mouseHeld = true;
                m.frame();
                m.in.mouseUp = true;
                m.in.mouseHeld = false;
            }
            m.frame();
            m.in.touches.clear();
        };
        pressionar({0, -100});
        ASSERT_NE(m.ui.focused(), nullptr);
        EXPECT_EQ(m.ui.focused()->gameObject().name, "sair");
        pressionar({800, 400});
        EXPECT_EQ(m.ui.focused()->gameObject().name, "sair") << "a button the keys never reach takes no focus";
        m.in.press(Key::Enter);
        m.frame();
        EXPECT_EQ(m.clicks, (std::vector<std::string>{"sair", "pausa", "sair"}));
    }
}

// Up and Down go to the nearest row first, even when a button further on lies
// straight below: three on top, two in the middle, three below (the settings panel).
TEST(Ui, UpAndDownNeverSkipAShortRow) {
    Menu m;
    const char* topo[] = {"a0", "a1", "a2"};
    const char* fundo[] = {"c0", "c1", "c2"};
    for (int i = 0; i < 3; ++i) {
        m.add(topo[i], {float(i - 1) * 400, 165});
        m.add(fundo[i], {float(i - 1) * 400, -150});
    }
    m.add("som", {-300, 10});
    m.add("login", {300, 10});
    const struct {
        const char* de;
        Key tecla;
        const char* para;
    } casos[] = {
        {"a0", Key::Down, "som"},     {"a1", Key::Down, "som"},    {"a2", Key::Down, "login"}, {"c0", Key::Up, "som"},
        {"c1", Key::Up, "som"},       {"c2", Key::Up, "login"},    {"som", Key::Down, "c0"},   {"login", Key::Up, "a2"},
        {"som", Key::Right, "login"}, {"login", Key::Left, "som"}, {"a0", Key::Right, "a1"},   {"c1", Key::Left, "c0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.para);
        m.ui.focus(m.scene.findByName(c.de)->getComponent<Button>());
        m.in.press(c.tecla);
        m.frame();
        EXPECT_EQ(m.ui.focused()->gameObject().name, c.para);
    }
}

TEST(Ui, SpaceAndAutoFocusAreEachButtonsOwn) {
    Menu m;
    GameObject* continuar = m.add("continuar", {0, 100});
    continuar->getComponent<Button>()->spacePresses = false;
    GameObject* reviver = m.add("reviver", {0, -100});
    reviver->getComponent<Button>()->autoFocus = true;
    reviver->setActive(false);
    m.ui.focus(continuar->getComponent<Button>());
    m.in.press(Key::Space);
    m.ui.update(m.scene, m.in, toCanvas);
    EXPECT_TRUE(m.clicks.empty()) << "Space is left to the game";
    EXPECT_TRUE(m.in.pressed(Key::Space));
    m.in.endFrame();
    m.in.press(Key::Enter);
    m.frame();
    EXPECT_EQ(m.clicks, std::vector<std::string>{"continuar"});

    // Nothing focused: a button that opens by itself takes the focus, and Space presses it.
    continuar->setActive(false);
    m.frame();
    EXPECT_EQ(m.ui.focused(), nullptr);
    reviver->setActive(true);
    m.in.press(Key::Space);
    m.frame();
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"continuar", "reviver"}));
}
