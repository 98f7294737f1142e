#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The stored settings: string keys to whole numbers, one small JSON file in the
// data folder, rewritten atomically on every change.
class Settings {
public:
    // An unreadable or damaged file is moved aside and the defaults apply;
    // notice() then says so once.
    explicit Settings(std::filesystem::path file);
    Settings() = default;  // in memory only (tests, tools)

    int getInt(const std::string& key, int defaultValue) const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void setInt(const std::string& key, int value);
    void deleteAll();
    const std::map<std::string, int>& values() const { return values_; }

    // Set when the stored file could not be used (or later not written).
    std::optional<std::string> takeNotice();
    const std::filesystem::path& file() const { return file_; }

private:
    void save();

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    std::optional<std::string> notice_;
};

} // namespace engine
