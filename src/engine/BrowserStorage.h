#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The browser's lasting storage as the file writer sees it: after a file is in
// place, its change is journalled at once (see BrowserStorageJournal) and the data
// folder is copied to IndexedDB soon after. Natively it only counts, so the writer
// needs nothing else of the engine.
class BrowserStorage {
public:
    // A journalled change could not be trusted and was ignored.
    static constexpr const char* kNoticeJournalDamaged = "storage.journalDamaged";
    struct Notice {
        std::string key;  // kNoticeJournalDamaged, for the UI's own text table
        std::string text; // an English line for logs
    };

    // Called after every atomic write or move, so a reload or a closed tab keeps it.
    static void persist();
    // How many copies were asked for so far (natively too, where they do nothing).
    static long requests();
    // Before anything reads the data folder: in a page, lays the journal the last
    // visit left over it, then journals the folder's changes from here on.
    // Natively the files are already lasting, and nothing happens.
    static void open(const std::filesystem::path& folder);
    // The journal's part of open(): lays (key, text) entries over the folder, keeps
    // a notice when some could not be trusted, and returns those entries' keys.
    static std::vector<std::string> reconcile(const std::filesystem::path& folder,
                                              const std::vector<std::pair<std::string, std::string>>& texts);
    // The notice, once.
    static std::optional<Notice> takeNotice();
};

} // namespace engine
