/*
 * Carries saved files across page reloads by way of a journal kept by the page. open() collects
 * the entries the page laid out, reconciles them with the data folder, has the damaged ones
 * dropped and then starts watching the folder. After that each persist() hands the page the
 * changes found and asks it to store its copy. Natively only the request count moves.
 */
#include "engine/BrowserStorage.h"
#include "engine/AtomicFile.h"
#include "engine/BrowserStorageJournal.h"
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
long g_requests = 0;
std::optional<BrowserStorage::Notice> g_notice;
#ifdef __EMSCRIPTEN__
BrowserStorageJournal g_journal;
#endif
} // namespace

long BrowserStorage::requests() { return g_requests; }

void BrowserStorage::persist() {
    ++g_requests;
#ifdef __EMSCRIPTEN__
    // Synchronously, before the frame that saved shows anything: the tab may close
    // at any moment after it.
    for (const auto& e : g_journal.changes()) {
        const std::string key = BrowserStorageJournal::keyOf(e.name);
        const std::string text = BrowserStorageJournal::encode(e);
        EM_ASM(
            {
                if (Module.labirintoJournal) Module.labirintoJournal(UTF8ToString($0), UTF8ToString($1));
            },
            key.c_str(), text.c_str());
    }
    // Asked for after the loop, so the page already has the journal entries when it starts the
    // copy.
    EM_ASM({
        if (Module.labirintoPersist) Module.labirintoPersist();
    });
#endif
}

std::vector<std::string> BrowserStorage::reconcile(const std::filesystem::path& folder,
                                                   const std::vector<std::pair<std::string, std::string>>& texts) {
    const auto outcome = BrowserStorageJournal::reconcile(folder, texts);
    if (!outcome.damaged.empty()) {
        std::string names;
        // Joins the keys with commas: a and b give "a, b".
        for (const auto& k : outcome.damaged) names += (names.empty() ? "" : ", ") + k;
        g_notice = Notice{kNoticeJournalDamaged,
                          "journal entries " + names + " were damaged and ignored; went on from the stored copy"};
    }
    return outcome.damaged;
}

void BrowserStorage::open(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    // The page laid the journal out as files, one entry each: its key, a line
    // break, its text.
    std::vector<std::pair<std::string, std::string>> texts;
    // With the variable unset or empty there are no texts, and reconcile() still runs on the
    // folder.
    if (const char* dir = std::getenv("LABIRINTO_JOURNAL"); dir && *dir) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string all;
            if (!readWholeFile(it->path(), all)) continue;
            // Only the first line break divides, so a text may contain more of them: "k\nab\nc"
            // gives key k and text "ab\nc".
            const size_t nl = all.find('\n');
            if (nl == std::string::npos) texts.emplace_back(all, std::string());
            else texts.emplace_back(all.substr(0, nl), all.substr(nl + 1));
        }
    }
    for (const auto& key : reconcile(folder, texts))
        EM_ASM(
            {
                if (Module.labirintoJournalDrop) Module.labirintoJournalDrop(UTF8ToString($0));
            },
            key.c_str());
    g_journal.watch(folder);
#else
    (void)folder;
#endif
}

std::optional<BrowserStorage::Notice> BrowserStorage::takeNotice() {
    auto n = std::move(g_notice);
    // A moved-from optional still counts as holding a value; without the reset the next call would
    // return a second, hollow notice.
    g_notice.reset();
    return n;
}

} // namespace engine
