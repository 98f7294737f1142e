#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Authored data that breaks a rule: carries the file and what was wrong, so the
// player (or the author) gets one line that names the culprit.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
    ContentError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
};

} // namespace engine
