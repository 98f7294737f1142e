#include "ui/MusicPlayer.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/AssetStore.h"
#include "engine/Audio.h"
#include "ui/FonteMusica.h"
#include "ui/TrilhasMusica.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct Musica : Telas {
    engine::GameObject* objetoMusica() { return cena().findWithTag("Music"); }
    FonteMusica* fonte() {
        auto* o = objetoMusica();
        return o ? o->getComponent<FonteMusica>() : nullptr;
    }
    int musicas() { return int(cena().findAllWithTag("Music").size()); }
    void ir(int n) {
        carregar(n);
        passos(2);
    }
};

// The same track goes on through scene changes (the loading scene has no keeper of
// its own); a scene with another track replaces it.
TEST(MusicPlayer, SameTrackCarriesOnAndAnotherReplacesIt) {
    Musica t;
    t.ir(cenas::kMenu);
    ASSERT_NE(t.fonte(), nullptr);
    auto primeiro = t.objetoMusica()->self();
    EXPECT_EQ(t.eng->audio().music(), "menu");
    EXPECT_EQ(t.fonte()->inicios, 1);

    telas::irViaLoading(cenas::kSelecaoFases);
    ASSERT_TRUE(t.esperarCena(cenas::kSelecaoFases));
    t.passos(2);
    EXPECT_TRUE(primeiro) << "the music object survived";
    EXPECT_EQ(t.objetoMusica(), primeiro.get());
    EXPECT_EQ(t.musicas(), 1) << "the new scene's keeper left";
    EXPECT_EQ(t.fonte()->inicios, 1) << "not restarted";
    EXPECT_TRUE(t.fonte()->isPlaying());

    t.ir(cenas::kCreditos);
    EXPECT_FALSE(primeiro) << "replaced";
    EXPECT_EQ(t.musicas(), 1);
    EXPECT_EQ(t.eng->audio().music(), "credits");
    EXPECT_TRUE(t.fonte()->isPlaying());
    t.passos(1);
    EXPECT_EQ(t.eng->audio().music(), "credits") << "the old keeper going away does not stop the new music";
}

// The opening track plays once and hands over to the loop; a scene change while it
// plays, into a scene with the same pair, does not start it again.
TEST(MusicPlayer, OpeningTrackOnceThenTheLoopAcrossScenes) {
    Musica t;
    t.ir(cenas::kSplash);
    auto keeper = t.objetoMusica()->self();
    EXPECT_EQ(t.fonte()->clip, trilhas::kAbertura);
    EXPECT_FALSE(t.fonte()->loop);
    t.segundos(2.0f);
    t.ir(cenas::kHistoria);
    EXPECT_EQ(t.objetoMusica(), keeper.get());
    EXPECT_EQ(t.fonte()->clip, trilhas::kAbertura) << "still the opening, not restarted";
    EXPECT_EQ(t.fonte()->inicios, 1);

    const double resto = FonteMusica::duracao(trilhas::kAbertura) - 2.0;
    t.segundos(float(resto) + 0.1f);
    EXPECT_EQ(t.fonte()->clip, trilhas::kHistoria);
    EXPECT_TRUE(t.fonte()->loop);
    EXPECT_EQ(t.eng->audio().music(), "story");
    EXPECT_EQ(t.fonte()->inicios, 2);

    t.ir(cenas::kHistoria); // the prophecy again, from the settings panel
    EXPECT_EQ(t.objetoMusica(), keeper.get());
    EXPECT_EQ(t.fonte()->clip, trilhas::kHistoria) << "the loop goes on; the opening is not repeated";
    EXPECT_EQ(t.fonte()->inicios, 2);

    t.ir(cenas::kMenu);
    EXPECT_FALSE(keeper);
    EXPECT_EQ(t.eng->audio().music(), "menu");
}

// The groups and arenas follow the boss stages the records place: as shipped, and
// with stage 4 leading to a boss so every boss stage after it moves along.
TEST(MusicPlayer, TracksByStageGroupFollowTheRecords) {
    const std::pair<int, const char*> casos[] = {{1, "stage_dungeon"}, {8, "stage_dungeon"}, {9, "arena"},
                                                 {10, "stage_ruins"},  {17, "stage_ruins"},  {18, "arena_cobra"},
                                                 {19, "stage_cavern"}, {26, "stage_cavern"}, {27, "arena_squire"}};
    {
        Musica t;
        for (auto [estagio, trilha] : casos) EXPECT_EQ(trilhas::doEstagio(estagio), trilha) << estagio;
    }
    const std::pair<int, const char*> movidos[] = {{4, "stage_dungeon"}, {5, "arena"},         {6, "stage_ruins"},
                                                   {9, "arena_cobra"},   {10, "stage_cavern"}, {18, "arena_squire"},
                                                   {27, "arena"}};
    Musica t;
    nlohmann::json quatro = t.eng->assets().json("Estagios/Estagio 4");
    quatro["antesDoBoss"] = true;
    quatro["bossSeguinte"] = "LabirintoBoss/Bomberman";
    t.overlay.write("Estagios/Estagio 4.json", quatro.dump());
    t.eng->assets().clearCache();
    for (auto [estagio, trilha] : movidos) EXPECT_EQ(trilhas::doEstagio(estagio), trilha) << estagio;
}

} // namespace
