/*
 * Gives a test its own folder on disk for as long as one object lives: construction creates it,
 * write fills it, and destruction deletes it.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace testsupport {

// A fresh folder under the system temp dir, removed with everything in it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("labirinto-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // A failed removal lands in ec instead of being thrown, since an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would share the path, and the first of the two to die would delete the folder under
    // the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    void write(const std::string& relative, const std::string& text) const {
        auto p = path / relative;
        // An ofstream does not create folders, so the parents of a nested relative path have to
        // exist before it opens.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

} // namespace testsupport
