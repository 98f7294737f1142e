/*
 * Checks the language of notices about damaged settings or journal entries. Each case sets a
 * device locale, writes files to a temporary directory and only then starts an engine on it
 * through Inicio, because the damage has to be there at startup. mostrarAvisosPendentes then puts
 * the notice on the screen, where its text is compared with the expected one.
 */
#include "support/MotorTeste.h"
#include <gtest/gtest.h>

#include "core/Preferencias.h"
#include "engine/BrowserStorage.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"
#include "ui/AvisosSave.h"
#include "ui/TelasFixture.h"
#include <memory>
#include <optional>
#include <string>

namespace {

struct Inicio {
    std::unique_ptr<engine::Engine> eng;
    explicit Inicio(const testsupport::TempDir& dados) {
        eng = testsupport::motorTeste(dados.path);
        // Empties SaveSystem's own queue, so that a notice left there cannot take the place of the
        // one under test.
        SaveSystem::takeNotices();
        eng->scenes().add(1, "Scenes/1", [](engine::Scene& s) {
            auto& fundo = s.createObject("Fundo");
            fundo.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{1920, 1080});
        });
        eng->scenes().load(1);
        eng->scenes().apply(eng->scene());
    }
    // Empty when no notice is up, so the comparison fails instead of reading through null.
    static std::string naTela() { return Aviso::atual() ? Aviso::atual()->texto() : std::string(); }
};

// A notice about the settings themselves comes in the language the player will
// see: the one the last good copy holds, else the device's (as the splash will
// store it), never a default nobody chose.
TEST(IdiomaAvisos, SettingsNoticesFollowTheDeviceUntilTheSettingsAreReadable) {
    // Languages are 0 Portuguese, 1 English and 2 Spanish. In the first row the broken file
    // mentions 1, but the Spanish device decides: 2. In the fifth the good copy holds 1 and wins
    // over the device.
    const struct {
        const char* locale;
        const char* arquivo;
        std::optional<const char*> copia;
        const char* chave;
        int idioma;
    } casos[] = {
        {"es_ES.UTF-8", "{\"Idioma\": 1,", std::nullopt, engine::Settings::kNoticeReset, 2},
        {"en_GB.UTF-8", "[]", std::nullopt, engine::Settings::kNoticeReset, 1},
        {"", "{\"Idioma\": ", std::nullopt, engine::Settings::kNoticeReset, 1},
        {"pt_BR.UTF-8", "garbage", std::nullopt, engine::Settings::kNoticeReset, 0},
        {"es_ES.UTF-8", "{\"Idioma\": 2,", "{\"Idioma\": 1}", engine::Settings::kNoticeRestored, 1},
        {"en_US.UTF-8", "{", "{\"Idioma\": 0}", engine::Settings::kNoticeRestored, 0},
    };
    for (const auto& c : casos) {
        Locale l(c.locale);
        testsupport::TempDir dados;
        dados.write("settings.json", c.arquivo);
        // The copy is what makes the difference between a restored and a reset notice.
        if (c.copia) dados.write("settings.json.bak", *c.copia);
        Inicio inicio(dados);
        EXPECT_EQ(pref::idiomaAvisos(), c.idioma) << c.locale << " " << c.arquivo;
        mostrarAvisosPendentes();
        EXPECT_EQ(Inicio::naTela(), textoAvisoSave({c.chave, "", "", ""}, c.idioma)) << c.locale << " " << c.arquivo;
    }
}

// A journal entry the page could not trust is told like a damaged save, in the
// player's language: the stored one when there is one.
TEST(IdiomaAvisos, ADamagedJournalEntryIsToldInThePlayersLanguage) {
    // A stored language wins over the device, even when it is 0; with none stored, a French device
    // falls back to English, 1.
    const struct {
        const char* locale;
        std::optional<int> guardado;
        int idioma;
    } casos[] = {{"es_MX", std::nullopt, 2}, {"es_MX", 0, 0}, {"pt_PT", 1, 1}, {"fr_FR.UTF-8", std::nullopt, 1}};
    for (const auto& c : casos) {
        Locale l(c.locale);
        testsupport::TempDir dados;
        if (c.guardado) dados.write("settings.json", "{\"Idioma\": " + std::to_string(*c.guardado) + "}");
        // The entry is JSON cut short, and reconciling must report that one entry before the
        // engine starts.
        EXPECT_EQ(engine::BrowserStorage::reconcile(dados.path, {{"labirinto.diario/gamesave.vrk", "{\"v\":1"}}).size(),
                  1u);
        Inicio inicio(dados);
        mostrarAvisosPendentes();
        EXPECT_EQ(Inicio::naTela(),
                  textoAvisoSave({engine::BrowserStorage::kNoticeJournalDamaged, "", "", ""}, c.idioma))
            << c.locale;
    }
}

} // namespace
