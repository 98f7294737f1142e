/*
 * Follows a problem with stored data from the file on disk to the line the player reads, on an
 * engine running over a temporary folder. Tests damage or delete files, or make writes fail, and
 * then ask mostrarAvisosPendentes or relatarAvisosNovos to turn the resulting notices into lines.
 * Aviso shows those lines one at a time, so stepping the engine past Aviso::kSegundos brings up
 * the next. Calling ligar() again in a test stands for a restart on the same files. The last test
 * needs no engine and checks only the wording.
 */
#include "support/MotorTeste.h"
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/BrowserStorage.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"
#include "ui/AvisosSave.h"

namespace {

class AvisoTest : public ::testing::Test {
protected:
    // Declared before the engine because members are destroyed in reverse order: the engine goes
    // first, while its folder object still exists.
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;

    void SetUp() override { ligar(); }

    // A fresh engine on the same data folder, as a new start of the game.
    void ligar() {
        // The old engine must be gone before the new one opens the same folder. Assigning alone
        // would build the second engine while the first was still alive.
        eng.reset();
        eng = testsupport::motorTeste(dados.path);
        // Drops save notices left over from before, so a test does not see another's. Notices the
        // new engine raises about its settings survive this call, and the damaged-settings test
        // relies on that.
        SaveSystem::takeNotices();
        // Two scenes with a full-screen panel each, as menus have.
        for (int n : {1, 2})
            eng->scenes().add(n, "Scenes/" + std::to_string(n), [](engine::Scene& s) {
                auto& fundo = s.createObject("Fundo");
                fundo.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{1920, 1080});
                fundo.addComponent<engine::Image>();
            });
        eng->scenes().load(1);
        // Makes the requested scene current right away, so tests have a scene to draw on before
        // their first step.
        eng->scenes().apply(eng->scene());
    }

    void segundos(float s) {
        // Rounds to the nearest step, since a quotient that floating point leaves just under a
        // whole number would lose a step if truncated.
        for (int i = 0; i < int(std::lround(s / engine::Clock::kFixedStep)); ++i) eng->step();
    }
    // An empty string covers both cases, no notice object yet and a notice object with nothing to
    // show.
    static std::string naTela() { return Aviso::atual() ? Aviso::atual()->texto() : std::string(); }
};

TEST_F(AvisoTest, LinesFollowEachOtherInRealTimeAcrossScenes) {
    Aviso::mostrar("um");
    Aviso::mostrar("dois");
    Aviso::mostrar("um"); // already showing
    ASSERT_NE(Aviso::atual(), nullptr);
    EXPECT_EQ(naTela(), "um");
    // Only "dois" is waiting: the line on screen is not counted, and its repeat was dropped
    // instead of queued.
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
    // About 0.5 s of "um" was left, so 0.6 s carries it just past its end. "dois" has then been up
    // for roughly 0.1 s, and one more full kSegundos is enough to clear it.
    segundos(0.6f);
    EXPECT_EQ(naTela(), "dois");
    segundos(Aviso::kSegundos);
    EXPECT_EQ(naTela(), "");
    // The notice object outlives its lines; only the panel goes away once the queue is empty.
    EXPECT_EQ(Aviso::atual()->painel(), nullptr);
}

TEST_F(AvisoTest, AfterASceneLoadThePanelIsDrawnAboveTheScene) {
    Aviso::mostrar("um");
    eng->scenes().load(2);
    eng->step();
    // The load alone leaves the panel somewhere other than last in the object list. This is
    // asserted so that the later check proves a move and not a place the panel already had.
    ASSERT_NE(eng->scene().objects().back().get(), Aviso::atual()->painel());
    // No notice is pending here, yet the call still matters: it gets the panel back to the end of
    // the list, with the line it was showing unchanged.
    mostrarAvisosPendentes();
    eng->step();
    EXPECT_EQ(eng->scene().objects().back().get(), Aviso::atual()->painel());
    EXPECT_EQ(naTela(), "um");
}

TEST_F(AvisoTest, DamagedSaveIsToldOnceInThePlayersLanguage) {
    {
        // Each temporary stream closes at the end of its statement, so the bytes are on disk
        // before anything reads them. No good copy exists beside either file, which is why the
        // notices expected below are the reset ones and not the restored ones.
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
    // Both lines have run out by now, so an empty screen shows that a second check does not raise
    // the same damage again.
    mostrarAvisosPendentes();
    EXPECT_EQ(naTela(), "");
}

// A save deleted beside its good copy: the game goes on from the copy, and says so
// on screen and, for headless runs and logs, on standard error.
TEST_F(AvisoTest, AMissingSaveGoesOnFromItsCopyAndIsTold) {
    // A single successful save is enough to leave the good copy that the rest of the test depends
    // on.
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 1, 0, 4, 900, 2, true, true, false));
    std::filesystem::remove(dados.path / "gamesave.vrk");
    eng->settings().setInt("Idioma", 1);
    ::testing::internal::CaptureStderr();
    mostrarAvisosPendentes();
    const std::string erros = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(naTela(), textoAvisoSave({SaveSystem::kNoticeSaveMissingRestored, "", "", ""}, 1));
    EXPECT_NE(erros.find((dados.path / "gamesave.vrk").string()), std::string::npos) << erros;
    const SaveFile s = SaveSystem::LoadSave();
    EXPECT_EQ(s.moedas, 900);
    EXPECT_TRUE(s.fragmentoBoss2);
}

// The death log and the settings deleted beside their good copies: the next start
// goes on from the copies, and the next death keeps every earlier one; the player
// is told both, in the language the copy holds.
TEST_F(AvisoTest, AMissingLogAndSettingsGoOnFromTheirCopiesAndAreTold) {
    eng->settings().setInt("Idioma", 2);
    eng->settings().setInt("Volume", 0);
    ASSERT_TRUE(SaveSystem::gerarLog(4, 10, 3, 1, 0, 0, 0));
    ASSERT_TRUE(SaveSystem::gerarLog(9, 20, 5, 1, 0, 0, 0));
    mostrarAvisosPendentes();
    // Files that are present and whole raise nothing, so what is reported after the restart comes
    // from the deletions alone.
    ASSERT_EQ(naTela(), "");
    std::filesystem::remove(dados.path / "logDeath.vrk");
    std::filesystem::remove(dados.path / "settings.json");

    ligar();
    // The fallbacks, -1 here and 1 for the volume, differ from the stored 2 and 0, so settings
    // that were lost could not pass by default.
    EXPECT_EQ(eng->settings().getInt("Idioma", -1), 2);
    EXPECT_EQ(eng->settings().getInt("Volume", 1), 0);
    // Logged before anything loads the log, so the write itself has to pick up the two earlier
    // deaths from the copy. Starting an empty log here would leave one entry instead of three.
    ASSERT_TRUE(SaveSystem::gerarLog(12, 30, 8, 1, 0, 0, 0)); // the next death
    const auto logs = SaveSystem::LoadLogs();
    ASSERT_TRUE(logs);
    ASSERT_EQ(logs->size(), 3u);
    EXPECT_EQ((*logs)[0].estagioMorreu, 4);
    EXPECT_EQ((*logs)[2].numeroTentativa, 2);

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(relatarAvisosNovos());
    const std::string erros = ::testing::internal::GetCapturedStderr();
    // A set, because the order in which the two notices appear is not part of what is checked. The
    // first is read now and the second once its turn comes.
    std::set<std::string> vistos{naTela()};
    segundos(Aviso::kSegundos + 0.1f);
    vistos.insert(naTela());
    EXPECT_EQ(vistos,
              (std::set<std::string>{textoAvisoSave({SaveSystem::kNoticeLogMissingRestored, "", "", ""}, 2),
                                     textoAvisoSave({engine::Settings::kNoticeMissingRestored, "", "", ""}, 2)}));
    EXPECT_NE(erros.find("logDeath.vrk"), std::string::npos) << erros;
    EXPECT_NE(erros.find("settings.json"), std::string::npos) << erros;
}

TEST_F(AvisoTest, DamagedSettingsAreToldInThePlayersLanguage) {
    // The text stops in the middle of a value, so it cannot be parsed, and even the language
    // written before the cut has to come from the copy.
    dados.write("settings.json", "{\"Idioma\": 2, \"Volume\": ");
    dados.write("settings.json.bak", "{\"Idioma\": 2, \"Volume\": 0}");
    ligar();
    EXPECT_EQ(eng->settings().getInt("Volume", 1), 0) << "the last good copy";
    ::testing::internal::CaptureStderr();
    mostrarAvisosPendentes();
    const std::string erros = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(naTela(), textoAvisoSave({engine::Settings::kNoticeRestored, "", "", ""}, 2));
    EXPECT_NE(erros.find("settings.json"), std::string::npos) << erros;
}

// A full disk mid-scene: told once, on screen and on standard error, and the old save
// stays whole.
TEST_F(AvisoTest, AFailedWriteIsToldOnceAndTheOldSaveStays) {
    eng->settings().setInt("Idioma", 0);
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 1, 0, 4, 900, 2, true, true, false));
    mostrarAvisosPendentes();
    const auto antes = SaveSystem::LoadSave();
    // Writes fail for as long as this object lives, which is to the end of the test, so the good
    // save has to be made before it. Reading still works, as the last check needs.
    const engine::SimulatedFullDisk cheio; // every write now fails
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSystem::SalvarMoedas(1000, antes));
    EXPECT_TRUE(relatarAvisosNovos());
    EXPECT_FALSE(SaveSystem::SalvarMoedas(1100, antes));
    // The second write fails as well, but the same trouble was already reported, so nothing new is
    // told. The queue and the count of line breaks below confirm it.
    EXPECT_FALSE(relatarAvisosNovos());
    const std::string erros = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(naTela(), textoAvisoSave({SaveSystem::kNoticeSaveWriteFailed, "", "", ""}, 0));
    EXPECT_EQ(Aviso::atual()->naFila(), 0u);
    EXPECT_EQ(std::count(erros.begin(), erros.end(), '\n'), 1) << erros;
    EXPECT_NE(erros.find("gamesave.vrk"), std::string::npos) << erros;
    EXPECT_EQ(SaveSystem::LoadSave(), antes);
}

TEST(AvisosSave, EveryNoticeHasItsOwnLineInEachLanguage) {
    const char* chaves[] = {SaveSystem::kNoticeSaveRestored,
                            SaveSystem::kNoticeSaveMissingRestored,
                            SaveSystem::kNoticeSaveReset,
                            SaveSystem::kNoticeLogRepaired,
                            SaveSystem::kNoticeLogReset,
                            SaveSystem::kNoticeSaveWriteFailed,
                            SaveSystem::kNoticeLogWriteFailed,
                            SaveSystem::kNoticeLogMissingRestored,
                            engine::Settings::kNoticeRestored,
                            engine::Settings::kNoticeMissingRestored,
                            engine::Settings::kNoticeReset,
                            engine::Settings::kNoticeWriteFailed,
                            engine::BrowserStorage::kNoticeJournalDamaged};
    std::set<std::string> linhas;
    for (const char* chave : chaves) {
        SaveNotice n{chave, "/x/gamesave.vrk", "truncated", ""};
        for (int idioma : {0, 1, 2}) {
            const std::string t = textoAvisoSave(n, idioma);
            // The notice's own text() is the general wording; getting it back would mean the key
            // has no line in that language.
            EXPECT_NE(t, n.text()) << chave << " " << idioma;
            linhas.insert(t);
        }
        // A language number outside 0 to 2 gets the line of language 2.
        EXPECT_EQ(textoAvisoSave(n, 7), textoAvisoSave(n, 2));
    }
    // The set drops duplicates, so 13 keys in 3 languages must leave 39 lines; two notices sharing
    // a wording would make it smaller.
    EXPECT_EQ(linhas.size(), std::size(chaves) * 3);
}

} // namespace
