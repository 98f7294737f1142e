/*
 * Writes a text table of frame timings, one row per frame() call under a commented heading. The
 * constructor opens the file and the destructor closes it, while count_ and previous_ carry the
 * row number and the last start time between calls.
 */
#include "engine/FrameTimes.h"
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

FrameTimes::FrameTimes(const std::filesystem::path& file) {
    file_ = std::fopen(file.c_str(), "w");
    // Throwing here means the destructor never runs, so frame() can rely on file_ being open.
    if (!file_) throw std::runtime_error("cannot write frame times " + file.string() + ": " + std::strerror(errno));
    // Room for a few minutes of frames before anything is written.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    // The buffer has to be set before this first output, as setvbuf must precede other operations
    // on the stream.
    std::fputs("# frame steps events_ms steps_ms draw_ms present_ms work_ms wait_ms since_last_ms shown_unix_ms\n"
               "# work_ms: events, steps, drawing and presenting (with a display's vsync, present_ms holds its wait);\n"
               "# wait_ms: the game's own wait for the next frame's turn where present does not wait;\n"
               "# since_last_ms: from the previous frame's start; shown_unix_ms: the wall clock when the picture\n"
               "# was handed to the screen\n",
               file_);
}

FrameTimes::~FrameTimes() {
    if (file_) std::fclose(file_);
}

// The moments must come in order, as each column is a difference of two. With begin 0, events 1,
// stepped 3, drawn 8, shown 10 and waited 16 ms, the row has 1, 2, 5, 2, then work 10 and wait 6.
void FrameTimes::frame(int steps, Clock::time_point begin, Clock::time_point events, Clock::time_point stepped,
                       Clock::time_point drawn, Clock::time_point shown, Clock::time_point waited) {
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // A steady clock has no calendar meaning, so the time passed since shown is taken off the wall
    // clock's now.
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch() -
                                                                  (Clock::now() - shown))
                            .count();
    // The first row has no earlier start and gets 0; count_ is raised only afterwards, in the
    // print.
    const double sinceLast = count_ > 0 ? ms(begin - previous_) : 0.0;
    std::fprintf(file_, "%ld %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", ++count_, steps, ms(events - begin),
                 ms(stepped - events), ms(drawn - stepped), ms(shown - drawn), ms(shown - begin), ms(waited - shown),
                 sinceLast, wall);
    previous_ = begin;
}

} // namespace engine
