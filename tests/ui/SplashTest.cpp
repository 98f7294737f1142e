#include "TelasFixture.h"
#include "core/Cenas.h"
#include "engine/Audio.h"
#include "ui/Textos.h"
#include <gtest/gtest.h>

namespace {

// The device's language maps to the stored language: Portuguese 0, Spanish 2,
// anything else 1. Read from the locale environment.
TEST(Splash, LanguageComesFromTheDeviceOnlyWhenNoneIsStored) {
    const struct {
        const char* locale;
        std::optional<int> guardado;
        int esperado;
    } casos[] = {
        {"pt_BR.UTF-8", std::nullopt, 0},
        {"pt_PT", std::nullopt, 0},
        {"es_ES.UTF-8", std::nullopt, 2},
        {"es_MX", std::nullopt, 2},
        {"de_DE.UTF-8", std::nullopt, 1},
        {"en_US.UTF-8", std::nullopt, 1},
        {"", std::nullopt, 1},
        {"es_ES.UTF-8", 0, 0},
        {"pt_BR", 1, 1},
    };
    for (const auto& c : casos) {
        Locale l(c.locale);
        Telas t;
        if (c.guardado) t.settings().setInt("Idioma", *c.guardado);
        t.carregar(cenas::kSplash);
        t.passos(1);
        EXPECT_EQ(t.settings().getInt("Idioma", -9), c.esperado) << c.locale;
        // The splash's own text is already in that language.
        EXPECT_EQ(t.texto("Subtitulo"), telas::traducoes("splash", "subtitulo")[size_t(c.esperado)]) << c.locale;
    }
}

// A stored sound setting sets the volume; none stored leaves it alone (and stores none).
TEST(Splash, StoredVolumeIsAppliedAndAMissingOneIsLeftAlone) {
    const struct {
        std::optional<int> guardado;
        float antes, depois;
    } casos[] = {{std::nullopt, 0.5f, 0.5f}, {0, 1.0f, 0.0f}, {1, 0.0f, 1.0f}};
    for (const auto& c : casos) {
        Telas t;
        if (c.guardado) t.settings().setInt("Volume", *c.guardado);
        t.eng->audio().setVolume(c.antes);
        t.carregar(cenas::kSplash);
        t.passos(1);
        EXPECT_EQ(t.eng->audio().volume(), c.depois);
        EXPECT_EQ(t.settings().hasKey("Volume"), c.guardado.has_value());
    }
}

TEST(Splash, SignsInAndOpensTheStoryAfterFourSeconds) {
    Telas t;
    t.carregar(cenas::kSplash);
    t.passos(1);
    EXPECT_EQ(t.online->autenticacoes, 1);
    t.segundos(3.9f);
    EXPECT_EQ(t.atual(), cenas::kSplash);
    t.segundos(0.2f);
    EXPECT_EQ(t.atual(), cenas::kHistoria) << "loaded directly, not via loading";
}

} // namespace
