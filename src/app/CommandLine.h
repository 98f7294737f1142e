#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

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
    std::optional<std::pair<int, int>> size;  // window, or the offscreen picture headless
    std::string record;
    std::string replay;
    bool checkContent = false;
    bool bot = false;
    bool printSave = false;
    bool help = false;
    bool version = false;
};

// Parses the program's arguments. On a usage error returns nothing and sets
// error to one line naming the offending argument.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usage();

} // namespace app
