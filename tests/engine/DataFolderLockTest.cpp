// One game per data folder, and writes that never share a temporary file.
#include "engine/DataFolderLock.h"
#include "engine/AtomicFile.h"
#include "engine/Settings.h"
#include "support/TempDir.h"
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using testsupport::TempDir;

// Every entry of a folder with its bytes and its modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> listing(const fs::path& folder) {
    // Holds times as well as bytes, so a file rewritten with the same content still makes two
    // listings differ.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string bytes;
        // A folder, or a file that cannot be read, still appears by name and time.
        if (e.is_regular_file()) engine::readWholeFile(e.path(), bytes);
        out[e.path().filename().string()] = {bytes, fs::last_write_time(e.path())};
    }
    return out;
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// next line runs. Existing content is replaced, and the parent folder must already exist.
void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

} // namespace

TEST(DataFolderLock, TheFirstHoldsASecondIsRefusedWithoutTouchingAnythingAndTheNextStartHoldsAgain) {
    TempDir d;
    // Neither level exists yet, so the lock has to create both before the save can be written into
    // them.
    const fs::path folder = d.path / "new" / "folder";
    {
        DataFolderLock first(folder);
        ASSERT_EQ(first.state(), DataFolderLock::State::Held) << first.problem();
        write(folder / "gamesave.vrk", "save");
        const auto before = listing(folder);
        // Both holders are in one process, so the lock must tell them apart within it. POSIX
        // record locks taken with fcntl belong to the process and would let the second one in.
        DataFolderLock second(folder);
        EXPECT_EQ(second.state(), DataFolderLock::State::Taken);
        EXPECT_EQ(second.removeLeftovers(), 0u);
        EXPECT_EQ(listing(folder), before);
    }
    // The first lock was released when its block ended. This one stays held while another folder
    // is locked below.
    DataFolderLock again(folder);
    EXPECT_EQ(again.state(), DataFolderLock::State::Held);
    // Another folder is another game.
    DataFolderLock other(d.path / "other");
    EXPECT_EQ(other.state(), DataFolderLock::State::Held);
}

TEST(DataFolderLock, AGameKilledWhileHoldingItNeverBlocksTheNextStart) {
    TempDir d;
    // The child reports through this pipe once it has tried the lock. Without that wait the parent
    // could try first and find the folder free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held(d.path);
        const char ok = held.state() == DataFolderLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        // The child must neither return into the test runner nor destroy its lock, so it sleeps
        // until SIGKILL ends it with no cleanup of its own.
        for (;;) ::pause();
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_EQ(DataFolderLock(d.path).state(), DataFolderLock::State::Taken);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // By now waitpid has returned, so the child is gone and the system has closed its descriptors.
    // The file remaining on disk does not count as a held lock, which is why the next start
    // succeeds.
    EXPECT_TRUE(fs::exists(d.path / DataFolderLock::kFileName)); // left behind, as a crash leaves it
    EXPECT_EQ(DataFolderLock(d.path).state(), DataFolderLock::State::Held);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAFailureThatSaysSo) {
    TempDir d;
    // A regular file stands where a parent folder would be needed, so creating the folder below it
    // fails.
    write(d.path / "file", "x");
    DataFolderLock lock(d.path / "file" / "below");
    EXPECT_EQ(lock.state(), DataFolderLock::State::Failed);
    EXPECT_NE(lock.problem().find("cannot be created"), std::string::npos) << lock.problem();
}

TEST(DataFolderLock, LeftoversOfKilledWritesGoOnlyTheirsAndOnlyWhileHeld) {
    TempDir d;
    std::vector<fs::path> ours;
    for (const char* target : {"gamesave.vrk", "settings.json", ".write-test"}) {
        fs::path made;
        // Creates the file and returns an open descriptor that the caller must close. Closing
        // leaves the file in place, just as a killed write would.
        const int fd = engine::createTemporaryBeside(d.path / target, made, nullptr);
        ASSERT_GE(fd, 0);
        ::close(fd);
        ours.push_back(made);
    }
    // Names close to ours, and a folder with our pattern, are someone else's.
    const std::vector<std::string> theirs = {"gamesave.vrk.tmp",         "notes.labirinto-tmp-abc",
                                             "x.labirinto-tmp-ABCDEFGH", "x.labirinto-tmp-abcdefghi",
                                             "gamesave.vrk.bak",         "gamesave.vrk.damaged-1"};
    // Near misses: no mark at all, a three-character ending, capitals, and nine characters where
    // eight are expected.
    for (const auto& n : theirs) write(d.path / n, "keep");
    fs::create_directory(d.path / "dir.labirinto-tmp-abcdefgh");
    {
        DataFolderLock holder(d.path);
        ASSERT_EQ(holder.state(), DataFolderLock::State::Held);
        // This second lock is refused while the holder lives, so it must remove nothing, although
        // the leftovers are there to find.
        EXPECT_EQ(DataFolderLock(d.path).removeLeftovers(), 0u); // a refused start cleans nothing
        for (const auto& p : ours) EXPECT_TRUE(fs::exists(p));
        // The count is the three files made above; the folder whose name fits the pattern is not
        // among them.
        EXPECT_EQ(holder.removeLeftovers(), ours.size());
    }
    for (const auto& p : ours) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& n : theirs) EXPECT_TRUE(fs::exists(d.path / n)) << n;
    EXPECT_TRUE(fs::is_directory(d.path / "dir.labirinto-tmp-abcdefgh"));
}

TEST(AtomicFile, WritersOfOneFileSideBySideEachLeaveAWholeFileAndNoTemporary) {
    TempDir d;
    const fs::path f = d.path / "gamesave.vrk";
    // Each writer's bytes are its own letter; a torn file would mix letters or lengths.
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    // Eight threads make 40 writes each, so 320 replacements compete for one name. Failures are
    // added to an atomic counter and checked after the joins.
    for (int w = 0; w < 8; ++w) {
        writers.emplace_back([&, w] {
            // Letter and length both depend on the writer: number 3 writes 4396 times the letter
            // d.
            const std::string bytes(4096 + w * 100, char('a' + w));
            for (int i = 0; i < 40; ++i)
                if (!engine::writeFileAtomically(f, bytes)) ++failures;
        });
    }
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures, 0);
    std::string back;
    ASSERT_TRUE(engine::readWholeFile(f, back));
    ASSERT_FALSE(back.empty());
    // Works back from the first byte to the writer, and so to the exact length expected. Which
    // writer finished last does not matter.
    const int w = back[0] - 'a';
    EXPECT_EQ(back, std::string(4096 + w * 100, back[0]));
    EXPECT_EQ(listing(d.path).size(), 1u);
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    ASSERT_TRUE(engine::writeFileAtomically(f, "old"));
    // The rename fails over a folder of the target's name; what was made beside it must go.
    const fs::path blocked = d.path / "blocked";
    // The folder has something inside it, and a file cannot be renamed over a folder.
    fs::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomically(blocked, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    std::string back;
    ASSERT_TRUE(engine::readWholeFile(f, back));
    EXPECT_EQ(back, "old");
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_FALSE(engine::isTemporaryName(e.path().filename().string())) << e.path();
}

TEST(AtomicFile, TemporaryNamesAreFreshAndRecognised) {
    TempDir d;
    fs::path a, b;
    // Both calls name the same target, and the first file still exists during the second call, so
    // the names have to differ.
    const int fa = engine::createTemporaryBeside(d.path / "x", a, nullptr);
    const int fb = engine::createTemporaryBeside(d.path / "x", b, nullptr);
    ASSERT_GE(fa, 0);
    ASSERT_GE(fb, 0);
    ::close(fa);
    ::close(fb);
    EXPECT_NE(a, b);
    // Being in the target's own folder keeps the later rename within one file system, where it can
    // replace the target in one step.
    EXPECT_EQ(a.parent_path(), d.path);
    EXPECT_TRUE(engine::isTemporaryName(a.filename().string()));
    // The last three fail narrowly: nothing before the mark, seven characters after it, and a dash
    // among the eight.
    for (const char* n :
         {"x", "x.tmp", ".labirinto-tmp-abcdefgh", "x.labirinto-tmp-abcdefg", "x.labirinto-tmp-abcd-fgh"})
        EXPECT_FALSE(engine::isTemporaryName(n)) << n;
}

TEST(Settings, ReadOnlyReadsWhatAStartWouldAndChangesNothing) {
    TempDir d;
    const fs::path f = d.path / "settings.json";
    write(f, R"({"Idioma": 2})");
    // The fallback -1 differs from the stored value, so a missing key cannot pass for a successful
    // read.
    EXPECT_EQ(engine::Settings::readOnly(f).getInt("Idioma", -1), 2);
    // Damaged beside a good copy: the copy is read, and nothing is moved or rewritten.
    write(f, "{ damaged");
    write(engine::Settings::backupFile(f), R"({"Idioma": 0})");
    // Taken after both files are written, so from here on a change of bytes, times or names comes
    // from the settings.
    const auto before = listing(d.path);
    engine::Settings s = engine::Settings::readOnly(f);
    EXPECT_EQ(s.getInt("Idioma", -1), 0);
    const auto notice = s.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->text.find("nothing changed"), std::string::npos) << notice->text;
    s.setInt("Idioma", 1); // kept in memory only
    // Compared after setInt as well, which shows that neither reading the copy nor changing a
    // value reached the disk.
    EXPECT_EQ(listing(d.path), before);
    // Missing, with no copy: a first start, the defaults and no word.
    TempDir empty;
    engine::Settings none = engine::Settings::readOnly(empty.path / "settings.json");
    EXPECT_TRUE(none.values().empty());
    EXPECT_FALSE(none.takeNotice());
    EXPECT_TRUE(fs::is_empty(empty.path));
}
