#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Limits shared by the command line and a recording's header, which stands in for it.
constexpr int kImagemMaxima = 8192;  // largest picture side (--size, a replay's width and height)
constexpr int kEstagioMaximo = 1000; // highest stage number (--stage, a replay's stage)

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::optional<int> scene;
    std::optional<int> stage;
    std::string dataDir;
    std::string content;
    std::string screenshot;
    std::string dumpState;
    std::optional<std::pair<int, int>> size; // window, or the offscreen picture headless
    std::optional<float> pixelRatio;         // output pixels per CSS pixel (a phone's dense screen)
    bool measureUi = false;                  // print the least text and button sizes at exit
    std::string record;
    std::string replay;
    bool checkContent = false;
    bool bot = false;
    std::string botReport;
    std::string flashReport; // headless: count large flashes in every drawn step
    std::string frameTimes;
    bool printSave = false;
    bool help = false;
    bool version = false;
};

// Parses the program's arguments. On a usage error returns nothing and sets
// error to one line naming the offending argument.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usage();
// --help: the usage, then where files live and what the exit codes mean. The manual
// page is made from this text at build time, so the two cannot disagree.
std::string helpText();

} // namespace app
