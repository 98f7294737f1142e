// The pause keys in the real stage scene: the hero reads them, the HUD's panel
// answers, and a replay of the keys ends where a player would expect.
#include "app/Game.h"
#include "app/Gravacao.h"
#include "app/Tipos.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TemplateLibrary.h"
#include "engine/Ui.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/TempDir.h"
#include "ui/Hud.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

// Key bits as a recording stores them.
constexpr int kUp = 1, kDown = 2, kSpace = 16, kEscape = 32, kEnter = 64;

// A recording of stage 1: `teclas` maps a step to the keys pressed on it.
void gravar(const std::filesystem::path& arquivo, const std::map<int, int>& teclas, int passos) {
    std::ofstream out(arquivo);
    out << nlohmann::json{{"labirinto", "recording"},
                          {"version", 1},
                          {"seed", 1},
                          {"scene", 1},
                          {"width", 1280},
                          {"height", 720},
                          {"stage", 1}}
               .dump()
        << "\n";
    for (int i = 0; i < passos; ++i) {
        nlohmann::json j = nlohmann::json::object();
        if (auto t = teclas.find(i); t != teclas.end()) j["k"] = t->second;
        out << j.dump() << "\n";
    }
}

// Stage 1 as the game starts it from a recording, played back step by step.
struct Sessao {
    testsupport::TempDir pasta, dados;
    std::unique_ptr<app::Reprodutor> reprodutor;
    std::unique_ptr<engine::Engine> eng;

    Sessao(const std::map<int, int>& teclas, int passos) {
        gravar(pasta.path / "s.rec", teclas, passos);
        reprodutor = std::make_unique<app::Reprodutor>(pasta.path / "s.rec");
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.content = LABIRINTO_SOURCE_CONTENT;
        cfg.dataDir = dados.path;
        cfg.seed = reprodutor->cabecalho().seed;
        eng = std::make_unique<engine::Engine>(cfg);
        app::registrarTipos(eng->templates());
        app::Game::registerScenes();
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = *reprodutor->cabecalho().stage;
        eng->scenes().load(reprodutor->cabecalho().scene);
        eng->scenes().apply(eng->scene());
        eng->beforeStep = [this](engine::InputState& in) { reprodutor->aplicar(in, 1280, 720); };
    }
    // Steps on to step `n` (the number of steps played so far).
    void ate(long n) {
        while (long(eng->clock().frameCount()) < n && !reprodutor->terminou()) eng->step();
    }
    Player& heroi() { return *eng->scene().findObjectOfType<Player>(); }
    Hud& hud() { return *eng->scene().findObjectOfType<Hud>(); }
    bool pausado() { return eng->clock().timeScale == 0; }
    bool painelAberto() { return hud().painelPausa->activeSelf(); }
};

} // namespace

TEST(PausaNoEstagio, SpaceOrEscapePausesAndThenResumesOncePerPress) {
    for (int tecla : {kEscape, kSpace}) {
        SCOPED_TRACE(tecla == kEscape ? "Escape" : "Space");
        Sessao s({{240, tecla}, {300, tecla}}, 600);
        s.ate(240);
        ASSERT_FALSE(s.pausado());
        s.ate(241);
        EXPECT_TRUE(s.pausado()) << "the first press pauses";
        EXPECT_TRUE(s.painelAberto());
        s.ate(300);
        EXPECT_TRUE(s.pausado()) << "and nothing resumes it until the next press";
        const engine::Vec2 parado = s.heroi().transform().position();
        s.ate(301);
        EXPECT_FALSE(s.pausado()) << "the second press resumes";
        EXPECT_FALSE(s.painelAberto());
        s.ate(600);
        EXPECT_FALSE(s.pausado()) << "and does not pause again";
        EXPECT_EQ(s.eng->scenes().current(), 1);
        EXPECT_NE(s.heroi().transform().position(), parado) << "the hero walks on";
    }
}

// While paused, Space and Escape resume whichever button has the focus; Enter
// presses the focused one; the arrows only move the focus.
TEST(PausaNoEstagio, PanelKeysWhilePaused) {
    const struct Caso {
        const char* nome;
        std::map<int, int> teclas; // from step 240, when the game is paused
        bool pausado;
        bool paraOMenu;
    } casos[] = {
        {"Down then Space resumes", {{240, kEscape}, {250, kDown}, {260, kSpace}}, false, false},
        {"Down then Escape resumes", {{240, kEscape}, {250, kDown}, {260, kEscape}}, false, false},
        {"Enter presses the focused continue", {{240, kEscape}, {260, kEnter}}, false, false},
        {"Down then Enter presses the menu button", {{240, kEscape}, {250, kDown}, {260, kEnter}}, false, true},
        {"arrows alone keep the panel", {{240, kEscape}, {250, kDown}, {255, kUp}}, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sessao s(c.teclas, 280);
        s.ate(241);
        ASSERT_TRUE(s.pausado());
        const Direcoes queued = s.heroi().proximaDirecao;
        s.ate(280);
        EXPECT_EQ(s.pausado(), c.pausado);
        EXPECT_EQ(s.eng->settings().getInt("CenaCarregada", -1), c.paraOMenu ? 10 : -1)
            << "only the menu button leaves the stage";
        EXPECT_EQ(s.eng->scenes().current() == 1, !c.paraOMenu);
        if (s.eng->scenes().current() != 1) continue;
        EXPECT_EQ(s.painelAberto(), c.pausado);
        EXPECT_EQ(s.heroi().proximaDirecao, queued) << "the arrows do not steer the hero while paused";
    }
}

// The revive panel opens by itself at the hero's death with its first button
// focused: Enter revives, Right then Enter gives the run up; no Tab needed.
TEST(PausaNoEstagio, RevivePanelAnswersTheKeysAtOnce) {
    const struct Caso {
        const char* nome;
        std::map<int, int> teclas;
        int cena;
    } casos[] = {
        {"Enter revives", {{500, kEnter}}, 1},
        {"Right then Enter gives up", {{490, 8}, {500, kEnter}}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sessao s(c.teclas, 560);
        DadosPartida::Instance().quantidadeAnima = 1;
        s.ate(240);
        s.heroi().perderVida(99, s.heroi().posicaoAtual);
        s.ate(490);
        engine::GameObject* painel = s.eng->scene().findByName("PainelAnima");
        ASSERT_NE(painel, nullptr) << "the panel is up";
        ASSERT_NE(s.eng->ui().focused(), nullptr);
        EXPECT_EQ(s.eng->ui().focused()->gameObject().name, "botaoReviver");
        s.ate(520);
        EXPECT_EQ(s.eng->scenes().current(), c.cena);
        if (c.cena == 1) {
            EXPECT_EQ(DadosPartida::Instance().quantidadeAnima, 0) << "an anima spent";
        }
    }
}
