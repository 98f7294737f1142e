/*
 * Loads settings from a JSON file into values_, falling back to the .bak copy and then to the
 * defaults, and writes the file again when a value changes. readValues decides whether a file
 * counts as good, for the main file and the copy alike, and the constructor picks the recovery
 * path from its answer. save writes the main file first and refreshes the copy only once that
 * succeeded. notice_ holds at most one message, the latest, until takeNotice hands it over.
 */
#include "engine/Settings.h"
#include "engine/AtomicFile.h"
#include <climits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

namespace fs = std::filesystem;

enum class Read { Missing, Ok, Failed };

// Reads and checks one settings file; on failure `problem` says what is wrong.
Read readValues(const fs::path& file, std::map<std::string, int>& values, std::string& text, std::string& problem) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, because looking up a missing file may set ec as well, and a first start
    // would then count as a failure. status follows links, so a link to nothing also ends up here.
    if (status.type() == fs::file_type::not_found) return Read::Missing;
    if (ec) {
        problem = "cannot be examined: " + ec.message();
        return Read::Failed;
    }
    if (fs::is_directory(status)) {
        problem = "is a folder, not a file";
        return Read::Failed;
    }
    if (!fs::is_regular_file(status)) {
        problem = "is not a regular file";
        return Read::Failed;
    }
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        problem = "cannot be examined: " + ec.message();
        return Read::Failed;
    }
    // Checked before reading, so a huge file is not pulled into memory. 65536 bytes still pass,
    // 65537 do not.
    if (size > Settings::kSizeLimit) {
        problem = "is " + std::to_string(size) + " bytes, far more than settings hold";
        return Read::Failed;
    }
    if (!readWholeFile(file, text)) {
        problem = "cannot be read";
        return Read::Failed;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problem = "is damaged";
        return Read::Failed;
    }
    // Filled apart from the caller's map, so a bad entry halfway through leaves nothing behind.
    // The constructor relies on this when it reads the copy into the same values_ after the main
    // file failed.
    std::map<std::string, int> read;
    for (auto& [k, v] : j.items()) {
        // One bad value rejects the whole file: 1.5, true and "3" are not integers, and 3000000000
        // is above INT_MAX.
        if (!v.is_number_integer() || v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX) {
            problem = "has a bad value for '" + k + "'";
            return Read::Failed;
        }
        read[k] = v.get<int>();
    }
    values = std::move(read);
    return Read::Ok;
}

std::string keptAs(const fs::path& aside) {
    return aside.empty() ? std::string() : " (kept as " + aside.filename().string() + ")";
}

} // namespace

fs::path Settings::backupFile(const fs::path& file) {
    // Appended, not swapped for the extension: settings.json gives settings.json.bak.
    fs::path b = file;
    b += ".bak";
    return b;
}

Settings::Settings(fs::path file) : file_(std::move(file)) {
    std::string text;
    std::string problem;
    const Read r = readValues(file_, values_, text, problem);
    if (r == Read::Missing) {
        recoverMissing();
        return;
    }
    if (r == Read::Ok) {
        refreshBackup(text);
        return;
    }
    const fs::path aside = moveAside(file_);
    const fs::path backup = backupFile(file_);
    std::string backupText;
    std::string backupProblem;
    const Read rb = readValues(backup, values_, backupText, backupProblem);
    std::string line = "settings file " + file_.string() + " " + problem + keptAs(aside);
    if (rb == Read::Ok) {
        // Set before save, so refreshBackup can compare with the text just read and leaves the
        // copy alone if the rewritten file is identical.
        backupText_ = backupText;
        // Only over a file that was put aside: a rewrite must not destroy it.
        if (!aside.empty()) save();
        notice_ = Notice{kNoticeRestored, line + "; went on from the last good copy"};
        return;
    }
    if (rb == Read::Failed) {
        line += "; its last good copy " + backupProblem + keptAs(moveAside(backup));
    }
    notice_ = Notice{kNoticeReset, line + "; using defaults"};
}

// A file that is gone while its last good copy is still there goes on from the
// copy, as a missing save does: the first change would otherwise write the defaults
// over the copy. Without a copy this is a first start, and nothing is said.
void Settings::recoverMissing() {
    // An empty path means memory only. Without this check the copy's name would be a bare ".bak"
    // in the working directory.
    if (file_.empty()) return;
    std::error_code ec;
    // symlink_status looks at the link itself, which tells a link to nothing from a file that is
    // simply gone.
    const bool dangling = fs::is_symlink(fs::symlink_status(file_, ec));
    const fs::path backup = backupFile(file_);
    std::string backupText;
    std::string backupProblem;
    const Read rb = readValues(backup, values_, backupText, backupProblem);
    if (rb == Read::Missing && !dangling) return;
    const fs::path aside = dangling ? moveAside(file_) : fs::path();
    std::string line =
        "settings file " + file_.string() + (dangling ? " is a link to nothing" : " is missing") + keptAs(aside);
    if (rb == Read::Ok) {
        backupText_ = backupText;
        // A link that could not be put aside is left for the next start to try again.
        if (!dangling || !aside.empty()) save();
        notice_ = Notice{kNoticeMissingRestored, line + "; went on from the last good copy"};
        return;
    }
    if (rb == Read::Failed) {
        line += "; its last good copy " + backupProblem + keptAs(moveAside(backup));
    }
    notice_ = Notice{kNoticeReset, line + "; using defaults"};
}

Settings Settings::readOnly(const fs::path& file) {
    // file_ stays empty in s, so even a later setInt changes only memory: save returns before it
    // writes.
    Settings s;
    std::string text;
    std::string problem;
    const Read r = readValues(file, s.values_, text, problem);
    if (r == Read::Ok) return s;
    std::string backupText;
    std::string backupProblem;
    const Read rb = readValues(backupFile(file), s.values_, backupText, backupProblem);
    // A missing main file gives no notice unless the copy is damaged: either the copy's values
    // were just read, or neither file exists and the defaults apply.
    if (r == Read::Missing && rb != Read::Failed) return s;
    std::string line = "settings file " + file.string() + (r == Read::Missing ? " is missing" : " " + problem);
    if (rb == Read::Ok) {
        s.notice_ = Notice{kNoticeRestored, line + "; read from the last good copy, nothing changed"};
    } else {
        if (rb == Read::Failed) line += "; its last good copy " + backupProblem;
        s.notice_ = Notice{kNoticeReset, line + "; using defaults, nothing changed"};
    }
    return s;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    save();
}

void Settings::deleteKey(const std::string& key) {
    if (values_.erase(key)) save();
}

void Settings::deleteAll() {
    values_.clear();
    save();
}

bool Settings::save() {
    if (file_.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    const std::string text = j.dump(2) + "\n";
    std::string error;
    // On failure the new value stays in values_ and the copy keeps its older contents; the next
    // change tries the write again.
    if (!writeFileAtomically(file_, text, &error)) {
        notice_ = Notice{kNoticeWriteFailed, "settings not saved: " + error};
        return false;
    }
    refreshBackup(text);
    return true;
}

void Settings::refreshBackup(const std::string& text) {
    const fs::path backup = backupFile(file_);
    // Empty means the copy's contents are not known, so they are read from disk. The result is
    // ignored on purpose: a damaged copy's text only has to differ from the good text to be
    // replaced.
    if (backupText_.empty()) {
        std::map<std::string, int> ignored;
        std::string problem;
        readValues(backup, ignored, backupText_, problem);
    }
    if (backupText_ == text) return;
    // The main file is good; a stale copy is no loss yet.
    if (writeFileAtomically(backup, text)) backupText_ = text;
    else backupText_.clear();
}

std::optional<Settings::Notice> Settings::takeNotice() {
    auto n = std::move(notice_);
    // Moving from an optional leaves it engaged, so without the reset the next call would return a
    // hollow notice.
    notice_.reset();
    return n;
}

} // namespace engine
