/*
 * Checks what reaches the disk: integer settings with their backup copy and notices, whole-file
 * replacement, and content records read from a root folder with an overlay on top. The tests work
 * in temporary folders, put files there in a chosen state, and open the class under test on them.
 * Opening a second Settings on the same path stands for a restart, so values seen there were
 * written out and not merely held in memory. Notices are taken once and then gone, which is why
 * the order of takeNotice calls matters.
 */
#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Settings.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Owns a folder for the length of a test. Declare it before the objects that use its path, so that
// it is destroyed after them.
struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        // Two random draws make up the name, so test processes running side by side are very
        // unlikely to share a folder.
        path = fs::temp_directory_path() / ("labirinto-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw when removal fails, which matters in a destructor.
        fs::remove_all(path, ec);
    }
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // Binary mode writes the bytes exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the next line opens it.
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

TEST(Settings, DefaultsThenValuesSurviveARestart) {
    TempDir d;
    {
        Settings s(d.path / "settings.json");
        EXPECT_EQ(s.getInt("Idioma", -1), -1);
        s.setInt("Idioma", 2);
        // A stored 0 must stay distinct from a missing key: it is read back below with default 1
        // and has to give 0.
        s.setInt("Volume", 0);
    }
    Settings again(d.path / "settings.json");
    EXPECT_EQ(again.getInt("Idioma", -1), 2);
    EXPECT_EQ(again.getInt("Volume", 1), 0);
    EXPECT_FALSE(again.takeNotice());
    again.deleteAll();
    // A fresh object reads the default, so deleteAll has to reach the disk as well as the values
    // in memory.
    EXPECT_EQ(Settings(d.path / "settings.json").getInt("Idioma", 7), 7);
    // Writing passes through temporary names; none of them may remain in the folder afterwards.
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_FALSE(isTemporaryName(e.path().filename().string())) << e.path();
}

TEST(Settings, DamagedFileFallsBackToDefaultsAndIsKeptAside) {
    // Cut-off text, valid JSON that is not an object, a value of the wrong type and a number too
    // large for a 32-bit int all count as damage. One bad value condemns the whole file; it is not
    // skipped key by key.
    const char* damaged[] = {
        "", "{\"Idioma\": ", "[1,2]", "{\"Idioma\": \"pt\"}", "{\"Idioma\": 99999999999}", "\x01\x02garbage"};
    for (const char* text : damaged) {
        TempDir d;
        write(d.path / "settings.json", text);
        // There is no backup beside the file in these cases, so the only fallback is the caller's
        // default.
        Settings s(d.path / "settings.json");
        EXPECT_EQ(s.getInt("Idioma", -1), -1) << text;
        auto notice = s.takeNotice();
        ASSERT_TRUE(notice) << text;
        EXPECT_NE(notice->text.find("settings.json"), std::string::npos);
        EXPECT_FALSE(s.takeNotice()) << "told once";
        EXPECT_TRUE(fs::exists(d.path / "settings.json.damaged-1")) << "the damaged file is never deleted";
        // After the damaged file has been moved aside the path must be usable again for an
        // ordinary save.
        s.setInt("Idioma", 1);
        EXPECT_EQ(Settings(d.path / "settings.json").getInt("Idioma", -1), 1);
    }
}

// A damaged file goes on from the last good copy, kept beside it as the saves keep theirs.
TEST(Settings, DamagedFileGoesOnFromTheLastGoodCopy) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    {
        Settings s(f);
        s.setInt("Idioma", 2);
        s.setInt("Volume", 0);
    }
    std::string copy;
    ASSERT_TRUE(readWholeFile(Settings::backupFile(f), copy)) << "every write refreshes the copy";
    // Only the main file is damaged; the backup still holds both values from the last write.
    write(f, "{\"Idioma\": ");
    Settings s(f);
    EXPECT_EQ(s.getInt("Idioma", -1), 2);
    EXPECT_EQ(s.getInt("Volume", 1), 0);
    auto notice = s.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key, Settings::kNoticeRestored);
    EXPECT_NE(notice->text.find(f.string()), std::string::npos) << notice->text;
    EXPECT_TRUE(fs::exists(d.path / "settings.json.damaged-1"));
    EXPECT_EQ(Settings(f).getInt("Idioma", -1), 2) << "the good values are written back";

    // No good copy either: the defaults, and the damaged copy is kept aside too.
    write(f, "[1]");
    // With both files unreadable the notice changes from restored to reset, and the backup gets
    // its own numbered name instead of being overwritten.
    write(Settings::backupFile(f), "garbage");
    Settings reset(f);
    EXPECT_EQ(reset.getInt("Idioma", -1), -1);
    notice = reset.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key, Settings::kNoticeReset);
    EXPECT_TRUE(fs::exists(d.path / "settings.json.bak.damaged-1"));
}

// A settings file that is gone while its last good copy is there goes on from the
// copy, as a missing save does, says so once, and writes the values back: the next
// change must not put the defaults over the copy.
TEST(Settings, AMissingFileGoesOnFromItsGoodCopy) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*lose)(const fs::path& f);
    } kinds[] = {
        {"deleted", [](const fs::path& f) { fs::remove(f); }},
        {"dangling link",
         [](const fs::path& f) {
             fs::remove(f);
             // The link points to a name that does not exist, so following it finds no file
             // although an entry sits at the path. The append works on a copy of the path, leaving
             // f itself unchanged.
             fs::create_symlink(fs::path(f) += ".gone", f);
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        TempDir d;
        const fs::path f = d.path / "settings.json";
        {
            Settings s(f);
            s.setInt("Idioma", 2);
            s.setInt("Volume", 0);
            s.setInt("PassouTutorial", 1);
        }
        k.lose(f);
        {
            Settings s(f);
            EXPECT_EQ(s.getInt("Idioma", -1), 2);
            EXPECT_EQ(s.getInt("Volume", 1), 0);
            EXPECT_EQ(s.getInt("PassouTutorial", 0), 1);
            auto notice = s.takeNotice();
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->key, Settings::kNoticeMissingRestored);
            EXPECT_NE(notice->text.find(f.string()), std::string::npos) << notice->text;
            EXPECT_FALSE(s.takeNotice()) << "told once";
            // Writing back has to replace the link itself with a regular file.
            EXPECT_FALSE(fs::is_symlink(f));
            // A change right after the restore: if the restored values were not carried along,
            // this write would leave Tutorial2 alone in the file and in the copy.
            s.setInt("Tutorial2", 1);
        }
        Settings again(f);
        EXPECT_FALSE(again.takeNotice());
        // Comparing the whole map also catches extra keys, which separate getInt calls would miss.
        EXPECT_EQ(again.values(),
                  (std::map<std::string, int>{{"Idioma", 2}, {"PassouTutorial", 1}, {"Tutorial2", 1}, {"Volume", 0}}));
        std::string copy;
        ASSERT_TRUE(readWholeFile(Settings::backupFile(f), copy));
        EXPECT_EQ(nlohmann::json::parse(copy)["Tutorial2"], 1);
    }
}

// No file and no copy is a first start: the defaults, and nothing to tell. A missing
// file beside a damaged copy gets the defaults too, is told, and the copy is kept aside.
TEST(Settings, AMissingFileWithoutAGoodCopy) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    {
        Settings first(f);
        EXPECT_FALSE(first.takeNotice());
        EXPECT_FALSE(fs::exists(f)) << "nothing is written before a change";
    }
    // The main file was never written, so the damaged copy alone separates this case from a first
    // start, and it is enough to produce a notice.
    write(Settings::backupFile(f), "{\"Idioma\": ");
    Settings s(f);
    EXPECT_EQ(s.getInt("Idioma", -1), -1);
    auto notice = s.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key, Settings::kNoticeReset);
    EXPECT_TRUE(fs::exists(d.path / "settings.json.bak.damaged-1"));
}

TEST(Settings, AGoodReadRefreshesTheLastGoodCopy) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    write(f, "{\"Idioma\": 1}");
    // The copy differs from the main file on purpose: it must read 1 afterwards although no setter
    // is called, so opening alone has refreshed it.
    write(Settings::backupFile(f), "{\"Idioma\": 0}");
    Settings s(f);
    EXPECT_FALSE(s.takeNotice());
    std::string copy;
    ASSERT_TRUE(readWholeFile(Settings::backupFile(f), copy));
    EXPECT_EQ(nlohmann::json::parse(copy), nlohmann::json::parse("{\"Idioma\": 1}"));
}

// Past the limit a file is not read at all; a folder is named in the notice.
TEST(Settings, AHugeFileOrAFolderIsSetAsideNamingThePath) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    {
        // Braces around spaces are a valid empty object, so the size, one byte over the limit, is
        // the only ground for refusing it.
        std::string big(Settings::kSizeLimit + 1, ' ');
        big.front() = '{';
        big.back() = '}';
        write(f, big);
    }
    Settings huge(f);
    auto notice = huge.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key, Settings::kNoticeReset);
    EXPECT_NE(notice->text.find(std::to_string(Settings::kSizeLimit + 1) + " bytes"), std::string::npos)
        << notice->text;
    EXPECT_TRUE(fs::exists(d.path / "settings.json.damaged-1"));

    // The path is free again because the oversized file was renamed, so a folder can take its
    // place.
    fs::create_directory(f);
    Settings folder(f);
    notice = folder.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->text.find(f.string()), std::string::npos) << notice->text;
    EXPECT_NE(notice->text.find("folder"), std::string::npos) << notice->text;
    // The number goes up to 2 because damaged-1 is already taken, and the folder is moved as it
    // is, not removed.
    EXPECT_TRUE(fs::is_directory(d.path / "settings.json.damaged-2"));
    folder.setInt("Idioma", 1);
    EXPECT_EQ(Settings(f).getInt("Idioma", -1), 1);
}

TEST(AtomicFile, ReplacesWholeFileAndFailsCleanly) {
    TempDir d;
    auto f = d.path / "save.bin";
    ASSERT_TRUE(writeFileAtomically(f, "first"));
    ASSERT_TRUE(writeFileAtomically(f, "second"));
    std::string back;
    ASSERT_TRUE(readWholeFile(f, back));
    EXPECT_EQ(back, "second");
    std::string error;
    // A missing parent folder is not created: the call returns false and fills in the error text
    // instead of throwing.
    EXPECT_FALSE(writeFileAtomically(d.path / "no-such-folder" / "x", "y", &error));
    EXPECT_FALSE(error.empty());
}

TEST(AssetStore, ReadsRecordsOverlayWinsAndUnsafePathsAreRefused) {
    TempDir root, overlay;
    write(root.path / "Estagios/Estagio 1.json", R"({"tamanhoX": 11})");
    write(root.path / "Estagios/Estagio 2.json", R"({"tamanhoX": 13})");
    // The same record as in the root with another value, so 7 shows that the overlay was read and
    // 13 that the root still serves what the overlay lacks.
    write(overlay.path / "Estagios/Estagio 1.json", R"({"tamanhoX": 7})");
    write(root.path / "Estagios/Broken.json", R"({"tamanhoX": )");
    // A real file, so "Estagios/../secret" would find something if it were resolved; the refusal
    // has to come from the form of the path.
    write(root.path / "secret.json", R"({"x": 1})");

    AssetStore store(root.path, overlay.path);
    EXPECT_EQ(store.json("Estagios/Estagio 1")["tamanhoX"], 7);
    EXPECT_EQ(store.json("Estagios/Estagio 2")["tamanhoX"], 13);
    // Entries from both folders are merged without repeating Estagio 1, sorted, and given without
    // their extension. Broken is listed too, so listing does not depend on a record being
    // readable.
    EXPECT_EQ(store.list("Estagios"),
              (std::vector<std::string>{"Estagios/Broken", "Estagios/Estagio 1", "Estagios/Estagio 2"}));

    // Requires a ContentError whose text contains the given mention. Any other exception type
    // leaves the helper and fails the test.
    auto failsNaming = [&](const std::string& path, const std::string& mention) {
        try {
            store.json(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    };
    failsNaming("Estagios/Estagio 9", "Estagio 9.json");
    failsNaming("Estagios/Broken", "Broken.json");
    // All of these must fail with the message about the path itself, not with one about a file
    // that was not found.
    for (std::string unsafe : {"../secret", "Estagios/../secret", "/etc/passwd", "", "Estagios//Estagio 1", "a\\b"})
        failsNaming(unsafe, "resource path");
}
