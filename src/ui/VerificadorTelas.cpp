/*
 * Loads the screens' records through the asset store just to see whether they load, and turns what
 * goes wrong into lines of one list. Two local helpers share that list: one takes the text of a
 * thrown error, the other looks a picture up in the sprite table. Neither lets a fault end the
 * run, so a single pass reports the faults of many records together.
 */
#include "ui/VerificadorTelas.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/SpriteRef.h"
#include "engine/Tracker.h"
#include "ui/CartaoHistoria.h"
#include "ui/RedesSociais.h"
#include "ui/Textos.h"
#include "ui/TrilhasMusica.h"

std::vector<std::string> verificarConteudoTelas() {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    std::vector<std::string> faltas;
    // A throw ends just the callback passed in. A story card that fails to load gives one line and
    // its pictures are not looked at, while the next card still is.
    auto tentar = [&](auto&& ler) {
        try {
            ler();
        } catch (const std::exception& e) {
            faltas.push_back(e.what());
        }
    };

    for (const auto& path : assets.list("textos")) tentar([&] { assets.load<TabelaTextos>(path); });
    tentar([&] { assets.load<RedesSociais>(RedesSociais::kCaminho); });
    for (const char* t : {trilhas::kAbertura, trilhas::kHistoria, trilhas::kMenu, trilhas::kCreditos, trilhas::kArena,
                          "stage_dungeon", "stage_ruins", "stage_cavern"})
        tentar([&] { assets.load<engine::MusicTrack>(std::string("music/") + t); });

    // Pictures are checked only when the art is loaded.
    const bool comArte = eng.sprites().size() > 0;
    // Frames count from zero, so a sprite of 3 frames accepts frame 2 and refuses frame 3. An
    // empty name passes as no picture.
    auto sprite = [&](const std::string& nome, const std::string& onde) {
        if (!comArte || nome.empty()) return;
        auto ref = engine::SpriteRef::parse(nome);
        const auto* e = eng.sprites().find(ref.name);
        if (!e) faltas.push_back(onde + ": sprite '" + ref.name + "' does not exist");
        else if (ref.frame >= e->sprite->frames)
            faltas.push_back(onde + ": sprite '" + nome + "' has only " + std::to_string(e->sprite->frames) +
                             " frames");
    };
    for (const auto& path : assets.list("Historia")) {
        tentar([&] {
            auto c = assets.load<CartaoHistoria>(path);
            for (size_t i = 0; i < c.objetos.size(); ++i)
                sprite(c.objetos[i].sprite, path + ": objetos[" + std::to_string(i) + "]");
        });
    }
    // Drawn by the screens whether or not the screen art has arrived.
    for (const char* s : {"ui_sound:1", "hud_coin", "hud_revive", "vault", "hud_crystal:1", "hero_idle_down:1",
                          "scaly_walk_down:3", "slime_walk_down:3", "golem_walk_down:3", "balzur_walk_down:3"})
        sprite(s, "screens");
    return faltas;
}
