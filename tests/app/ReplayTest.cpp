#include "app/DespejoEstagio.h"
#include "app/Game.h"
#include "app/Gravacao.h"
#include "app/Tipos.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One headless stage session; `entrada` shapes each step's input. Returns the
// stage part of the state dump at the end.
nlohmann::json sessao(const std::filesystem::path& dados, std::function<void(engine::InputState&, long)> entrada) {
    engine::Engine eng(testsupport::configuracaoTeste(dados, {}, 1234, true));
    app::registrarTipos(eng.templates());
    app::Game::registerScenes();
    DadosPartida::zerarDados();
    DadosPartida::Instance().estagioAtual = 2;
    eng.scenes().load(1);
    eng.scenes().apply(eng.scene());
    long passo = 0;
    eng.beforeStep = [&](engine::InputState& in) { entrada(in, passo++); };
    for (int i = 0; i < 60 * 12; ++i) eng.step();
    eng.beforeStep = nullptr;
    nlohmann::json out;
    app::despejarEstagio(out);
    return out;
}

} // namespace

TEST(Replay, ARecordedSessionPlaysBackToTheSameState) {
    testsupport::TempDir pasta;
    app::CabecalhoGravacao c;
    c.seed = 1234;
    c.scene = 1;
    c.stage = 2;
    // A player who swipes about: keys now and then, a drag, a touch swipe.
    auto jogador = [](engine::InputState& in, long passo) {
        const engine::Key teclas[] = {engine::Key::Right, engine::Key::Up, engine::Key::Left, engine::Key::Down};
        if (passo % 47 == 0) in.press(teclas[(passo / 47) % 4]);
        if (passo % 53 == 5) in.release(teclas[(passo / 47) % 4]);
        if (passo == 400) {
            in.mouseDown = in.mouseHeld = true;
            in.mouse = {600, 300};
        }
        if (passo == 410) {
            in.mouseUp = true;
            in.mouseHeld = false;
            in.mouse = {900, 300};
        }
        if (passo == 500) in.touches = {{5, engine::Touch::Phase::Began, {640, 200}}};
        if (passo == 510) in.touches = {{5, engine::Touch::Phase::Ended, {640, 600}}};
    };
    nlohmann::json original;
    {
        testsupport::TempDir dados;
        app::Gravador g(pasta.path / "s.rec", c);
        original = sessao(dados.path, [&](engine::InputState& in, long passo) {
            jogador(in, passo);
            g.gravar(in);
        });
        g.fechar();
    }
    app::Reprodutor r(pasta.path / "s.rec");
    testsupport::TempDir dados;
    nlohmann::json replay = sessao(dados.path, [&](engine::InputState& in, long) { r.aplicar(in, 1280, 720); });
    ASSERT_TRUE(original.contains("stage"));
    EXPECT_EQ(original, replay);
    // The hero did move: a session that reproduces nothing would prove nothing.
    EXPECT_NE(original["stage"]["board"][0]["cell"], nlohmann::json::array({1.0, 1.0}));
}
