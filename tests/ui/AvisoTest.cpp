#include <gtest/gtest.h>
#include "support/MotorTeste.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"
#include "ui/AvisosSave.h"

namespace {

class AvisoTest : public ::testing::Test {
protected:
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;

    void SetUp() override {
        eng = testsupport::motorTeste(dados.path);
        SaveSystem::takeNotices();
        // Two scenes with a full-screen panel each, as menus have.
        for (int n : {1, 2})
            eng->scenes().add(n, "Scenes/" + std::to_string(n), [](engine::Scene& s) {
                auto& fundo = s.createObject("Fundo");
                fundo.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{1920, 1080});
                fundo.addComponent<engine::Image>();
            });
        eng->scenes().load(1);
        eng->scenes().apply(eng->scene());
    }

    void segundos(float s) {
        for (int i = 0; i < int(std::lround(s / engine::Clock::kFixedStep)); ++i) eng->step();
    }
    static std::string naTela() { return Aviso::atual() ? Aviso::atual()->texto() : std::string(); }
};

TEST_F(AvisoTest, LinesFollowEachOtherInRealTimeAcrossScenes) {
    Aviso::mostrar("um");
    Aviso::mostrar("dois");
    Aviso::mostrar("um"); // already showing
    ASSERT_NE(Aviso::atual(), nullptr);
    EXPECT_EQ(naTela(), "um");
    EXPECT_EQ(Aviso::atual()->naFila(), 1u);
    auto* painel = Aviso::atual()->painel();
    ASSERT_NE(painel, nullptr);
    // At the top of the canvas.
    EXPECT_GT(painel->getComponent<engine::UiRect>()->canvasRect().y, 300);

    // Paused game, new scene: the line stays and its time still runs.
    eng->clock().timeScale = 0;
    segundos(Aviso::kSegundos - 0.5f);
    eng->scenes().load(2);
    eng->step();
    EXPECT_EQ(naTela(), "um");
    segundos(0.6f);
    EXPECT_EQ(naTela(), "dois");
    segundos(Aviso::kSegundos);
    EXPECT_EQ(naTela(), "");
    EXPECT_EQ(Aviso::atual()->painel(), nullptr);
}

TEST_F(AvisoTest, AfterASceneLoadThePanelIsDrawnAboveTheScene) {
    Aviso::mostrar("um");
    eng->scenes().load(2);
    eng->step();
    ASSERT_NE(eng->scene().objects().back().get(), Aviso::atual()->painel());
    mostrarAvisosPendentes();
    eng->step();
    EXPECT_EQ(eng->scene().objects().back().get(), Aviso::atual()->painel());
    EXPECT_EQ(naTela(), "um");
}

TEST_F(AvisoTest, DamagedSaveIsToldOnceInThePlayersLanguage) {
    {
        std::ofstream(dados.path / "gamesave.vrk", std::ios::binary) << "not a save";
        std::ofstream(dados.path / "logDeath.vrk", std::ios::binary) << "not a log either";
    }
    eng->settings().setInt("Idioma", 2);
    mostrarAvisosPendentes();
    SaveNotice restaurado{SaveSystem::kNoticeSaveReset, "", "", ""};
    SaveNotice log{SaveSystem::kNoticeLogReset, "", "", ""};
    EXPECT_EQ(naTela(), textoAvisoSave(restaurado, 2));
    EXPECT_EQ(Aviso::atual()->naFila(), 1u);
    segundos(Aviso::kSegundos + 0.1f);
    EXPECT_EQ(naTela(), textoAvisoSave(log, 2));
    segundos(Aviso::kSegundos + 0.1f);
    mostrarAvisosPendentes();
    EXPECT_EQ(naTela(), "");
}

TEST(AvisosSave, EveryNoticeHasItsOwnLineInEachLanguage) {
    const char* chaves[] = {SaveSystem::kNoticeSaveRestored, SaveSystem::kNoticeSaveReset,
                            SaveSystem::kNoticeLogRepaired, SaveSystem::kNoticeLogReset,
                            SaveSystem::kNoticeSaveWriteFailed, SaveSystem::kNoticeLogWriteFailed};
    std::set<std::string> linhas;
    for (const char* chave : chaves) {
        SaveNotice n{chave, "/x/gamesave.vrk", "truncated", ""};
        for (int idioma : {0, 1, 2}) {
            const std::string t = textoAvisoSave(n, idioma);
            EXPECT_NE(t, n.text()) << chave << " " << idioma;
            linhas.insert(t);
        }
        EXPECT_EQ(textoAvisoSave(n, 7), textoAvisoSave(n, 2));
    }
    EXPECT_EQ(linhas.size(), 18u);
}

} // namespace
