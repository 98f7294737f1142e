// The save operations on a real data folder: creation, the member-preserving
// rewrites, the death log, atomic replacement and the printout.
#include <gtest/gtest.h>

#include <functional>

#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Browser.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "progress/SaveTestFolder.h"
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {
// Every member set and distinct, so a lost or swapped member shows.
const SaveFile kRich{3, 2, 7, 5, 4, 1234, 1, true, false, true};
} // namespace

using SaveSystemTest = SaveFolder;

TEST_F(SaveSystemTest, PathsAreTheFolderWithTheNamesAppended) {
    // The test compares path text alone and neither loads nor saves, so the folder need not exist.
    const SaveSystem::FixedFolder inner("/some/where");
    EXPECT_EQ(SaveSystem::savePath(), "/some/where/gamesave.vrk");
    EXPECT_EQ(SaveSystem::logPath(), "/some/where/logDeath.vrk");
}

TEST_F(SaveSystemTest, FirstLoadCreatesAnAllZeroSave) {
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_EQ(readBytes(savePath()), SaveFile{}.toBytes());
    EXPECT_EQ(readBytes(savePath()).size(), 317u);
    // A missing save counts as a first start, not as a fault, so creating it leaves no notice for
    // the player.
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
    // the file and its good copy, no temporary left behind
    EXPECT_EQ(files(), (std::vector<std::string>{"gamesave.vrk", "gamesave.vrk.bak"}));
}

TEST_F(SaveSystemTest, SaveGameWritesTheGivenValuesAndLoadReadsThemBack) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    EXPECT_EQ(readBytes(savePath()), kRich.toBytes());
    EXPECT_EQ(SaveSystem::LoadSave(), kRich);
    // Called without arguments, SaveGame replaces the rich record with the all-zero one instead of
    // keeping the old values.
    ASSERT_TRUE(SaveSystem::SaveGame());
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
}

// In a page the data folder lives in memory until copied to lasting storage: every
// write of the save and the log, and a damaged file put aside, asks for that copy.
TEST_F(SaveSystemTest, EveryWriteAsksForALastingCopy) {
    // The counter is read afresh before each step and compared with "greater than", so a step may
    // ask more than once and still pass.
    auto pedidos = [] { return engine::Browser::persistRequests(); };
    long antes = pedidos();
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    EXPECT_GT(pedidos(), antes) << "the save";
    antes = pedidos();
    // The argument is loaded before SalvarMoedas runs, so the record passed in is the one the
    // previous step wrote.
    ASSERT_TRUE(SaveSystem::SalvarMoedas(10, SaveSystem::LoadSave()));
    EXPECT_GT(pedidos(), antes) << "a rewrite";
    antes = pedidos();
    ASSERT_TRUE(SaveSystem::gerarLog(4, 10, 3, 1, 0, 0, 0));
    EXPECT_GT(pedidos(), antes) << "the death log";
    { std::ofstream(savePath(), std::ios::binary | std::ios::trunc) << "garbage"; }
    // The garbage was written with a plain stream, outside the save code. Reading the counter
    // after it means any rise comes from LoadSave alone.
    antes = pedidos();
    SaveSystem::LoadSave();
    EXPECT_GT(pedidos(), antes) << "the damaged save put aside and repaired";
}

// One row of the table below: the operation under test, and the same change made by hand on a copy
// of the record it was given.
struct Rewrite {
    const char* name;
    std::function<bool(const SaveFile&)> call;
    std::function<void(SaveFile&)> expectedChange;
};

TEST_F(SaveSystemTest, EachRewriteChangesOnlyItsMembers) {
    // The new values differ from those in kRich (250 against 1234 coins, 9 against 4 revives, 2
    // against 1 for nivelCofre), so an operation that wrote its input back unchanged would fail.
    // The fifth number given to SalvarAtributos lands in quantidadeRevive, the same member
    // SalvarRevives sets.
    const Rewrite rewrites[] = {
        {"SalvarMoedas", [](const SaveFile& a) { return SaveSystem::SalvarMoedas(250, a); },
         [](SaveFile& s) { s.moedas = 250; }},
        {"SalvarRevives", [](const SaveFile& a) { return SaveSystem::SalvarRevives(9, a); },
         [](SaveFile& s) { s.quantidadeRevive = 9; }},
        {"SalvarAtributos", [](const SaveFile& a) { return SaveSystem::SalvarAtributos(11, 12, 13, 14, 15, a); },
         [](SaveFile& s) {
             s.nivelVidaMaxima = 11;
             s.nivelAdrenalinaMaxima = 12;
             s.nivelGanhoAdrenalina = 13;
             s.nivelSorte = 14;
             s.quantidadeRevive = 15;
         }},
        {"SalvarCofre", [](const SaveFile& a) { return SaveSystem::SalvarCofre(2, a); },
         [](SaveFile& s) { s.nivelCofre = 2; }},
    };
    for (const auto& r : rewrites) {
        SCOPED_TRACE(r.name);
        // The disk holds something else: the rewrite must work from the record given.
        ASSERT_TRUE(SaveSystem::SaveGame());
        ASSERT_TRUE(r.call(kRich));
        SaveFile expected = kRich;
        r.expectedChange(expected);
        // Comparing the whole stream, not just the changed member, is what catches a rewrite that
        // also disturbs a neighbour.
        EXPECT_EQ(readBytes(savePath()), expected.toBytes());
    }
}

// The flags are searched in order and the search stops at the first true one: {false, true, true}
// on an empty record sets fragmentoBoss2 and leaves fragmentoBoss3 false. Flags already set in the
// record stay set, so {false, true, false} on a record holding 1 and 3 ends with all three.
TEST_F(SaveSystemTest, SalvarWarpSetsOnlyTheFirstTrueFragmentAndNeverClears) {
    struct Case {
        std::array<bool, 3> fragmentos;
        SaveFile before;
        SaveFile after;
    };
    // The non-zero coin count shows whether the members that are not fragments are carried over.
    SaveFile none;
    none.moedas = 40;
    auto with = [&](bool a, bool b, bool c) {
        SaveFile s = none;
        s.fragmentoBoss1 = a;
        s.fragmentoBoss2 = b;
        s.fragmentoBoss3 = c;
        return s;
    };
    const Case cases[] = {
        {{true, false, false}, none, with(true, false, false)},
        {{false, true, true}, none, with(false, true, false)},
        {{false, false, true}, none, with(false, false, true)},
        {{true, true, true}, none, with(true, false, false)},
        {{false, false, false}, with(true, false, true), with(true, false, true)},
        {{false, true, false}, with(true, false, true), with(true, true, true)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveSystem::SalvarWarp(c.fragmentos, c.before));
        // On failure the three flags are printed as digits, for example 011, to identify the case.
        EXPECT_EQ(readBytes(savePath()), c.after.toBytes()) << c.fragmentos[0] << c.fragmentos[1] << c.fragmentos[2];
    }
}

TEST_F(SaveSystemTest, MissingLogReadsAsNoneNotAnEmptyList) {
    // nullopt keeps "no log file" apart from a log without deaths. Unlike LoadSave, asking for the
    // log does not create the file.
    EXPECT_EQ(SaveSystem::LoadLogs(), std::nullopt);
    EXPECT_FALSE(fileExists(logPath()));
}

TEST_F(SaveSystemTest, ThreeDeathsMakeThreeStreamsNumberedFromZero) {
    // The stage comes first in the call but fourth in the record: gerarLog(3, 40, 12, ...) is
    // stored as {0, 40, 12, 3, ...}. The leading attempt number is not passed in; it follows the
    // number of deaths logged before.
    ASSERT_TRUE(SaveSystem::gerarLog(3, 40, 12, 1, 0, 2, 0));
    ASSERT_TRUE(SaveSystem::gerarLog(9, 80, 0, 2, 1, 3, 1));
    ASSERT_TRUE(SaveSystem::gerarLog(27, 100, 250, 3, 2, 9, 9));
    const std::vector<SaveDeath> expected = {
        {0, 40, 12, 3, 1, 0, 2, 0},
        {1, 80, 0, 9, 2, 1, 3, 1},
        {2, 100, 250, 27, 3, 2, 9, 9},
    };
    const Bytes onDisk = readBytes(logPath());
    // Three streams of 292 bytes each, with no separator or file header between them.
    EXPECT_EQ(onDisk.size(), 876u);
    EXPECT_EQ(onDisk, SaveDeath::logBytes(expected));
    EXPECT_EQ(SaveSystem::LoadLogs(), expected);
    EXPECT_TRUE(SaveSystem::takeNotices().empty());
}

TEST_F(SaveSystemTest, ALeftoverTemporaryFileChangesNothing) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    // A write cut short earlier; the next start removes it, and until then nothing reads it.
    std::filesystem::path leftover;
    const int fd = engine::createTemporaryBeside(savePath(), leftover, nullptr);
    ASSERT_GE(fd, 0);
    // The 0xEE filler is not a valid record, so a load that picked up this file could not return
    // kRich.
    ASSERT_EQ(::write(fd, Bytes(40, 0xEE).data(), 40), 40);
    ::close(fd);
    EXPECT_EQ(SaveSystem::LoadSave(), kRich);
    ASSERT_TRUE(SaveSystem::SalvarMoedas(5, kRich));
    EXPECT_EQ(SaveSystem::LoadSave().moedas, 5);
    // The rewrite above went through without touching these bytes, so a new write must not reuse a
    // temporary that already exists.
    EXPECT_EQ(readBytes(leftover.string()), Bytes(40, 0xEE));
}

TEST_F(SaveSystemTest, AWriteThatCannotCompleteLeavesTheOldSaveWhole) {
    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    // The good save has to be written before this object exists, because writes fail while it is
    // in scope.
    const engine::SimulatedFullDisk full;
    EXPECT_FALSE(SaveSystem::SalvarMoedas(0, kRich));
    EXPECT_EQ(readBytes(savePath()), kRich.toBytes());
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveWriteFailed);
    // The disk still counts as full here: reading an intact save must not depend on being able to
    // write.
    EXPECT_EQ(SaveSystem::LoadSave(), kRich);
}

TEST_F(SaveSystemTest, AnUnusableFolderGivesANewRecordAndANoticeWithoutLooping) {
    // A path below a plain file can be neither opened nor created, so both the load and the
    // attempt to create a new save fail.
    const std::string notAFolder = folder + "/plain-file";
    writeBytes(notAFolder, Bytes{1, 2, 3});
    const SaveSystem::FixedFolder inner(notAFolder);
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    // Notices are taken before gerarLog runs, so its own failure is not counted. Exactly one
    // notice shows that LoadSave tried to create the file and then gave up.
    const auto notices = SaveSystem::takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, SaveSystem::kNoticeSaveWriteFailed);
    EXPECT_FALSE(SaveSystem::gerarLog(1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(SaveSystem::LoadLogs(), std::nullopt);
}

// Without an engine or a named folder there is nowhere to save: every operation
// fails with a notice instead of writing into the working folder.
TEST(SaveSystemWithoutAFolder, WritesNothingAndSaysSo) {
    // This test uses no fixture, so no folder is named. An existing engine could supply one and
    // void the premise.
    ASSERT_FALSE(engine::Engine::exists());
    const auto cwd = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "labirinto-cwd-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, which from here on holds the real
    // folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::current_path(pattern);
    // Drops notices left by earlier tests in the same process, since the list is compared exactly
    // below.
    SaveSystem::takeNotices();
    // A stray copy in the working folder is nobody's last good copy.
    const SaveFile stray{3, 2, 7, 5, 4, 1234, 1, true, false, true};
    {
        // With an empty save path, adding the ".bak" ending gives a plain ".bak" in the working
        // folder. The stray file is a valid record there, so a load that accepted it would return
        // its values instead of zeros.
        const auto b = stray.toBytes();
        std::ofstream(".bak", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

    EXPECT_EQ(SaveSystem::dataFolder(), "");
    EXPECT_EQ(SaveSystem::savePath(), "");
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
    EXPECT_FALSE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    EXPECT_FALSE(SaveSystem::gerarLog(1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(SaveSystem::LoadLogs(), std::nullopt);
    EXPECT_THROW(SaveSystem::exportJson(), engine::ContentError);
    std::vector<std::string> keys;
    for (const auto& n : SaveSystem::takeNotices()) keys.push_back(n.key);
    // In order: LoadSave failing to create its file, SaveGame, then gerarLog. LoadLogs and
    // exportJson add no notice.
    EXPECT_EQ(keys, (std::vector<std::string>{SaveSystem::kNoticeSaveWriteFailed, SaveSystem::kNoticeSaveWriteFailed,
                                              SaveSystem::kNoticeLogWriteFailed}));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(pattern)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{".bak"});

    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is deleted; later tests would otherwise run in a folder that is gone.
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(pattern);
}

TEST_F(SaveSystemTest, ExportNamesEveryMemberAndLeavesTheFolderAlone) {
    nlohmann::json j = SaveSystem::exportJson();
    // Without a save on disk the export shows the zero record, and a missing log becomes null
    // rather than an empty list.
    EXPECT_EQ(j["save"], SaveFile{}.toJson());
    EXPECT_TRUE(j["deaths"].is_null());
    EXPECT_TRUE(files().empty()); // printing creates nothing

    ASSERT_TRUE(SaveSystem::SaveGame(3, 2, 7, 5, 4, 1234, 1, true, false, true));
    ASSERT_TRUE(SaveSystem::gerarLog(9, 80, 7, 2, 1, 3, 1));
    j = SaveSystem::exportJson();
    const nlohmann::json save = {{"nivelVidaMaxima", 3},  {"nivelAdrenalinaMaxima", 2}, {"nivelGanhoAdrenalina", 7},
                                 {"nivelSorte", 5},       {"quantidadeRevive", 4},      {"moedas", 1234},
                                 {"nivelCofre", 1},       {"fragmentoBoss1", true},     {"fragmentoBoss2", false},
                                 {"fragmentoBoss3", true}};
    const nlohmann::json death = {{"numeroTentativa", 0},      {"moedasCofre", 80},    {"moedasPerdidas", 7},
                                  {"estagioMorreu", 9},        {"nivelVidaMaxima", 2}, {"nivelAdrenalinaMaxima", 1},
                                  {"nivelGanhoAdrenalina", 3}, {"nivelSorte", 1}};
    // JSON objects compare by key, so the order of the members above does not matter. The explicit
    // array call makes sure a single death is a list of one, which bare braces would leave
    // ambiguous.
    EXPECT_EQ(j, (nlohmann::json{{"save", save}, {"deaths", nlohmann::json::array({death})}}));
}

TEST_F(SaveSystemTest, ExportOfADamagedFileNamesTheFileAndTheFault) {
    ASSERT_TRUE(SaveSystem::SaveGame());
    Bytes cut = SaveFile{}.toBytes();
    // Byte 198 holds the length 6 and the letters would fill 199 to 204. Cutting to 200 bytes
    // leaves just the "m", hence "1 bytes left" in the message.
    cut.resize(200);
    writeBytes(savePath(), cut);
    try {
        SaveSystem::exportJson();
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        // the name "moedas" starts at byte 198 and the cut falls inside it
        EXPECT_EQ(std::string(e.what()), savePath() + ": byte 198: a member name of 6 bytes runs past "
                                                      "the end of the file (1 bytes left)");
    }
    EXPECT_EQ(readBytes(savePath()), cut); // left for the game to deal with
    EXPECT_TRUE(SaveSystem::takeNotices().empty());

    // The save must be whole again, or the export would report it instead of the log.
    ASSERT_TRUE(SaveSystem::SaveGame());
    // The type byte is present, but the four-byte root id starting at byte 1 has one byte left.
    // Records in the message count from 1, while attempt numbers count from 0.
    writeBytes(logPath(), Bytes{0x00, 0x01});
    EXPECT_THROW(
        {
            try {
                SaveSystem::exportJson();
            } catch (const engine::ContentError& e) {
                // rfind with position 0 tests for a prefix, leaving the wording after the byte
                // offset open.
                EXPECT_EQ(std::string(e.what()).rfind(logPath() + ": record 1: byte 1: ", 0), 0u) << e.what();
                // Rethrown so that EXPECT_THROW sees the exception; it also fails the test if
                // nothing is thrown.
                throw;
            }
        },
        engine::ContentError);
}
