/*
 * Checks a journal that records a data folder's changes as texts, so that a later start can put
 * them back over an older stored copy. Changes are measured against what watch saw, encoded as one
 * text per file under a key made from its name, and later decoded and reconciled with a folder by
 * modification time. The tests take these stages one by one, then run the whole path through
 * BrowserStorage, whose pending notice is shared between calls and is handed out once.
 */
#include "engine/BrowserStorageJournal.h"
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/BrowserStorage.h"
#include "engine/DataFolderLock.h"
#include "support/TempDir.h"
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::BrowserStorageJournal;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Holds 259 bytes: each byte value once, then two zeros and 0xff. The length 3 is needed because a
// plain literal would end at its first zero and add nothing.
std::string allBytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += char(i);
    return s + std::string("\0\0\xff", 3);
}

// Keyed by file name, so two folders compare equal whatever order the system lists them in.
// Entries that are not regular files, or cannot be read, are left out, and times are not compared.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string bytes;
        if (e.is_regular_file() && engine::readWholeFile(e.path(), bytes)) m[e.path().filename().string()] = bytes;
    }
    return m;
}

// Splits milliseconds into seconds and nanoseconds: 1500 becomes 1 s and 500000000 ns. The time
// must not be negative, since the remainder would then be an invalid nanosecond count. A failed
// ASSERT here leaves only this helper, and the calling test goes on.
void setMtimeMs(const fs::path& file, int64_t ms) {
    struct timespec t[2];
    t[0].tv_sec = t[1].tv_sec = ms / 1000;
    t[0].tv_nsec = t[1].tv_nsec = (ms % 1000) * 1000000;
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), t, 0), 0);
}

// Gives the entries the form reconcile takes: a storage key paired with the encoded text.
Texts textsOf(const std::vector<BrowserStorageJournal::Entry>& entries) {
    Texts t;
    for (const auto& e : entries)
        t.emplace_back(BrowserStorageJournal::keyOf(e.name), BrowserStorageJournal::encode(e));
    return t;
}

TEST(BrowserStorageJournal, EveryByteOfAFileAndARemovalComeBackAsWritten) {
    // Lengths 0, 1, 2 and 259 cover the empty file, very short ones and the full range of byte
    // values. The time ends in 123 ms, so rounding to whole seconds would show.
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), allBytes()}) {
        const BrowserStorageJournal::Entry e{"gamesave.vrk", false, bytes, 1'767'000'000'123};
        const auto back = BrowserStorageJournal::decode(BrowserStorageJournal::encode(e));
        ASSERT_TRUE(back) << bytes.size();
        EXPECT_EQ(back->bytes, bytes);
        EXPECT_EQ(back->mtimeMs, e.mtimeMs);
        EXPECT_FALSE(back->removed);
    }
    // A removal carries no bytes, so its mark and its name are what must survive.
    const auto gone = BrowserStorageJournal::decode(BrowserStorageJournal::encode({"logDeath.vrk", true, {}, 5}));
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->removed);
    EXPECT_EQ(gone->name, "logDeath.vrk");
}

// A text cut short, altered in any field, or not the journal's at all is never
// taken for a file.
TEST(BrowserStorageJournal, ADamagedTextIsRefused) {
    const std::string good = BrowserStorageJournal::encode({"settings.json", false, "{\"Idioma\": 2}\n", 1000});
    // Changes the first match in a copy of the good text. A pattern that is not found fails the
    // test, because an unchanged text would otherwise make the case meaningless.
    auto swap = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Most cases damage the good text, but the last three come straight from encode, so their sums
    // match their content and the name alone must get them refused. Decoding the untouched text at
    // the end shows that the refusals come from the alterations.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not JSON", "labirinto"},
        {"an array", "[1,2]"},
        {"a byte of the data altered", swap("eyJJ", "eyJK")},
        {"the time altered", swap("\"t\":1000", "\"t\":1001")},
        {"the name altered", swap("settings.json", "settings.jsom")},
        {"the removal mark altered", swap("\"removed\":false", "\"removed\":true")},
        {"another format", swap("\"v\":1", "\"v\":2")},
        {"the sum missing", swap("\"sum\"", "\"sun\"")},
        {"a name with a folder", BrowserStorageJournal::encode({"../settings.json", false, "x", 1})},
        {"the lock's name", BrowserStorageJournal::encode({engine::DataFolderLock::kFileName, false, "x", 1})},
        {"a write's temporary file",
         BrowserStorageJournal::encode({"gamesave.vrk.labirinto-tmp-abcd1234", false, "x", 1})},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(BrowserStorageJournal::decode(text)) << what;
    EXPECT_TRUE(BrowserStorageJournal::decode(good));
}

// What the folder changed since it was watched: written and rewritten files with
// their bytes, files moved aside and removed; never the lock, a temporary file, a
// rewrite with the same bytes, or a file too big for the journal.
TEST(BrowserStorageJournal, ChangesAreTheFilesWrittenMovedAndRemoved) {
    testsupport::TempDir d;
    d.write("settings.json", "{}\n");
    d.write("logDeath.vrk", "old log");
    d.write(engine::DataFolderLock::kFileName, "");
    BrowserStorageJournal j;
    // Sets the starting point: the three files already there are not changes, as the empty result
    // below shows.
    j.watch(d.path);
    EXPECT_TRUE(j.changes().empty());

    ASSERT_TRUE(engine::writeFileAtomically(d.path / "gamesave.vrk", allBytes()));
    ASSERT_TRUE(engine::writeFileAtomically(d.path / "settings.json", "{}\n")); // the same bytes again
    d.write("gamesave.vrk.labirinto-tmp-abcd1234", "half");
    // One byte over the limit, the smallest size that must be left out.
    d.write("huge", std::string(BrowserStorageJournal::kLargestFile + 1, 'x'));
    // Moving a file aside counts as two changes, a removal under the old name and a written file
    // under the new one. With the save that makes the three entries expected.
    const fs::path aside = engine::moveAside(d.path / "logDeath.vrk");
    ASSERT_FALSE(aside.empty());
    std::map<std::string, BrowserStorageJournal::Entry> seen;
    // Collected by name because the test does not depend on the order in which changes are listed.
    for (auto& e : j.changes()) seen[e.name] = e;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen["gamesave.vrk"].bytes, allBytes());
    EXPECT_FALSE(seen["gamesave.vrk"].removed);
    EXPECT_EQ(seen["gamesave.vrk"].mtimeMs, BrowserStorageJournal::mtimeMs(d.path / "gamesave.vrk"));
    EXPECT_TRUE(seen["logDeath.vrk"].removed);
    EXPECT_EQ(seen[aside.filename().string()].bytes, "old log");
    EXPECT_TRUE(j.changes().empty()) << "each change is told once";
}

// Which copy a start goes on from, file by file: the journal's entry unless the
// folder's file (back from IndexedDB) was modified after it.
TEST(BrowserStorageJournal, TheNewerOfJournalAndStoredCopyWins) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: no such file came back
        int64_t storedAgeMs; // how much older the stored file is than the entry (negative: newer)
        bool removed;
        const char* expected; // nullptr: no file after
        bool applied;
    };
    // An age of 0 gives both sides the same time, and the journal wins that tie. In the last case
    // no file is there to remove, so the result is right yet nothing counts as applied.
    const Case cases[] = {
        {"a file never copied", nullptr, 0, false, "journal", true},
        {"an older copy", "stored", 2000, false, "journal", true},
        {"a copy of the same second", "stored", 0, false, "journal", true},
        {"a newer copy", "stored", -2000, false, "stored", false},
        {"a removal after the copy", "stored", 2000, true, nullptr, true},
        {"a removal before a newer copy", "stored", -2000, true, "stored", false},
        {"a removal of what never came back", nullptr, 0, true, nullptr, false},
    };
    const int64_t t = 1'767'000'000'000;
    for (const Case& c : cases) {
        testsupport::TempDir d;
        if (c.stored) {
            d.write("gamesave.vrk", c.stored);
            // The time is set after writing, since writing would stamp the file with the present.
            // An age of 2000 puts it two seconds before the entry, and -2000 two seconds after.
            setMtimeMs(d.path / "gamesave.vrk", t - c.storedAgeMs);
        }
        const auto outcome = BrowserStorageJournal::reconcile(
            d.path, textsOf({{"gamesave.vrk", c.removed, c.removed ? "" : "journal", t}}));
        std::string now;
        const bool exists = engine::readWholeFile(d.path / "gamesave.vrk", now);
        EXPECT_EQ(exists, c.expected != nullptr) << c.what;
        if (c.expected) {
            EXPECT_EQ(now, c.expected) << c.what;
        }
        EXPECT_EQ(outcome.applied.size(), c.applied ? 1u : 0u) << c.what;
        EXPECT_TRUE(outcome.damaged.empty()) << c.what;
    }
}

// The page closed right after its writes, before any copy reached IndexedDB: the
// next start gets the folder back from the journal, byte for byte, and a damaged
// entry leaves the stored copy alone and is told.
TEST(BrowserStorageJournal, AClosedPageComesBackWithEveryChange) {
    testsupport::TempDir live, stored;
    // Both folders start with the same bytes, and the stored one is filled before the live one
    // changes, so its files are no newer than the journal's entries.
    for (auto* d : {&live, &stored}) {
        d->write("settings.json", "{\n  \"Idioma\": 0\n}\n");
        d->write("logDeath.vrk", "deaths");
        d->write("gamesave.vrk", "coins: 10");
    }
    BrowserStorageJournal j;
    j.watch(live.path);
    Texts journal;
    // Keeps one text per key, with a later change replacing the earlier one as in a key-value
    // store. Since changes tells each change once, its result has to be merged here or it is lost.
    auto note = [&] {
        for (auto& t : textsOf(j.changes())) {
            bool replaced = false;
            for (auto& [k, v] : journal)
                if (k == t.first) {
                    v = t.second;
                    replaced = true;
                }
            if (!replaced) journal.push_back(t);
        }
    };
    ASSERT_TRUE(engine::writeFileAtomically(live.path / "settings.json", "{\n  \"Idioma\": 1\n}\n"));
    note();
    // The length 11 counts the nine visible characters, the zero and the final byte; without it
    // the text would stop at the zero.
    ASSERT_TRUE(engine::writeFileAtomically(live.path / "gamesave.vrk", std::string("coins: 11\0\x01", 11)));
    note();
    fs::remove(live.path / "logDeath.vrk"); // "erase data"
    note();
    ASSERT_EQ(journal.size(), 3u);

    // The returned list is of refused entries, so empty means the whole journal was accepted. The
    // comparison after it covers the rewritten files and the removed log alike.
    EXPECT_TRUE(engine::BrowserStorage::reconcile(stored.path, journal).empty());
    EXPECT_EQ(contents(stored.path), contents(live.path));
    EXPECT_FALSE(engine::BrowserStorage::takeNotice());

    // Damaged: the settings' entry altered, the save's cut.
    testsupport::TempDir again;
    again.write("settings.json", "{\n  \"Idioma\": 0\n}\n");
    again.write("gamesave.vrk", "coins: 10");
    Texts damaged = journal;
    // Two kinds of damage: one flipped bit in the middle of the settings' text, and three
    // characters cut from the end of the save's.
    for (auto& [k, v] : damaged) {
        if (k == BrowserStorageJournal::keyOf("settings.json")) v[v.size() / 2] ^= 1;
        if (k == BrowserStorageJournal::keyOf("gamesave.vrk")) v.resize(v.size() - 3);
    }
    damaged.emplace_back("labirinto.diario/", "not an entry");
    const auto refused = engine::BrowserStorage::reconcile(again.path, damaged);
    // The two damaged texts and the foreign one make three. The log's removal is still a good
    // entry and is not counted, though this folder has no such file.
    EXPECT_EQ(refused.size(), 3u);
    const auto kept = contents(again.path);
    EXPECT_EQ(kept.at("settings.json"), "{\n  \"Idioma\": 0\n}\n");
    EXPECT_EQ(kept.at("gamesave.vrk"), "coins: 10");
    // Three refusals produce a single notice, and taking it clears it.
    const auto notice = engine::BrowserStorage::takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key, engine::BrowserStorage::kNoticeJournalDamaged);
    EXPECT_FALSE(engine::BrowserStorage::takeNotice()) << "told once";
}

} // namespace
