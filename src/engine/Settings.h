#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The stored settings: string keys to whole numbers, one small JSON file in the
// data folder, rewritten atomically on every change. The last good contents are
// kept beside it (file + ".bak").
class Settings {
public:
    // Damaged file: went on from the last good copy.
    static constexpr const char* kNoticeRestored = "settings.damaged.restored";
    // Missing file (deleted, lost, or a link to nothing): went on from the last good copy.
    static constexpr const char* kNoticeMissingRestored = "settings.missing.restored";
    // Damaged file (or a missing one with a damaged copy) and no good copy: the defaults apply.
    static constexpr const char* kNoticeReset = "settings.damaged.reset";
    // The file could not be written.
    static constexpr const char* kNoticeWriteFailed = "settings.writeFailed";
    // Far above any real file; past this a file is garbage, not settings.
    static constexpr uintmax_t kSizeLimit = 64 * 1024;

    struct Notice {
        std::string key;  // one of the kNotice... keys, for the UI's own text table
        std::string text; // an English line for logs, naming the file
    };

    // An unreadable or damaged file is moved aside and the last good copy (else the
    // defaults) applies; so does a missing file beside a copy. notice() then says so once.
    explicit Settings(std::filesystem::path file);
    Settings() = default; // in memory only (tests, tools)
    // What a start would go on from, read without writing, moving or repairing
    // anything (for commands that only read, and beside a running game). Kept in
    // memory only; a damaged file gives a notice that says it was left as it is.
    static Settings readOnly(const std::filesystem::path& file);

    int getInt(const std::string& key, int defaultValue) const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    void deleteAll();
    const std::map<std::string, int>& values() const { return values_; }

    // Set when the stored file could not be used (or later not written).
    std::optional<Notice> takeNotice();
    const std::filesystem::path& file() const { return file_; }
    static std::filesystem::path backupFile(const std::filesystem::path& file);

private:
    bool save();
    void recoverMissing();
    void refreshBackup(const std::string& text);

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    std::optional<Notice> notice_;
    std::string backupText_; // what the last good copy holds, as far as known
};

} // namespace engine
