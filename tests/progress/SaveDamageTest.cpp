// Damaged save files and death logs: the game must not crash, must not lose
// anything, and must tell the player exactly once.
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include <functional>
#include <nlohmann/json.hpp>

#include "progress/SaveTestFolder.h"

namespace {

// The save that SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true) writes in the tests below; the
// two must change together. Its numbers all differ, so swapped numbers cannot go unnoticed.
const SaveFile kGood{3, 2, 7, 5, 4, 1234, 1, true, false, true};

// Only meant for a size up to the length of b; a larger one would append zero bytes instead of
// cutting.
Bytes cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}
// Overwrites bytes and keeps the length, so all later offsets stay valid. A wrong offset throws
// from at() instead of writing outside the vector.
Bytes patched(Bytes b, size_t at, std::initializer_list<uint8_t> with) {
    for (uint8_t v : with) b.at(at++) = v;
    return b;
}
// Replaces the removed bytes by a run that may have another length, so everything behind the spot
// can move. The range must lie inside b, as erase does not check it.
Bytes spliced(Bytes b, size_t at, size_t removed, std::initializer_list<uint8_t> with) {
    b.erase(b.begin() + at, b.begin() + at + removed);
    b.insert(b.begin() + at, with);
    return b;
}
// The same size and seed give the same bytes each time, so a test can call this again to compare.
// With seed 7 the first step gives 7 * 1664525 + 1013904223 = 1025555898, whose top byte is 61,
// the record type the Garbage row expects.
Bytes garbage(size_t size, uint32_t seed) {
    Bytes b(size);
    for (auto& v : b) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<uint8_t>(seed >> 24);
    }
    return b;
}
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Offsets in a save stream: library name length 22, class name 99, member count 107,
// member names 111, member kinds 261, member types 271, values 285, flags 313, message end 316.
struct SaveDamage {
    // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::function<Bytes(const Bytes& good)> make;
    const char* reason; // part of what the notice says was wrong
};

// The byte in a cut-off reason is where the unreadable item starts, not where the file was cut.
// Cut at 300, the values at 285, 289 and 293 are whole, but the one at 297 would need four bytes
// up to 301. With type 9 the first value takes eight bytes, so the six other numbers end at 285 +
// 8 + 24 = 317, and the flags find no byte left.
const SaveDamage kSaveDamage[] = {
    {"Empty", [](const Bytes&) { return Bytes{}; }, "byte 0: the file is empty"},
    {"CutInHeader", [](const Bytes& g) { return cut(g, 9); }, "byte 9: the file ends inside the serialization header"},
    {"CutAfterHeader", [](const Bytes& g) { return cut(g, 17); }, "byte 17: the file ends inside"},
    {"CutInLibraryName", [](const Bytes& g) { return cut(g, 50); },
     "byte 22: the library name of 70 bytes runs past the end"},
    {"CutInMemberNames", [](const Bytes& g) { return cut(g, 150); },
     "byte 149: a member name of 20 bytes runs past the end"},
    {"CutBeforeValues", [](const Bytes& g) { return cut(g, 285); }, "byte 285: the file ends inside the member values"},
    {"CutInValues", [](const Bytes& g) { return cut(g, 300); }, "byte 297: the file ends inside the member values"},
    {"CutBeforeMessageEnd", [](const Bytes& g) { return cut(g, 316); },
     "byte 316: the file ends inside the message end"},
    {"AnotherClass", [](const Bytes&) { return SaveDeath{1, 2, 3, 4, 5, 6, 7, 8}.toBytes(); },
     "class 'SaveDeath', not 'SaveFile'"},
    {"AnotherClassName", [](const Bytes& g) { return patched(g, 99 + 7, {'X'}); }, "class 'SaveFilX', not 'SaveFile'"},
    {"RenamedMember", [](const Bytes& g) { return patched(g, 112, {'N'}); },
     "member 0 of 'SaveFile' is 'NivelVidaMaxima'"},
    {"WrongMemberType", [](const Bytes& g) { return patched(g, 271, {11}); },
     "member 'nivelVidaMaxima' is Single, expected Int32"},
    {"WrongMemberTypeSize", [](const Bytes& g) { return patched(g, 271, {9}); },
     "byte 317: the file ends inside the member values"},
    {"InvalidMemberType", [](const Bytes& g) { return patched(g, 272, {4}); },
     "byte 272: member 'nivelAdrenalinaMaxima' has invalid type 4"},
    {"NonPrimitiveMember", [](const Bytes& g) { return patched(g, 261, {1}); }, "names no library"},
    {"BooleanNeitherZeroNorOne", [](const Bytes& g) { return patched(g, 313, {2}); },
     "byte 313: member 'fragmentoBoss1' holds 2"},
    {"UnknownLibraryId", [](const Bytes& g) { return patched(g, 281, {5}); },
     "byte 281: library id 5 names no library"},
    {"WrongVersion", [](const Bytes& g) { return patched(g, 9, {2}); }, "byte 9: format version 2.0 is not 1.0"},
    {"NoMessageEnd", [](const Bytes& g) { return patched(g, 316, {0}); }, "byte 316: expected the message end"},
    {"HugeNameLength",
     [](const Bytes& g) {
         // Each length byte carries seven bits, lowest first, and its high bit says that another
         // follows. Four times 0xFF gives 28 ones and 0x07 three more: 2^31 - 1 = 2147483647, the
         // largest signed 32-bit length.
         return spliced(g, 22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
     },
     "byte 22: the library name of 2147483647 bytes runs past the end"},
    {"OverlongNameLength",
     [](const Bytes& g) {
         // Here the fifth byte still has its high bit set, asking for a sixth, which no 32-bit
         // length needs.
         return spliced(g, 22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
     },
     "byte 22: the length of the library name runs past five bytes"},
    {"HugeMemberCount",
     [](const Bytes& g) {
         // Low byte first this is 0x7FFFFFFF. The count must be refused before anything is sized
         // by it.
         return patched(g, 107, {0xFF, 0xFF, 0xFF, 0x7F});
     },
     "byte 107: member count 2147483647 does not fit"},
    {"NegativeMemberCount",
     [](const Bytes& g) {
         // Four 0xFF bytes are -1 as a signed number; a comparison made only against an upper
         // limit would let it pass.
         return patched(g, 107, {0xFF, 0xFF, 0xFF, 0xFF});
     },
     "byte 107: member count -1 does not fit"},
    {"TwoStreams", [](const Bytes& g) { return joined(g, g); }, "byte 317: 317 bytes follow the end of the save"},
    {"TrailingByte", [](const Bytes& g) { return joined(g, Bytes{0}); },
     "byte 317: 1 bytes follow the end of the save"},
    {"AnotherLibrary", [](const Bytes& g) { return patched(g, 23, {'B'}); },
     "class 'SaveFile' is from library 'Bssembly-CSharp, Version=0.0.0.0"},
    {"Garbage", [](const Bytes&) { return garbage(317, 7); },
     "byte 0: expected the serialization header, found record type 61"},
    {"TextFile", [](const Bytes&) { return Bytes{'{', '"', 'm', 'o', 'e', 'd', 'a', 's', '"', ':', '9', '}'}; },
     "byte 0: expected the serialization header, found record type 123"},
};

class SaveDamageTest : public SaveFolder, public ::testing::WithParamInterface<SaveDamage> {};

} // namespace

TEST_P(SaveDamageTest, ContinuesFromTheLastGoodSaveAndKeepsTheDamagedFile) {
    // Saving through SaveSystem also leaves the .bak copy, which the load below has to fall back
    // on.
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    const Bytes damaged = GetParam().make(kGood.toBytes());
    writeBytes(savePath(), damaged);

    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    // The damaged bytes are kept unchanged under a new name, while the save path holds a good file
    // again.
    EXPECT_EQ(readBytes(savePath() + ".damaged-1"), damaged);
    EXPECT_EQ(readBytes(savePath()), kGood.toBytes());
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveRestored);
    EXPECT_EQ(notices[0].file, savePath());
    EXPECT_EQ(notices[0].movedTo, savePath() + ".damaged-1");
    EXPECT_NE(notices[0].reason.find(GetParam().reason), std::string::npos) << notices[0].reason;

    // The repair has to be final: a second load finds a good file and adds no notice.
    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}

TEST_P(SaveDamageTest, WithoutAGoodCopyStartsANewSaveAndKeepsTheDamagedFile) {
    const Bytes damaged = GetParam().make(kGood.toBytes());
    // No SaveGame comes first, so there is no .bak and the only way on is a zero save.
    writeBytes(savePath(), damaged);

    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_EQ(readBytes(savePath() + ".damaged-1"), damaged);
    EXPECT_EQ(readBytes(savePath()), SaveFile{}.toBytes());
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveReset);
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveDamageTest, ::testing::ValuesIn(kSaveDamage),
                         [](const auto& caso) { return std::string(caso.param.name); });

using SaveDamageFolderTest = SaveFolder;

TEST_F(SaveDamageFolderTest, ADamagedGoodCopyIsPutAsideToo) {
    writeBytes(savePath(), garbage(100, 1));
    // Two seeds, so the contents show which file was put aside under which name.
    writeBytes(savePath() + ".bak", garbage(100, 2));
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_EQ(readBytes(savePath() + ".damaged-1"), garbage(100, 1));
    EXPECT_EQ(readBytes(savePath() + ".bak.damaged-1"), garbage(100, 2));
    EXPECT_EQ(readBytes(savePath() + ".bak"), SaveFile{}.toBytes());
    // Two damaged files, but one event for the player.
    EXPECT_EQ(SaveSystem::takeNotices().size(), 1u);
}

TEST_F(SaveDamageFolderTest, RepeatedDamageNeverOverwritesAnEarlierDamagedFile) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    // Every round writes other bytes and each load repairs the save, so the next round meets a new
    // damage. Notices are left to pile up and are counted at the end.
    for (uint32_t i = 1; i <= 3; ++i) {
        writeBytes(savePath(), garbage(50, i));
        EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    }
    for (uint32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(readBytes(savePath() + ".damaged-" + std::to_string(i)), garbage(50, i));
    }
    EXPECT_EQ(SaveSystem::takeNotices().size(), 3u);
}

// A repair that does not land (the game dies, or the write fails) must leave a file
// to repair at the save path: a missing save would be started afresh and its good
// copy overwritten.
TEST_F(SaveDamageFolderTest, ARepairThatDoesNotLandLeavesTheDamagedFileInPlace) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    writeBytes(savePath(), garbage(60, 4));
    {
        // Lives to the end of this block only, so the load after it can write again.
        const engine::SimulatedFullDisk full; // every write now fails
        EXPECT_EQ(SaveSystem::LoadSave(), kGood);
        EXPECT_EQ(readBytes(savePath()), garbage(60, 4));
        // The damaged bytes are now under both names: putting them aside may not take the file
        // from the save path before a good one can replace it.
        EXPECT_EQ(readBytes(savePath() + ".damaged-1"), garbage(60, 4));
        EXPECT_EQ(readBytes(savePath() + ".bak"), kGood.toBytes());
        SaveSystem::takeNotices();
    }
    // The second load still finds damage, and this time the repair reaches the disk.
    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    EXPECT_EQ(readBytes(savePath()), kGood.toBytes());
}

TEST_F(SaveDamageFolderTest, AFolderWhereTheSaveShouldBeIsDamageToo) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    std::filesystem::remove(savePath());
    std::filesystem::create_directory(savePath());
    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    EXPECT_TRUE(std::filesystem::is_directory(savePath() + ".damaged-1"));
    EXPECT_EQ(readBytes(savePath()), kGood.toBytes());
    EXPECT_EQ(SaveSystem::takeNotices().size(), 1u);
}

namespace {

// Fields in order: attempt number, vault coins, coins lost, stage, four levels. The attempt
// numbers rise from 0 without a gap, as gerarLog gives them out, and a test below relies on that.
const std::vector<SaveDeath> kDeaths = {
    {0, 40, 12, 3, 1, 0, 2, 0},
    {1, 80, 0, 9, 2, 1, 3, 1},
    {2, 100, 250, 27, 3, 2, 9, 9},
};

struct LogDamage {
    const char* name;
    std::function<Bytes(const Bytes& good)> make; // from the three-record log
    size_t backupRecords;                         // records in the good copy; 0: none
    std::vector<size_t> kept;                     // which of kDeaths the game goes on with
};

// A death record is 292 bytes; in it the library name is at 23, the member count at
// 108, the member types at 247.
constexpr size_t kRecord = 292;

// What is kept is every record still readable in the log, joined with those of the good copy. With
// the second record damaged, the log yields 0 and 2; a copy of two records supplies 1 and gives 0,
// 1, 2, while a copy of one has only 0 and leaves 0 and 2.
const LogDamage kLogDamage[] = {
    {"Empty", [](const Bytes&) { return Bytes{}; }, 0, {}},
    {"EmptyWithGoodCopy", [](const Bytes&) { return Bytes{}; }, 3, {0, 1, 2}},
    {"CutInLastRecord", [](const Bytes& g) { return cut(g, 3 * kRecord - 1); }, 0, {0, 1}},
    {"CutInFirstRecord", [](const Bytes& g) { return cut(g, 100); }, 0, {}},
    {"TornAppend", [](const Bytes& g) { return joined(g, cut(SaveDeath{}.toBytes(), 120)); }, 0, {0, 1, 2}},
    {"TrailingByte", [](const Bytes& g) { return joined(g, Bytes{0x00}); }, 0, {0, 1, 2}},
    {"SecondRecordOfAnotherClassName", [](const Bytes& g) { return patched(g, kRecord + 99, {'X'}); }, 0, {0, 2}},
    {"SecondRecordOfAnotherLibrary", [](const Bytes& g) { return patched(g, kRecord + 23, {'B'}); }, 0, {0, 2}},
    {"ThirdRecordASaveFile",
     [](const Bytes& g) { return joined(cut(g, 2 * kRecord), SaveFile{}.toBytes()); },
     0,
     {0, 1}},
    {"WrongMemberTypeInSecond", [](const Bytes& g) { return patched(g, kRecord + 247, {11}); }, 0, {0, 2}},
    {"HugeLengthInFirst",
     [](const Bytes& g) {
         // Only the first record is lost by the impossible length: reading must look for the next
         // record instead of skipping the claimed number of bytes.
         return spliced(g, 22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
     },
     0,
     {1, 2}},
    {"HugeMemberCountInThird",
     [](const Bytes& g) {
         return patched(g, 2 * kRecord + 108, {0xFF, 0xFF, 0xFF, 0x7F});
     },
     0,
     {0, 1}},
    {"BytesLostInTheMiddle", [](const Bytes& g) { return spliced(g, kRecord + 150, 60, {}); }, 0, {0, 2}},
    {"GarbageInTheMiddle",
     [](const Bytes& g) {
         // Six bytes take the place of 200, so the third record starts at 584 - 194 = 390. It can
         // be found only by its content, not by counting in steps of 292.
         return spliced(g, kRecord + 10, 200, {0, 1, 0, 0, 0, 0xFF});
     },
     0,
     {0, 2}},
    {"FirstRecordLost", [](const Bytes& g) { return spliced(g, 0, 40, {}); }, 0, {1, 2}},
    {"Garbage", [](const Bytes&) { return garbage(876, 3); }, 0, {}},
    {"GarbageWithGoodCopy", [](const Bytes&) { return garbage(876, 3); }, 2, {0, 1}},
    {"IntactStartLongerThanCopy", [](const Bytes& g) { return joined(g, Bytes{0x05}); }, 2, {0, 1, 2}},
    {"DamagedMiddleWithGoodCopy", [](const Bytes& g) { return patched(g, kRecord + 99, {'X'}); }, 2, {0, 1, 2}},
    {"DamagedMiddleWithOlderCopy", [](const Bytes& g) { return patched(g, kRecord + 99, {'X'}); }, 1, {0, 2}},
};

class LogDamageTest : public SaveFolder, public ::testing::WithParamInterface<LogDamage> {};

} // namespace

TEST_P(LogDamageTest, KeepsEveryReadableRecordAndTheDamagedFile) {
    const LogDamage& c = GetParam();
    const Bytes damaged = c.make(SaveDeath::logBytes(kDeaths));
    if (c.backupRecords) {
        // The copy holds the first backupRecords deaths; with 0 no .bak is written at all.
        writeBytes(logPath() + ".bak", SaveDeath::logBytes({kDeaths.begin(), kDeaths.begin() + c.backupRecords}));
    }
    writeBytes(logPath(), damaged);
    std::vector<SaveDeath> kept;
    for (size_t i : c.kept) kept.push_back(kDeaths[i]);

    const auto logs = SaveSystem::LoadLogs();
    // With nothing left to keep, the result is no log rather than an empty one, and no file stays
    // at the log path.
    if (kept.empty()) {
        EXPECT_EQ(logs, std::nullopt);
        EXPECT_FALSE(fileExists(logPath()));
    } else {
        EXPECT_EQ(logs, kept);
        EXPECT_EQ(readBytes(logPath()), SaveDeath::logBytes(kept));
    }
    EXPECT_EQ(readBytes(logPath() + ".damaged-1"), damaged);
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, kept.empty() ? SaveSystem::kNoticeLogReset : SaveSystem::kNoticeLogRepaired);
    EXPECT_EQ(notices[0].file, logPath());

    // Loading again gives the same list in silence, so the repaired file counts as good.
    EXPECT_EQ(SaveSystem::LoadLogs(), logs);
    EXPECT_TRUE(SaveSystem::takeNotices().empty());

    // The next death numbers on past the highest kept: no attempt number twice.
    ASSERT_TRUE(SaveSystem::gerarLog(5, 1, 2, 0, 0, 0, 0));
    const auto after = SaveSystem::LoadLogs();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), kept.size() + 1);
    // With records 0 and 2 kept the next number is 3. Numbering by the count of records would give
    // 2, which is already taken.
    EXPECT_EQ(after->back().numeroTentativa, kept.empty() ? 0 : kept.back().numeroTentativa + 1);
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogDamageTest, ::testing::ValuesIn(kLogDamage),
                         [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(SaveDamageFolderTest, ADamagedLogLeavesTheSaveAloneAndTheSaveTheLog) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    ASSERT_TRUE(SaveSystem::gerarLog(3, 40, 12, 1, 0, 2, 0));
    writeBytes(logPath(), garbage(20, 9));
    // Loading the save neither repairs nor reports the damaged log; that waits until the log
    // itself is loaded.
    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
    // gerarLog takes the stage first, while a SaveDeath holds it fourth, after the attempt number
    // and the two coin amounts.
    EXPECT_EQ(SaveSystem::LoadLogs(), (std::vector<SaveDeath>{{0, 40, 12, 3, 1, 0, 2, 0}}));
    EXPECT_EQ(SaveSystem::takeNotices().size(), 1u);
}

// A save that is gone while its last good copy is there: play goes on from the copy
// and the player is told. Nothing else may overwrite the copy with a new save.
TEST_F(SaveDamageFolderTest, AMissingSaveGoesOnFromItsGoodCopy) {
    const struct {
        const char* name;
        std::function<void(const std::string& save)> lose;
    } kinds[] = {
        {"deleted", [](const std::string& save) { std::filesystem::remove(save); }},
        {"dangling link",
         [](const std::string& save) {
             std::filesystem::remove(save);
             // A link to nothing counts as missing for a check that follows links, though the name
             // is still taken in the folder.
             std::filesystem::create_symlink(save + ".gone", save);
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // Leftovers of the kind before, above all its .bak, must not help this one.
        for (const std::string& f : files()) std::filesystem::remove(folder + "/" + f);
        ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
        k.lose(savePath());

        EXPECT_EQ(SaveSystem::LoadSave(), kGood);
        EXPECT_EQ(readBytes(savePath()), kGood.toBytes());
        // A plain file has to stand here: writing through the link would have created its target
        // instead.
        EXPECT_FALSE(std::filesystem::is_symlink(savePath()));
        EXPECT_EQ(readBytes(savePath() + ".bak"), kGood.toBytes());
        const auto notices = SaveSystem::takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveMissingRestored);
        EXPECT_EQ(notices[0].file, savePath());
        EXPECT_EQ(SaveSystem::LoadSave(), kGood);
        EXPECT_TRUE(SaveSystem::takeNotices().empty());
    }
    // The link itself is kept aside, not replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(savePath() + ".damaged-1"));
}

TEST_F(SaveDamageFolderTest, AMissingSaveWithADamagedCopyStartsAnewAndKeepsTheCopy) {
    writeBytes(savePath() + ".bak", garbage(80, 5));
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_EQ(readBytes(savePath()), SaveFile{}.toBytes());
    EXPECT_EQ(readBytes(savePath() + ".bak.damaged-1"), garbage(80, 5));
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // The reset notice, not the restored one: nothing of the old progress came back.
    EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveReset);
}

TEST_F(SaveDamageFolderTest, ThePrintoutOfAMissingSaveShowsWhatTheGameGoesOnFrom) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    std::filesystem::remove(savePath());
    // The printout shows the copy's values, but leaves the restoring to a load.
    EXPECT_EQ(SaveSystem::exportJson()["save"], kGood.toJson());
    EXPECT_FALSE(fileExists(savePath())) << "the printout only reads";
}

// A death log that is gone while its last good copy is there goes on from the copy,
// as the save does, and the player is told: whether the log is read first (the death
// log screen, the start) or the next death is the first to touch it.
TEST_F(SaveDamageFolderTest, AMissingLogGoesOnFromItsGoodCopy) {
    const struct {
        const char* name;
        std::function<void(const std::string& log)> lose;
    } kinds[] = {
        {"deleted", [](const std::string& log) { std::filesystem::remove(log); }},
        {"dangling link",
         [](const std::string& log) {
             std::filesystem::remove(log);
             std::filesystem::create_symlink(log + ".gone", log);
         }},
    };
    for (const auto& k : kinds) {
        // The loss may be met first by a read or by a new death; in the second case gerarLog
        // itself must bring the copy back before it appends.
        for (bool readFirst : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (readFirst ? ", read first" : ", a death first"));
            for (const std::string& f : files()) std::filesystem::remove_all(folder + "/" + f);
            // The attempt number is not passed: gerarLog counts 0, 1, 2 by itself, which is why
            // the log then equals kDeaths.
            for (const SaveDeath& d : kDeaths)
                ASSERT_TRUE(SaveSystem::gerarLog(d.estagioMorreu, d.moedasCofre, d.moedasPerdidas, d.nivelVidaMaxima,
                                                 d.nivelAdrenalinaMaxima, d.nivelGanhoAdrenalina, d.nivelSorte));
            ASSERT_EQ(SaveSystem::LoadLogs(), kDeaths);
            k.lose(logPath());

            if (readFirst) {
                EXPECT_EQ(SaveSystem::LoadLogs(), kDeaths);
                EXPECT_EQ(readBytes(logPath()), SaveDeath::logBytes(kDeaths));
                EXPECT_FALSE(std::filesystem::is_symlink(logPath()));
            }
            ASSERT_TRUE(SaveSystem::gerarLog(30, 7, 8, 1, 1, 1, 1));
            std::vector<SaveDeath> all = kDeaths;
            all.push_back({3, 7, 8, 30, 1, 1, 1, 1});
            EXPECT_EQ(SaveSystem::LoadLogs(), all) << "every earlier death is still there";
            // The copy has to contain the new death too, or losing the log again would lose it.
            EXPECT_EQ(readBytes(logPath() + ".bak"), SaveDeath::logBytes(all));
            const auto notices = SaveSystem::takeNotices();
            // One notice in either order: the append after a restoring read finds a good log.
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].key, SaveSystem::kNoticeLogMissingRestored);
            EXPECT_EQ(notices[0].file, logPath());
            EXPECT_EQ(SaveSystem::LoadLogs(), all);
            EXPECT_TRUE(SaveSystem::takeNotices().empty());
        }
    }
    // The link itself is kept aside, not replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(logPath() + ".damaged-1"));
}

// A missing log beside a damaged copy keeps what the copy still holds, and keeps the
// copy aside; with nothing readable in it the log starts anew, and says so.
TEST_F(SaveDamageFolderTest, AMissingLogWithADamagedCopyKeepsTheCopysIntactRecords) {
    // Cut at 3 * 292 - 1 = 875 bytes, the last record lacks only its final byte, yet it is dropped
    // whole and the first two are kept.
    const struct {
        const char* name;
        Bytes copy;
        std::vector<SaveDeath> kept;
        const char* notice;
    } cases[] = {
        {"cut in its last record",
         cut(SaveDeath::logBytes(kDeaths), 3 * kRecord - 1),
         {kDeaths[0], kDeaths[1]},
         SaveSystem::kNoticeLogMissingRestored},
        {"garbage", garbage(500, 8), {}, SaveSystem::kNoticeLogReset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& f : files()) std::filesystem::remove_all(folder + "/" + f);
        writeBytes(logPath() + ".bak", c.copy);
        const auto logs = SaveSystem::LoadLogs();
        if (c.kept.empty()) {
            EXPECT_EQ(logs, std::nullopt);
            EXPECT_FALSE(fileExists(logPath()));
        } else {
            EXPECT_EQ(logs, c.kept);
            EXPECT_EQ(readBytes(logPath()), SaveDeath::logBytes(c.kept));
        }
        EXPECT_EQ(readBytes(logPath() + ".bak.damaged-1"), c.copy);
        const auto notices = SaveSystem::takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].key, c.notice);
        EXPECT_EQ(SaveSystem::LoadLogs(), logs);
        EXPECT_TRUE(SaveSystem::takeNotices().empty());
    }
}

// No log and no copy is a player who never died: nothing to tell.
TEST_F(SaveDamageFolderTest, NoLogAndNoCopyIsNoDeathYet) {
    EXPECT_EQ(SaveSystem::LoadLogs(), std::nullopt);
    // Reading alone may not create a log, a copy or anything else in the folder.
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}

TEST_F(SaveDamageFolderTest, ThePrintoutOfAMissingLogShowsWhatTheGameGoesOnFrom) {
    writeBytes(logPath() + ".bak", SaveDeath::logBytes(kDeaths));
    const auto j = SaveSystem::exportJson();
    ASSERT_TRUE(j["deaths"].is_array());
    ASSERT_EQ(j["deaths"].size(), kDeaths.size());
    for (size_t i = 0; i < kDeaths.size(); ++i) EXPECT_EQ(j["deaths"][i], kDeaths[i].toJson());
    EXPECT_FALSE(fileExists(logPath())) << "the printout only reads";
    // With the copy gone as well, the deaths are null rather than an empty list.
    std::filesystem::remove(logPath() + ".bak");
    EXPECT_TRUE(SaveSystem::exportJson()["deaths"].is_null());
}

// A good read refreshes the last good copy, so a later damage finds today's state
// there, not an older one.
TEST_F(SaveDamageFolderTest, AGoodReadRefreshesTheLastGoodCopy) {
    const SaveFile older{1, 0, 0, 0, 0, 10, 0, false, false, false};
    writeBytes(savePath(), kGood.toBytes());
    // Both files are intact but differ, so this shows that the save itself wins and the copy
    // follows it.
    writeBytes(savePath() + ".bak", older.toBytes());
    EXPECT_EQ(SaveSystem::LoadSave(), kGood);
    EXPECT_EQ(readBytes(savePath() + ".bak"), kGood.toBytes());

    writeBytes(logPath(), SaveDeath::logBytes(kDeaths));
    writeBytes(logPath() + ".bak", SaveDeath::logBytes({kDeaths[0]}));
    EXPECT_EQ(SaveSystem::LoadLogs(), kDeaths);
    EXPECT_EQ(readBytes(logPath() + ".bak"), SaveDeath::logBytes(kDeaths));

    // Without any copy yet, the first good read makes one.
    std::filesystem::remove(savePath() + ".bak");
    std::filesystem::remove(logPath() + ".bak");
    // The results do not matter here; the loads are made for the copies they write.
    SaveSystem::LoadSave();
    SaveSystem::LoadLogs();
    EXPECT_EQ(readBytes(savePath() + ".bak"), kGood.toBytes());
    EXPECT_EQ(readBytes(logPath() + ".bak"), SaveDeath::logBytes(kDeaths));
    // Refreshing a copy is routine and tells the player nothing.
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}
