#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where saves and settings live: --data-dir, else LABIRINTO_DATA_DIR, else the
// per-user data folder of the platform.
class DataFolder {
public:
    static std::filesystem::path choose(const std::string& commandLine);
    // Creates the folder and checks that a file can be written there; returns an
    // empty string on success, else one line saying what is wrong.
    static std::string prepare(const std::filesystem::path& folder);
};

} // namespace engine
