#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes a whole file so that a crash mid-write leaves the old one intact:
// a temporary file in the same folder, flushed, then renamed over the target.
// Returns false (and sets error) when anything fails; the old file is kept then.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& file, std::string& out);

// Moves a damaged file aside under a fresh name beside it and returns that name
// (empty when the move failed). Never deletes anything.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& label = "damaged");

} // namespace engine
