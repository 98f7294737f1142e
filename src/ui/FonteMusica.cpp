/*
 * Starts, stops and queries one track on the shared music channel. Each start takes the next
 * number from a file-wide counter and records it as the latest; a source owns the channel while
 * its own number is that latest one.
 */
#include "ui/FonteMusica.h"
#include "engine/AssetStore.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Tracker.h"

namespace {
uint64_t& ultimaVez() {
    static uint64_t v = 0;
    return v;
}
uint64_t& contador() {
    static uint64_t c = 0;
    return c;
}
} // namespace

double FonteMusica::duracao(const std::string& trilha) {
    auto& assets = engine::Engine::current().assets();
    auto t = assets.shared<engine::MusicTrack>("music/" + trilha);
    return double(t->introRows() + t->loopRows()) * t->secondsPerRow();
}

void FonteMusica::play() {
    auto& eng = engine::Engine::current();
    if (clip.empty()) return;
    eng.audio().playMusic(clip, eng.assets());
    // Numbers begin at 1, which leaves 0 to mean "not playing".
    vez_ = ultimaVez() = ++contador();
    fimEm_ = loop ? 0 : eng.clock().unscaledTime() + duracao(clip);
    ++inicios;
}

void FonteMusica::stop() {
    auto& eng = engine::Engine::current();
    if (vez_ && vez_ == ultimaVez()) eng.audio().stopMusic();
    vez_ = 0;
}

bool FonteMusica::isPlaying() const {
    if (!vez_ || vez_ != ultimaVez()) return false;
    auto& eng = engine::Engine::current();
    // Catches a track changed on the audio directly, which leaves the numbers as they were.
    if (eng.audio().music() != clip) return false;
    return loop || eng.clock().unscaledTime() < fimEm_;
}

void FonteMusica::onDestroy() {
    if (engine::Engine::exists()) stop();
}
