/*
 * Plays synthesised effects on mixer channels and rendered music through a mixer callback, with
 * voices_ recording what is playing with or without a device. An effect goes from its record
 * through ready() and fill() to a chunk on first use. A track goes from playMusic() to a future in
 * rendering_; startReadyMusic() then stores its samples and hands them to the MusicState that
 * musicHook() reads on the mixer's thread. Once the hook is set, that state is changed under the
 * SDL audio lock. update() must keep running, as it picks up finished renders and drops ended
 * voices.
 */
#include "engine/Audio.h"
#include "engine/AssetStore.h"
#include "engine/Synth.h"
#include "engine/Tracker.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstring>

namespace engine {

struct Audio::Clip {
    // A content effect waits here until it is first needed.
    std::unique_ptr<SoundEffect> pending;
    // Interleaved left and right samples. The chunk points into this buffer without copying it, so
    // it must not be resized or freed while chunk is set.
    std::vector<int16_t> stereo;
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
    ~Clip() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Read by the mixer thread: swapped only under the audio lock.
struct Audio::MusicState {
    std::shared_ptr<std::vector<int16_t>> intro, loop;
    // Index of the next sample in the intro or loop, whichever inIntro selects.
    size_t pos = 0;
    bool inIntro = false;
    float gain = 1.0f;
};

Audio::Audio(bool useDevice) : music_(std::make_unique<MusicState>()) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(Synth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    // The callback may run as soon as it is hooked, so music_ has to exist by now.
    Mix_HookMusic(&Audio::musicHook, this);
    device_ = true;
}

Audio::~Audio() {
    if (device_) {
        // The hook goes first so that the callback can't read music_ while it is torn down. The
        // clips are cleared by hand because their chunks must be freed before the mixer closes.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Audio::loadEffects(AssetStore& assets) {
    // Every record is read (and checked) now; its samples are made when it first plays.
    for (const auto& path : assets.list("sounds")) {
        auto c = std::make_unique<Clip>();
        c->pending = std::make_unique<SoundEffect>(assets.load<SoundEffect>(path));
        clips_[path.substr(std::strlen("sounds/"))] = std::move(c);
    }
}

void Audio::fill(Clip& c, const std::vector<int16_t>& mono) const {
    c.seconds = float(mono.size()) / Synth::kSampleRate;
    c.stereo.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) c.stereo[2 * i] = c.stereo[2 * i + 1] = mono[i];
    // With no device or no samples chunk stays null, and play() then tracks the voice by time
    // alone.
    if (device_ && !c.stereo.empty())
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.stereo.data()),
                                    static_cast<Uint32>(c.stereo.size() * sizeof(int16_t)));
}

void Audio::addClip(const std::string& name, std::vector<int16_t> mono) {
    auto c = std::make_unique<Clip>();
    fill(*c, mono);
    clips_[name] = std::move(c);
}

Audio::Clip* Audio::ready(const std::string& name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Clip& c = *it->second;
    if (c.pending) {
        // Moving the record out leaves pending null, so later calls skip the render. The first
        // clipLength() or play() of an effect pays for it.
        std::unique_ptr<SoundEffect> fx = std::move(c.pending);
        fill(c, Synth::render(*fx));
    }
    return &c;
}

float Audio::clipLength(const std::string& name) const {
    const Clip* c = ready(name);
    return c ? c->seconds : 0.0f;
}

uint64_t Audio::play(const std::string& clip, float volume, bool loop) {
    Clip* c = ready(clip);
    if (!c) return 0;
    // Ids count up from 1, which keeps 0 free to mean "no voice".
    Voice v{nextVoice_++, clip, volume, loop, -1, c->seconds};
    if (device_ && c->chunk) {
        // The first -1 asks for any free channel, the second loops without end. If no channel is
        // free the result is -1 and the voice is timed like a headless one.
        v.channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
        if (v.channel >= 0) {
            Mix_Volume(v.channel, effectVolume(volume));
            // A channel reused by the mixer belongs to the newest voice only.
            std::erase_if(voices_, [&](const Voice& o) { return o.channel == v.channel; });
        }
    }
    // Added after the erase above, which would otherwise match this voice by its own channel.
    voices_.push_back(v);
    return v.id;
}

void Audio::stop(uint64_t id) {
    for (auto& v : voices_)
        if (v.id == id && v.channel >= 0 && device_) Mix_HaltChannel(v.channel);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

bool Audio::isPlaying(uint64_t id) const {
    for (const auto& v : voices_) {
        if (v.id != id) continue;
        // Being listed is not enough: an ended voice stays in voices_ until the next update(), so
        // the mixer or the time left decides.
        if (device_ && v.channel >= 0) return Mix_Playing(v.channel) != 0;
        return v.loop || v.remaining > 0;
    }
    return false;
}

void Audio::update(float realDt) {
    if (!rendering_.empty()) startReadyMusic();
    // Counted down for every voice but read only for timed ones: a 0.05 s clip at 0.02 s a step
    // goes 0.03, 0.01, -0.01 and is dropped on the third.
    for (auto& v : voices_) v.remaining -= realDt;
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.loop) return false;
        if (device_ && v.channel >= 0) return Mix_Playing(v.channel) == 0;
        return v.remaining <= 0;
    });
}

void Audio::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    applyVolumes();
}

void Audio::setLevels(float music, float effects) {
    musicLevel_ = std::clamp(music, 0.0f, 1.0f);
    effectsLevel_ = std::clamp(effects, 0.0f, 1.0f);
    applyVolumes();
}

int Audio::effectVolume(float volume) const {
    // For example, volume 0.5 at full master and effects level 0.5 gives 0.25 of 128, so 32.
    return int(MIX_MAX_VOLUME * std::clamp(volume * volume_ * effectsLevel_, 0.0f, 1.0f));
}

float Audio::musicGainNow() const { return musicGain * volume_ * musicLevel_; }

void Audio::silenceMusic() {
    SDL_LockAudio();
    // The rendered maps still share these buffers, so a later return to the track needs no new
    // render. With both pointers null the hook writes silence.
    music_->intro.reset();
    music_->loop.reset();
    SDL_UnlockAudio();
}

void Audio::applyVolumes() {
    if (!device_) return;
    for (const auto& v : voices_)
        if (v.channel >= 0) Mix_Volume(v.channel, effectVolume(v.volume));
    SDL_LockAudio();
    music_->gain = musicGainNow();
    SDL_UnlockAudio();
}

namespace {
// A page has no threads to make music on: there it is made on the frame that asks.
#ifdef __EMSCRIPTEN__
constexpr auto kMusicPolicy = std::launch::deferred;
#else
constexpr auto kMusicPolicy = std::launch::async;
#endif
} // namespace

void Audio::playMusic(const std::string& track, AssetStore& assets) {
    if (track == musicName_) return;
    if (!device_) {
        // Nothing would hear it: read (and check) the record, but make no samples.
        assets.load<MusicTrack>("music/" + track);
        musicName_ = track;
        return;
    }
    // The record is read here, so a bad one is refused at once; only the samples wait.
    if (!renderedLoop_[track] && !rendering_.count(track))
        rendering_[track] = std::async(
            kMusicPolicy, [record = assets.load<MusicTrack>("music/" + track)] { return Tracker::render(record); });
    // Reached only if the load did not throw, so a refused record leaves the current name and
    // music as they were.
    musicName_ = track;
    musicWaiting_ = true;
    // What played before stops now, as it did when the new track started at once.
    silenceMusic();
    startReadyMusic();
}

void Audio::startReadyMusic() {
    for (auto it = rendering_.begin(); it != rendering_.end();) {
        // A deferred track (no threads) is made here, when first asked for.
        if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++it;
            continue;
        }
        RenderedMusic rendered = it->second.get();
        renderedIntro_[it->first] = std::make_shared<std::vector<int16_t>>(std::move(rendered.intro));
        renderedLoop_[it->first] = std::make_shared<std::vector<int16_t>>(std::move(rendered.loop));
        // get() can be called once per future, so the entry has to go; erase() returns the next
        // one to visit.
        it = rendering_.erase(it);
    }
    // Finished tracks are all stored above, but only the one named last may start. If A is still
    // rendering when B is asked for, A's samples are just kept.
    if (!musicWaiting_ || musicName_.empty()) return;
    auto intro = renderedIntro_[musicName_];
    auto loop = renderedLoop_[musicName_];
    // Not made yet: musicWaiting_ stays true, so a later update() tries again.
    if (!loop) return;
    musicWaiting_ = false;
    // Buffers, position and flag change under one lock, so the hook can't pair a new buffer with
    // an old position.
    SDL_LockAudio();
    music_->intro = intro;
    music_->loop = loop;
    music_->inIntro = !intro->empty();
    music_->pos = 0;
    music_->gain = musicGainNow();
    SDL_UnlockAudio();
}

std::shared_ptr<const std::vector<int16_t>> Audio::playingLoop() const {
    if (!device_) return nullptr;
    SDL_LockAudio();
    // The shared pointer keeps the samples alive for the caller even if the track changes.
    std::shared_ptr<const std::vector<int16_t>> loop = music_->loop;
    SDL_UnlockAudio();
    return loop;
}

void Audio::finishMusic() {
    // wait() also runs a deferred render, so each future is ready for the call below.
    for (auto& [name, f] : rendering_) f.wait();
    startReadyMusic();
}

void Audio::stopMusic() {
    // With the name cleared, playMusic() can start the same track again from its beginning.
    musicName_.clear();
    musicWaiting_ = false;
    if (!device_) return;
    silenceMusic();
}

void Audio::musicHook(void* self, uint8_t* stream, int len) {
    auto* a = static_cast<Audio*>(self);
    MusicState& m = *a->music_;
    auto* out = reinterpret_cast<int16_t*>(stream);
    // len is in bytes and a stereo frame takes four: 4096 bytes make 1024 frames.
    const size_t frames = size_t(len) / (2 * sizeof(int16_t));
    for (size_t i = 0; i < frames; ++i) {
        int16_t s = 0;
        const std::vector<int16_t>* src = m.inIntro ? m.intro.get() : m.loop.get();
        if (src && !src->empty()) {
            if (m.pos >= src->size()) {
                // The intro plays once and hands over to the loop sample-exactly.
                m.pos = 0;
                if (m.inIntro) m.inIntro = false;
                src = m.loop.get();
            }
            // Gain can push a sample out of range: 20000 at gain 2 is 40000, held at 32767 instead
            // of wrapping.
            if (src && !src->empty()) s = int16_t(std::clamp((*src)[m.pos++] * m.gain, -32768.0f, 32767.0f));
        }
        out[2 * i] = out[2 * i + 1] = s;
    }
}

} // namespace engine
