#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string>

namespace engine {

// A sound emitter on an object: a clip, play, loop, is it playing. Stops with its object.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string c) : clip(std::move(c)) {}
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    void play();
    void playOneShot(const std::string& other, float vol = 1.0f);
    void stop();
    bool isPlaying() const;
    void onDestroy() override;

private:
    uint64_t voice_ = 0;
};

} // namespace engine
