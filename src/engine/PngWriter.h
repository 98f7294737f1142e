#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Writes an opaque picture (RGBA rows; the alpha is not kept) as an 8-bit RGB PNG.
// Screenshots are written at exit, so this favours speed over size: each row is
// filtered against the one above and deflated at zlib's fastest level.
// False with `error` set when the file cannot be written.
bool writePng(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, int pitch,
              std::string* error);

} // namespace engine
