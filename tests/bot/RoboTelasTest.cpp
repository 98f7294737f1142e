// The bot off a stage goes through the real screens as a player does, and the
// report counts the last boss's victory card as that stage's clear.
#include "app/CenaBoss.h"
#include "app/Game.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "bosses/Escudeiro.h"
#include "bot/Robo.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "progress/SaveSystem.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/VictoryCard.h"
#include <gtest/gtest.h>
#include <vector>

using testsupport::TempDir;

namespace {

struct Jogo {
    TempDir data;
    std::unique_ptr<engine::Engine> eng;
    explicit Jogo(uint64_t seed = 3) {
        eng = testsupport::motorTeste(data.path, {}, seed);
        app::registrarTipos(eng->templates());
        app::Game::registerScenes();
        DadosPartida::zerarDados();
        bot::Robo::relatorio = bot::RelatorioRobo{};
        bot::Robo::estagioEscolhido.reset();
        bot::Robo::cenaEscolhida = cenas::kEstagio;
    }
    void comRobo() {
        engine::GameObject& o = eng->scene().createObject("Robo");
        o.persistent = true;
        o.addComponent<bot::Robo>();
    }
    int cena() const { return eng->scenes().current(); }
};

// The screens a run went through, each once however long it showed, the loading screen left out.
struct Percurso {
    std::vector<int> cenas;
    std::vector<double> segundos; // on each
    void notar(int cena) {
        if (cena == cenas::kLoading) return;
        if (cenas.empty() || cenas.back() != cena) {
            cenas.push_back(cena);
            segundos.push_back(0);
        }
        segundos.back() += 1.0 / 60;
    }
};

TEST(RoboTelas, FromTheSplashItSkipsTheStoryPressesPlayAndPlaysTheTutorialIntoStageOne) {
    Jogo j;
    j.comRobo();
    j.eng->scenes().load(cenas::kSplash);
    j.eng->scenes().apply(j.eng->scene());
    Percurso p;
    for (int i = 0; i < 60 * 300 && !(j.cena() == cenas::kEstagio && p.cenas.size() > 3); ++i) {
        j.eng->step();
        p.notar(j.cena());
    }
    const std::vector<int> esperado{cenas::kSplash, cenas::kHistoria, cenas::kMenu, cenas::kTutorial, cenas::kEstagio};
    ASSERT_EQ(p.cenas, esperado);
    // The story is left by its skip control, long before its own end (38 s), and
    // only after a moment on the screen.
    EXPECT_GT(p.segundos[1], 1.0);
    EXPECT_LT(p.segundos[1], 5.0);
    EXPECT_EQ(pref::passouTutorial(), 1);
    EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1);
    // One run, started by the menu's play; the tutorial is no numbered stage.
    EXPECT_EQ(bot::Robo::relatorio.partidas(), 1);
    EXPECT_EQ(bot::Robo::relatorio.estagio(0), nullptr);
}

TEST(RoboTelas, AfterAGameOverItPlaysAgainFromTheFurthestStartTheStageSelectOffers) {
    struct Caso {
        bool fragmento1, fragmento2;
        int estagio;
    } casos[] = {{false, false, 1}, {true, false, 10}, {true, true, 19}};
    for (const auto& c : casos) {
        Jogo j;
        // Past the tutorial and the shop's introduction, nothing banked: no shopping.
        pref::definir(pref::kPassouTutorial, 1);
        pref::definir(pref::kTutorial2, 1);
        SaveSystem::SaveGame(0, 0, 0, 0, 0, 0, 0, c.fragmento1, c.fragmento2, false);
        DadosPartida::Instance().abrirSaveFile();
        j.comRobo();
        j.eng->scenes().load(cenas::kGameOver);
        j.eng->scenes().apply(j.eng->scene());
        Percurso p;
        for (int i = 0; i < 60 * 30 && j.cena() != cenas::kEstagio; ++i) {
            j.eng->step();
            p.notar(j.cena());
        }
        const std::vector<int> esperado{cenas::kGameOver, cenas::kSelecaoFases};
        ASSERT_GE(p.cenas.size(), 2u) << c.estagio;
        EXPECT_EQ(std::vector<int>(p.cenas.begin(), p.cenas.begin() + 2), esperado) << c.estagio;
        ASSERT_EQ(j.cena(), cenas::kEstagio) << c.estagio;
        EXPECT_EQ(DadosPartida::Instance().estagioAtual, c.estagio);
        EXPECT_EQ(bot::Robo::relatorio.partidas(), 1) << c.estagio;
    }
}

TEST(RoboTelas, TheSquiresVictoryCardIsStage27sClear) {
    Jogo j;
    auto& dados = DadosPartida::Instance();
    dados.estagioAtual = 27;
    dados.escolherBossDoEstagio(27);
    app::construirCenaBoss(j.eng->scene());
    j.comRobo();
    auto* lab = j.eng->scene().findObjectOfType<Labirinto>();
    ASSERT_NE(lab, nullptr);
    for (int i = 0; i < 60 * 20; ++i) j.eng->step();
    engine::GameObject* o = lab->personagem(kPrimeiroMonstro);
    auto* q = o ? o->getComponent<Escudeiro>() : nullptr;
    ASSERT_NE(q, nullptr);
    const auto* antes = bot::Robo::relatorio.estagio(27);
    ASSERT_NE(antes, nullptr);
    EXPECT_EQ(antes->tentativas, 1);
    EXPECT_EQ(antes->vitorias, 0);
    // The fight is not what is tried here: the squire falls at once.
    q->invulneravel = false;
    q->perderVida(q->vida() + 1, q->posicaoAtual, false);
    bool card = false;
    for (int i = 0; i < 60 * 10 && !card; ++i) {
        j.eng->step();
        card = j.eng->scene().findObjectOfType<VictoryCard>() != nullptr;
    }
    ASSERT_TRUE(card);
    j.eng->step();
    const auto* depois = bot::Robo::relatorio.estagio(27);
    EXPECT_EQ(depois->vitorias, 1);
    EXPECT_EQ(depois->segundosAteVencer.size(), 1u);
    EXPECT_EQ(bot::Robo::relatorio.chefes(), 1);
    // Shown for several seconds, the card is still one clear.
    for (int i = 0; i < 60 * 3; ++i) j.eng->step();
    EXPECT_EQ(bot::Robo::relatorio.estagio(27)->vitorias, 1);
}

} // namespace
