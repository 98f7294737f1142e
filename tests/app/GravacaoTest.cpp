/*
 * Checks that recorded input comes back as it was given, and that a damaged recording is refused
 * with a message that helps to find the fault. Single steps go through Gravador::linha and
 * Reprodutor::ler in memory, while whole recordings go through a file in a temporary folder. A
 * recording is a header line followed by one line per step, written by calling gravar for each
 * step and then fechar. On playback each call of aplicar takes the next step and fits its
 * positions to the output size it is given.
 */
#include "app/Gravacao.h"
#include "engine/Renderer.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

using app::Gravador;
using app::Reprodutor;
using engine::InputState;
using engine::Key;
using engine::Touch;

namespace {
// Touches are compared in order, so the same touches listed differently count as unequal. The
// sizes are compared before the loop, which indexes both lists.
bool iguais(const InputState& a, const InputState& b) {
    if (a.keysPressed != b.keysPressed || a.keysHeld != b.keysHeld || a.mouseDown != b.mouseDown ||
        a.mouseUp != b.mouseUp || a.mouseHeld != b.mouseHeld || a.focusLost != b.focusLost ||
        a.touches.size() != b.touches.size())
        return false;
    // The pointer's position counts only while a button is involved: two states that differ just
    // in where an idle mouse rests are equal.
    if ((a.mouseDown || a.mouseUp || a.mouseHeld) && !(a.mouse == b.mouse)) return false;
    for (size_t i = 0; i < a.touches.size(); ++i)
        if (a.touches[i].id != b.touches[i].id || a.touches[i].phase != b.touches[i].phase ||
            !(a.touches[i].position == b.touches[i].position))
            return false;
    return true;
}
} // namespace

TEST(Gravacao, EveryKindOfInputSurvivesTheRoundTrip) {
    // The first state stays untouched, so a step with no input at all is tested too.
    std::vector<InputState> casos(5);
    casos[1].press(Key::Left);
    casos[2].keysHeld = InputState::bit(Key::Up);
    casos[2].mouseDown = casos[2].mouseHeld = true;
    // Both numbers are exact in binary, so the comparison with == is fair after the trip through
    // text.
    casos[2].mouse = {100.5f, 20.25f};
    casos[3].touches = {{3, Touch::Phase::Began, {10, 20}}, {9, Touch::Phase::Moved, {640, 360}}};
    casos[4].focusLost = true;
    casos[4].mouseUp = true;
    casos[4].mouse = {1, 2};
    for (const auto& c : casos) EXPECT_TRUE(iguais(Reprodutor::ler(Gravador::linha(c), "x"), c)) << Gravador::linha(c);
}

TEST(Gravacao, BadLinesAndHeadersAreRefusedNamingTheLine) {
    // Covers text that is no JSON object, key numbers out of range, a position with a missing,
    // textual or huge coordinate, a touch with phase 9 or only three of its four numbers, and a
    // button flag other than 0 or 1.
    for (const char* bad : {"", "[1]", "{\"k\": -1}", "{\"k\": 99999999}", "{\"m\": [1]}", "{\"m\": [1, \"a\"]}",
                            "{\"t\": [[1, 9, 0, 0]]}", "{\"t\": [[1, 0, 0]]}", "{\"md\": 2}", "{\"m\": [1e30, 0]}"}) {
        // Only std::runtime_error is caught, so an error of another type, such as one straight
        // from a JSON parser, would fail the test.
        try {
            Reprodutor::ler(bad, "rec line 7");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("rec line 7"), std::string::npos);
        }
    }
    testsupport::TempDir d;
    for (const char* header :
         {"", "{}", "{\"labirinto\": \"recording\", \"version\": 2}",
          "{\"labirinto\": \"recording\", \"version\": 1, \"seed\": 1, \"scene\": 1, \"width\": 0, \"height\": 720}"}) {
        d.write("r.rec", header);
        // The constructor itself must throw, before any step is asked for.
        EXPECT_THROW(Reprodutor(d.path / "r.rec"), std::runtime_error) << header;
    }
    // Header numbers out of range are named, not wrapped or drawn at any size.
    struct Caso {
        // The large stages show why the range check must come before narrowing: in 32 signed bits
        // 4000000000 would become -294967296, and 18446744073709551615 would become -1.
        const char* campos;
        const char* mensagem;
    } casos[] = {
        {"\"width\": 16384, \"height\": 720", "'width' is 16384, must be 16 to 8192"},
        {"\"width\": 1280, \"height\": 8193", "'height' is 8193, must be 16 to 8192"},
        {"\"width\": 1280, \"height\": 720, \"stage\": 4000000000", "'stage' is 4000000000, must be 1 to 1000"},
        {"\"width\": 1280, \"height\": 720, \"stage\": 18446744073709551615", "'stage' is 18446744073709551615"},
        {"\"width\": 1280, \"height\": 720, \"stage\": 0", "'stage' is 0"},
        {"\"width\": 1280, \"height\": 720, \"pixelRatio\": 0", "'pixelRatio' is 0, must be 0.25 to 16"},
        {"\"width\": 1280, \"height\": 720, \"pixelRatio\": \"3\"", "'pixelRatio' is \"3\""},
    };
    for (const auto& c : casos) {
        // The rest of the file is valid, with one empty step after the header, so only the fields
        // under test can cause the refusal.
        d.write("r.rec", std::string("{\"labirinto\": \"recording\", \"version\": 1, \"seed\": 1, \"scene\": 1, ") +
                             c.campos + "}\n{}\n");
        try {
            Reprodutor r(d.path / "r.rec");
            ADD_FAILURE() << "accepted " << c.campos;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
    // The limits themselves are allowed: width 8192, height 16 and stage 1000 all load, even with
    // no steps after the header.
    d.write("r.rec", "{\"labirinto\": \"recording\", \"version\": 1, \"seed\": 1, \"scene\": 1, \"width\": 8192, "
                     "\"height\": 16, \"stage\": 1000}\n");
    Reprodutor r(d.path / "r.rec");
    EXPECT_EQ(r.cabecalho().stage, 1000);
    EXPECT_EQ(r.cabecalho().width, 8192);
    EXPECT_FLOAT_EQ(r.cabecalho().pixelRatio, 1.0f) << "a recording without one was made on a plain screen";
}

TEST(Gravacao, RecordingPlaysBackStepByStepScaledToTheOutput) {
    testsupport::TempDir d;
    app::CabecalhoGravacao c;
    c.seed = 99;
    c.scene = 1;
    c.stage = 4;
    c.pixelRatio = 2.625f; // a phone's dense screen, kept for the finger-sized targets
    {
        // The writer is closed and destroyed at the end of this block, before the file is opened
        // for reading.
        Gravador g(d.path / "r.rec", c);
        InputState a;
        a.touches = {{1, Touch::Phase::Began, {640, 360}}};
        g.gravar(a);
        g.gravar(InputState{});
        g.fechar();
    }
    Reprodutor r(d.path / "r.rec");
    EXPECT_EQ(r.cabecalho().seed, 99u);
    EXPECT_EQ(r.cabecalho().stage, 4);
    EXPECT_FLOAT_EQ(r.cabecalho().pixelRatio, 2.625f);
    ASSERT_EQ(r.passos(), 2u);
    InputState in;
    // The touch at (640, 360) must land on (1280, 720), the middle of the larger output.
    r.aplicar(in, 2560, 1440);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].position, (engine::Vec2{1280, 720}));
    // The same `in` is passed again on purpose: the empty second step must clear the touch left by
    // the first, not add to it.
    r.aplicar(in, 2560, 1440);
    EXPECT_TRUE(in.touches.empty());
    EXPECT_TRUE(r.terminou());
}

// Played back on a screen of another shape, a press lands on the same spot of the
// picture, not at the same fraction of the screen.
TEST(Gravacao, PlaybackOnAnotherShapeKeepsThePressOnTheSameSpotOfThePicture) {
    testsupport::TempDir d;
    app::CabecalhoGravacao c;
    c.seed = 1;
    c.scene = 10;
    c.width = 1280;
    c.height = 720;
    const engine::Vec2 gravado{1000, 200};
    {
        Gravador g(d.path / "r.rec", c);
        InputState a;
        a.mouse = gravado;
        a.mouseDown = a.mouseHeld = true;
        a.touches = {{1, Touch::Phase::Began, gravado}};
        g.gravar(a);
        g.fechar();
    }
    // The expected spot is in canvas coordinates, which do not depend on the screen. Scaling each
    // axis by itself would put the press at about (562.5, 355.6) on the 720 by 1280 screen.
    const engine::Vec2 alvo = engine::Renderer::screenToCanvas(gravado, 1280, 720);
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{800, 600}}) {
        // Opened anew for each shape, because the recording holds a single step and aplicar uses
        // it up.
        Reprodutor r(d.path / "r.rec");
        InputState in;
        r.aplicar(in, w, h);
        ASSERT_EQ(in.touches.size(), 1u);
        // Mouse and touch were recorded at the same point, so both must be converted and both must
        // meet the same target.
        for (engine::Vec2 p : {in.mouse, in.touches[0].position}) {
            const engine::Vec2 lido = engine::Renderer::screenToCanvas(p, w, h);
            EXPECT_NEAR(lido.x, alvo.x, 0.5f) << w << "x" << h;
            EXPECT_NEAR(lido.y, alvo.y, 0.5f) << w << "x" << h;
        }
    }
}
