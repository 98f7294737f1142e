#include "engine/Ui.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/UiSystem.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 1920 x 1080 output maps screen pixels one to one onto the canvas.
Vec2 toCanvas(Vec2 s) { return Renderer::screenToCanvas(s, 1920, 1080); }
// The inverse of toCanvas for this output: the canvas origin is the middle of the screen, so {0,
// 100} becomes pixel {960, 640}.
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

// The picture fills every output, held either way: the world view grows to the
// output's shape in whole pixels (a whole scale spills under one world pixel past
// each edge), and the canvas holds the reference with the output's shape.
TEST(Ui, TheViewAndTheCanvasTakeTheOutputsShape) {
    const struct {
        int w, h;
        int viewW, viewH; // world pixels shown
        float scale;      // output pixels per world pixel
        Vec2 canvas;
    } casos[] = {
        {1920, 1080, 320, 180, 6, {1920, 1080}},              // the reference, unchanged
        {1280, 720, 320, 180, 4, {1920, 1080}},               //
        {720, 1280, 180, 320, 4, {1080, 1920}},               // held upright: the view turns
        {844, 390, 422, 195, 2, {1080 * 844 / 390.0f, 1080}}, // a wide phone: no side bars
        {1170, 2532, 195, 422, 6, {1080, 1080 * 2532 / 1170.0f}},
        {2048, 1536, 342, 256, 6, {1920, 1440}},                              // 4:3: taller than the reference
        {1071, 2379, 180, 400, 1071 / 180.0f, {1080, 1080 * 2379 / 1071.0f}}, // no whole scale fills it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto vp = Renderer::viewportFor(c.w, c.h);
        EXPECT_EQ(vp.viewW, c.viewW);
        EXPECT_EQ(vp.viewH, c.viewH);
        EXPECT_NEAR(vp.fit.scale, c.scale, 1e-3);
        EXPECT_NEAR(vp.canvas.x, c.canvas.x, 0.5f);
        EXPECT_NEAR(vp.canvas.y, c.canvas.y, 0.5f);
        EXPECT_LE(vp.x, 0);
        EXPECT_LE(vp.y, 0);
        EXPECT_GE(vp.x + vp.w, c.w);
        EXPECT_GE(vp.y + vp.h, c.h);
        EXPECT_LT(float(vp.w - c.w), vp.fit.scale + 1) << "spills less than a world pixel";
        EXPECT_LT(float(vp.h - c.h), vp.fit.scale + 1);
        // Six canvas units a world pixel, a little less where a whole scale shows more.
        EXPECT_GE(vp.canvasPerWorldPixel(), 6 * kWholeScaleFill - 1e-3f);
        EXPECT_LE(vp.canvasPerWorldPixel(), 6 + 1e-3f);
        EXPECT_EQ(engine::canvasFor(c.w, c.h).x, vp.canvas.x);
    }
}

// The output's corners are the canvas corners on every shape and scale, and the
// two mappings undo each other.
TEST(Ui, CanvasAndScreenMapOntoEachOtherAtEveryScale) {
    const struct { int w, h; } casos[] = {{1280, 720}, {800, 600}, {720, 1280}, {844, 390}, {750, 1334}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 canvas = engine::canvasFor(c.w, c.h);
        const Vec2 ll = Renderer::canvasToScreen({-canvas.x / 2, -canvas.y / 2}, c.w, c.h);
        const Vec2 ur = Renderer::canvasToScreen({canvas.x / 2, canvas.y / 2}, c.w, c.h);
        EXPECT_NEAR(ll.x, 0, 0.5f);
        EXPECT_NEAR(ll.y, 0, 0.5f);
        EXPECT_NEAR(ur.x, c.w, 0.5f);
        EXPECT_NEAR(ur.y, c.h, 0.5f);
        EXPECT_GE(std::min(canvas.x, canvas.y), kCanvasHeight - 0.01f) << "the reference fits inside";
        EXPECT_GE(std::max(canvas.x, canvas.y), kCanvasWidth - 0.01f);
        for (Vec2 p : {Vec2{0, 0}, Vec2{-500, 300}, Vec2{512, -517}}) {
            const Vec2 back = Renderer::screenToCanvas(Renderer::canvasToScreen(p, c.w, c.h), c.w, c.h);
            EXPECT_NEAR(back.x, p.x, 1e-2);
            EXPECT_NEAR(back.y, p.y, 1e-2);
        }
    }
}

// A rect anchored to an edge of its parent keeps its distance from that edge
// whatever the canvas's shape; one that fills its parent follows its size.
TEST(Ui, AnchoredRectsFollowTheCanvasEdges) {
    engine::Clock clock;
    engine::Scene scene(clock);
    GameObject& raiz = scene.createObject("raiz");
    raiz.addComponent<UiRect>().fillParent();
    GameObject& canto = scene.createObject("canto", &raiz);
    auto& r = canto.addComponent<UiRect>(Vec2{100, -50}, Vec2{200, 100});
    r.anchor = {-1, 1};
    GameObject& dentro = scene.createObject("dentro", &canto);
    dentro.addComponent<UiRect>(Vec2{10, 0}, Vec2{20, 20});
    for (Vec2 canvas : {Vec2{1920, 1080}, Vec2{1080, 2337}, Vec2{2337, 1080}}) {
        SCOPED_TRACE(std::to_string(canvas.x) + "x" + std::to_string(canvas.y));
        engine::setCanvasSize(canvas);
        const Rect rr = r.canvasRect();
        EXPECT_NEAR(rr.x, -canvas.x / 2, 1e-3) << "touches the left edge";
        EXPECT_NEAR(rr.y + rr.h, canvas.y / 2, 1e-3) << "touches the top edge";
        EXPECT_EQ(raiz.getComponent<UiRect>()->canvasRect().w, canvas.x);
        EXPECT_NEAR(dentro.getComponent<UiRect>()->canvasCentre().x, rr.center().x + 10, 1e-3);
    }
    engine::setCanvasSize({kCanvasWidth, kCanvasHeight});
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
        {1170, 2532, 3, UiSystem::kMinHitSize},              // held upright: the canvas is 1080 across
        {640, 1136, 2, 48.0f * 2 * 1080 / 640},              // a small phone upright
        {568 * 2, 320 * 2, 2, 48.0f * 2 * 1080 / (320 * 2)}, // a small phone held sideways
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
    // The id ties a touch's phases together: 7 begins and ends on the hidden button, 8 on the
    // visible one.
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

// With no navigable button there is nothing to focus, so the update must leave the arrow pressed
// for the game to read.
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
        // A whole press and release at one point, over two frames. The touch list is emptied at
        // the end so that the Enter frame further down does not see the finished touch again.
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
        // The first two entries are the pointer presses; the third comes from Enter, which presses
        // the focused "sair" and not "pausa", the button clicked last.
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
    // This frame drops the focus from the button just switched off; "reviver" is still inactive,
    // so nothing can take it.
    m.frame();
    EXPECT_EQ(m.ui.focused(), nullptr);
    reviver->setActive(true);
    // The focus and the press have to happen within this one frame, since Space is pressed only
    // here.
    m.in.press(Key::Space);
    m.frame();
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"continuar", "reviver"}));
}
