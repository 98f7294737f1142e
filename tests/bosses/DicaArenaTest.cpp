/*
 * Loads the boss scene for each pairing of three arenas and three languages and compares the text
 * on screen with the arenas translations. Language and boss are stored before the scene is loaded,
 * so that it is built with them. The hint is read after two steps, the name only once stepping has
 * filled the list of hearts. A last load, of a normal stage, expects the hint panel switched off.
 */
#include "../ui/TelasFixture.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Scene.h"
#include "progress/DadosPartida.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "ui/Textos.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Each arena's title card says how its boss is hurt, in the stored language, and the
// boss's hearts carry its name once they appear; a normal stage's card has no hint.
TEST(DicaArena, TitleCardHintsHowTheBossIsHurtAndItsHeartsCarryItsName) {
    const struct {
        int estagio;
        const char* boss;
    } arenas[] = {{9, "Bomberman"}, {18, "Cobra"}, {27, "Escudeiro"}};
    for (const auto& a : arenas) {
        for (int idioma : {0, 1, 2}) {
            Telas t;
            pref::definir(pref::kIdioma, idioma);
            DadosPartida::Instance().escolherBossDoEstagio(a.estagio);
            t.carregar(cenas::kBoss);
            t.passos(2);
            const std::string onde = std::string(a.boss) + " in language " + std::to_string(idioma);
            auto* fase = t.cena().findObjectOfType<HudFase>();
            ASSERT_NE(fase, nullptr);
            ASSERT_NE(fase->dicaFase, nullptr);
            // The key is the prefix plus the boss name, such as dicaCobra, and the language number
            // picks the entry: 1 takes the second.
            const std::string dica = telas::traducoes("arenas", std::string("dica") + a.boss)[size_t(idioma)];
            EXPECT_EQ(fase->dicaFase->text, dica) << onde;
            EXPECT_TRUE(fase->dicaFase->gameObject().activeInHierarchy()) << onde;
            auto* hud = t.cena().findObjectOfType<Hud>();
            ASSERT_NE(hud, nullptr);
            ASSERT_TRUE(hud->nomeBoss);
            EXPECT_FALSE(hud->nomeBoss->gameObject().activeSelf()) << onde << ": no name before the hearts";
            // Steps one frame at a time for at most 1800 frames, so a boss that never wakes fails
            // the next check instead of looping for ever.
            for (int i = 0; i < 60 * 30 && hud->listaCoracoesBoss.empty(); ++i) t.passos(1);
            ASSERT_FALSE(hud->listaCoracoesBoss.empty()) << onde << ": the boss never woke";
            EXPECT_TRUE(hud->nomeBoss->gameObject().activeSelf()) << onde;
            EXPECT_EQ(hud->nomeBoss->text, telas::traducoes("arenas", std::string("nome") + a.boss)[size_t(idioma)])
                << onde;
        }
    }
    Telas t;
    t.carregar(cenas::kEstagio);
    t.passos(2);
    auto* fase = t.cena().findObjectOfType<HudFase>();
    ASSERT_NE(fase, nullptr);
    ASSERT_NE(fase->painelDica, nullptr);
    EXPECT_FALSE(fase->painelDica->activeSelf()) << "a normal stage's card has no hint";
}

} // namespace
