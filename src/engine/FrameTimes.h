#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace engine {

// A log of where each frame's time went, one line a frame, for finding slow frames
// (--frame-times). Lines are buffered and reach the file when it closes.
class FrameTimes {
public:
    // Throws std::runtime_error with one line when the file cannot be written.
    explicit FrameTimes(const std::filesystem::path& file);
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    using Clock = std::chrono::steady_clock;
    // One frame: its fixed steps, and the moments it began, had read the events, had
    // stepped, had drawn, had shown the picture and had waited for the next frame's turn.
    void frame(int steps, Clock::time_point begin, Clock::time_point events, Clock::time_point stepped,
               Clock::time_point drawn, Clock::time_point shown, Clock::time_point waited);

private:
    std::FILE* file_ = nullptr;
    long count_ = 0;
    Clock::time_point previous_{};
};

} // namespace engine
