#include "app/DespejoEstagio.h"
#include "app/Game.h"
#include "app/Gravacao.h"
#include "app/Tipos.h"
#include "core/Cenas.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One headless stage session; `entrada` shapes each step's input. Returns the
// stage part of the state dump at the end.
nlohmann::json sessao(const std::filesystem::path& dados, std::function<void(engine::InputState&, long)> entrada,
                      float velocidade = 1.0f) {
    engine::Engine eng(testsupport::configuracaoTeste(dados, {}, 1234, true));
    eng.clock().gameSpeed = velocidade;
    app::registrarTipos(eng.templates());
    app::Game::registerScenes();
    DadosPartida::zerarDados();
    DadosPartida::Instance().estagioAtual = 2;
    eng.scenes().load(cenas::kEstagio);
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
    c.scene = cenas::kEstagio;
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

// A game slowed to 70 % keeps its speed in the recording: the replay plays at it
// whatever the settings say, twice alike, and unlike the same input at full speed.
TEST(Replay, ASlowedSessionReplaysAtItsOwnSpeed) {
    testsupport::TempDir pasta;
    app::CabecalhoGravacao c;
    c.seed = 1234;
    c.scene = cenas::kEstagio;
    c.stage = 2;
    c.ajustes.velocidade = 70;
    auto jogador = [](engine::InputState& in, long passo) {
        const engine::Key teclas[] = {engine::Key::Right, engine::Key::Up, engine::Key::Left, engine::Key::Down};
        if (passo % 41 == 0) in.press(teclas[(passo / 41) % 4]);
        if (passo % 41 == 3) in.release(teclas[(passo / 41) % 4]);
    };
    nlohmann::json original;
    {
        testsupport::TempDir dados;
        app::Gravador g(pasta.path / "lento.rec", c);
        original = sessao(
            dados.path,
            [&](engine::InputState& in, long passo) {
                jogador(in, passo);
                g.gravar(in, {70, false, 100});
            },
            0.7f);
        g.fechar();
    }
    auto reproduzir = [&](const std::filesystem::path& rec) {
        app::Reprodutor r(rec);
        testsupport::TempDir dados;
        float velocidade = 0;
        auto j = sessao(
            dados.path,
            [&](engine::InputState& in, long) {
                r.aplicar(in, 1280, 720);
                velocidade = float(r.ajustes().velocidade) / 100.0f;
                engine::Engine::current().clock().gameSpeed = velocidade;
            },
            float(r.ajustes().velocidade) / 100.0f);
        EXPECT_FLOAT_EQ(velocidade, 0.7f) << rec;
        return j;
    };
    const auto primeira = reproduzir(pasta.path / "lento.rec");
    const auto segunda = reproduzir(pasta.path / "lento.rec");
    EXPECT_EQ(primeira, original);
    EXPECT_EQ(primeira, segunda);
    // The same input at full speed ends elsewhere: the speed really was replayed.
    testsupport::TempDir dados;
    app::Reprodutor r(pasta.path / "lento.rec");
    const auto rapida = sessao(dados.path, [&](engine::InputState& in, long) { r.aplicar(in, 1280, 720); });
    EXPECT_NE(rapida, original);
}

// Recordings from before the accessibility options have none of their fields: they
// replay with every option at its default; a value the game does not offer is
// refused with the file and the field; a step's change holds for the steps after.
TEST(Replay, TheSpeedFieldIsOptionalAndChecked) {
    testsupport::TempDir pasta;
    auto escrever = [&](const std::string& nome, const std::string& cabecalho, const std::string& passo) {
        std::ofstream f(pasta.path / nome);
        f << cabecalho << "\n" << passo << "\n";
        return pasta.path / nome;
    };
    const std::string base = R"({"labirinto":"recording","version":1,"seed":1,"scene":1,"width":1280,"height":720)";
    EXPECT_EQ(app::Reprodutor(escrever("velho.rec", base + "}", "{}")).ajustes(), app::AjustesGravados{});
    app::Reprodutor r(escrever("mudou.rec", base + R"(,"speed":85,"oneHanded":1})",
                               "{}\n"
                               R"({"v":70,"s":150})"));
    EXPECT_EQ(r.ajustes(), (app::AjustesGravados{85, true, 100}));
    engine::InputState in;
    r.aplicar(in, 1280, 720);
    EXPECT_EQ(r.ajustes(), (app::AjustesGravados{85, true, 100}));
    r.aplicar(in, 1280, 720);
    EXPECT_EQ(r.ajustes(), (app::AjustesGravados{70, true, 150})) << "carried on from the header";
    const struct {
        std::string cabecalho;
        const char* campo;
    } ruins[] = {{R"(,"speed":50})", "'speed'"},
                 {R"(,"speed":"70"})", "'speed'"},
                 {R"(,"oneHanded":2})", "'oneHanded'"},
                 {R"(,"swipe":20})", "'swipe'"}};
    for (const auto& c : ruins) {
        try {
            app::Reprodutor x(escrever("ruim.rec", base + c.cabecalho, "{}"));
            ADD_FAILURE() << c.cabecalho;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(app::Reprodutor(escrever("passo.rec", base + "}", R"({"v":60})")), std::runtime_error);
    EXPECT_THROW(app::Reprodutor(escrever("passo.rec", base + "}", R"({"u":"1"})")), std::runtime_error);
}
