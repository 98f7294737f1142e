// A game started past the splash takes the device's language as the splash would
// store it; headless runs leave the settings as they are.
#include "engine/Settings.h"
#include "support/ExecucaoJogo.h"
#include "support/TempDir.h"
#include "ui/TelasFixture.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(IdiomaInicio, AStartPastTheSplashStoresTheDevicesLanguageWhenNoneIsStored) {
    const struct {
        const char* locale;
        std::optional<int> guardado;
        bool headless;
        int esperado; // -1: nothing stored after
    } casos[] = {
        {"es_ES.UTF-8", std::nullopt, false, 2}, {"pt_BR.UTF-8", std::nullopt, false, 0},
        {"en_US.UTF-8", std::nullopt, false, 1}, {"es_ES.UTF-8", 1, false, 1},
        {"es_ES.UTF-8", std::nullopt, true, -1}, {"pt_BR.UTF-8", 2, true, 2},
    };
    // A window without a display: SDL's own dummy driver, named as a player would.
    const char* antes = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = antes ? antes : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const auto& c : casos) {
        Locale l(c.locale);
        testsupport::TempDir d;
        if (c.guardado) d.write("settings.json", "{\"Idioma\": " + std::to_string(*c.guardado) + "}");
        app::Options o;
        o.headless = c.headless;
        o.frames = 3;
        o.scene = 1;
        o.stage = 1;
        o.dataDir = d.path.string();
        const auto e = testsupport::executar(o);
        ASSERT_EQ(e.rc, 0) << e.err;
        const auto s = engine::Settings::readOnly(d.path / "settings.json");
        EXPECT_EQ(s.getInt("Idioma", -1), c.esperado) << c.locale << (c.headless ? " headless" : " window");
    }
    if (antes) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

} // namespace
