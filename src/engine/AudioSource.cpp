/*
 * Lets an object control one voice in the engine's Audio; voice_ keeps the last handle, 0 for
 * none.
 */
#include "engine/AudioSource.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace engine {

void AudioSource::play() {
    auto& a = Engine::current().audio();
    if (voice_) a.stop(voice_);
    voice_ = a.play(clip, volume, loop);
}

void AudioSource::playOneShot(const std::string& other, float vol) {
    Engine::current().audio().play(other, vol * volume, false);
}

void AudioSource::stop() {
    if (voice_) Engine::current().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Engine::current().audio().isPlaying(voice_); }

void AudioSource::onDestroy() {
    // A loop has no end of its own; other sounds play out.
    if (loop) stop();
}

} // namespace engine
