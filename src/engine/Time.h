#pragma once
#include <cstdint>

namespace engine {

// Game time advances by the step times the time scale; menus run on unscaled time.
// The game speed (an accessibility option: 1, 0.85 or 0.7) slows game time beside
// the time scale, which pauses and resumes set; steps stay 1/60 s apart.
class Clock {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    float timeScale = 1.0f;
    float gameSpeed = 1.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frame_; }

    void advance(float realStep) {
        unscaledDeltaTime_ = realStep;
        deltaTime_ = realStep * (timeScale > 0 ? timeScale : 0.0f) * gameSpeed;
        time_ += deltaTime_;
        unscaledTime_ += realStep;
        ++frame_;
    }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
