/*
 * Gives each save test its own temporary directory and points SaveSystem at it for as long as the
 * fixture lives. SetUp creates the directory, fixes it as the data folder and drops waiting
 * notices, in that order; TearDown deletes it. The path and byte helpers go to the disk directly,
 * so tests can check or damage files without SaveSystem.
 */
#pragma once
// A fresh data folder per test, plus small file helpers for the save tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "progress/SaveSystem.h"

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened reads as empty, so use fileExists to tell missing from empty.
inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "labirinto-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fixed.emplace(folder);
        // Notices outlive a test, so leftovers from an earlier one would spoil the counts.
        SaveSystem::takeNotices();
    }
    void TearDown() override {
        // With an error code given, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Names of the files in the folder, sorted, for "nothing else was left behind".
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            names.push_back(e.path().filename().string());
        }
        // Directory iteration has no guaranteed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string savePath() const { return folder + "/gamesave.vrk"; }
    std::string logPath() const { return folder + "/logDeath.vrk"; }

    std::string folder;
    std::optional<SaveSystem::FixedFolder> fixed;
};
