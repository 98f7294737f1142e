#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AssetStore;
struct RenderedMusic;

// Sound effects and music. Effects are read from their records at start and
// synthesised the first time they are needed; a music track is rendered the first
// time it plays on a device, on a thread of its own so no frame waits for it (it is
// heard from its first sample once made, a frame or two later). Without a device (headless,
// or no sound card) nothing is heard but playback is still tracked in time, so
// "is it playing" answers the same everywhere.
class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return device_; }

    // Reads every content/sounds record; throws ContentError on a bad one.
    void loadEffects(AssetStore& assets);
    void addClip(const std::string& name, std::vector<int16_t> mono);
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    float clipLength(const std::string& name) const;

    // A voice handle (0 when the clip is unknown).
    uint64_t play(const std::string& clip, float volume = 1.0f, bool loop = false);
    void stop(uint64_t voice);
    bool isPlaying(uint64_t voice) const;

    // Global volume: 0, 0.5 or 1 in the game's settings.
    void setVolume(float v);
    float volume() const { return volume_; }
    // Music and effects levels (0..1) under the global volume.
    void setLevels(float music, float effects);
    float musicLevel() const { return musicLevel_; }
    float effectsLevel() const { return effectsLevel_; }

    // Starts a track (its intro once, then its loop); the same track again keeps playing.
    void playMusic(const std::string& track, AssetStore& assets);
    void stopMusic();
    const std::string& music() const { return musicName_; }
    float musicGain = 1.0f;

    // Advances headless voices and starts music made since; call once a step with real time.
    void update(float realDt);
    // Waits for music still being made (tests, and hearing a track at once).
    void finishMusic();
    // The loop the mixer plays now: nullptr while silent or while it is being made.
    std::shared_ptr<const std::vector<int16_t>> playingLoop() const;

private:
    struct Clip;
    struct Voice {
        uint64_t id;
        std::string clip;
        float volume;
        bool loop;
        int channel;      // -1 without a device
        double remaining; // seconds, without a device
    };
    struct MusicState;
    static void musicHook(void* self, uint8_t* stream, int len);
    // The clip with its samples made (nullptr when unknown).
    Clip* ready(const std::string& name) const;
    void fill(Clip& c, const std::vector<int16_t>& mono) const;
    void applyVolumes();
    // An effect's channel volume, and the music's gain, under the master volume and the levels.
    int effectVolume(float volume) const;
    float musicGainNow() const;
    // Takes the track off the mixer (the samples stay made).
    void silenceMusic();
    // Hands the current track to the mixer once its samples are made.
    void startReadyMusic();

    bool device_ = false;
    float volume_ = 1.0f;
    float musicLevel_ = 1.0f, effectsLevel_ = 1.0f;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::vector<Voice> voices_;
    uint64_t nextVoice_ = 1;
    std::string musicName_;
    std::unique_ptr<MusicState> music_;
    std::map<std::string, std::shared_ptr<std::vector<int16_t>>> renderedIntro_, renderedLoop_;
    // Tracks being made, by name; taken into the rendered maps when done.
    std::map<std::string, std::future<RenderedMusic>> rendering_;
    bool musicWaiting_ = false; // musicName_ plays once its samples are made
};

} // namespace engine
