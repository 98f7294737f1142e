#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The page's synchronous copy of the data folder. The browser's lasting storage
// (IndexedDB) is only reached a few hundred milliseconds after a write, too late
// for a tab closed right after a save; so every change to a file of the folder is
// also written at once, as one small text per file, to storage the page writes
// synchronously (localStorage). The next start lays those texts over what came
// back from IndexedDB: the newer of the two wins, and a damaged text is ignored.
class BrowserStorageJournal {
public:
    // Files above this are left to the slower copy: the journal's room is small.
    static constexpr size_t kLargestFile = 256 * 1024;

    struct Entry {
        std::string name;     // the file's name in the data folder (no folders)
        bool removed = false; // the file is gone; `bytes` is empty then
        std::string bytes;
        int64_t mtimeMs = 0; // the file's modification time when it was journalled
    };

    // One entry as the text kept for it, checked by a checksum of its fields.
    static std::string encode(const Entry& entry);
    // Nothing when the text is not one encode() made (cut, altered, another format).
    static std::optional<Entry> decode(const std::string& text);
    // The storage key of a file's entry.
    static std::string keyOf(const std::string& name);

    // The files of `folder` as they are now become the known state, with no entries.
    void watch(const std::filesystem::path& folder);
    // The entries that bring the known state to the folder's present one: files
    // written or changed, and files gone.
    std::vector<Entry> changes();

    struct Outcome {
        std::vector<std::string> applied; // names whose journalled state was laid over the folder
        std::vector<std::string> damaged; // keys whose text could not be trusted
    };
    // Lays the journal's texts (key, text) over `folder`. An entry wins unless the
    // folder's file was modified after it; a damaged text changes nothing.
    static Outcome reconcile(const std::filesystem::path& folder,
                             const std::vector<std::pair<std::string, std::string>>& texts);

    // Whether a name in the folder is journalled: plain files only, never a write's
    // temporary file or the folder's lock.
    static bool journalled(const std::string& name);
    // A file's modification time in milliseconds, or nothing when it is missing.
    static std::optional<int64_t> mtimeMs(const std::filesystem::path& file);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> known_; // name -> bytes as last journalled
};

} // namespace engine
