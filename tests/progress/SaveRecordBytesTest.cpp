// The on-disk layout of the two records, checked against byte tables written out
// by hand, and round trips through the reader.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string_view>

#include "progress/RecordStreamReader.h"
#include "progress/SaveDeath.h"
#include "progress/SaveFile.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Concatenates hand-written pieces; ASCII text stands for its own bytes.
struct Piece {
    Bytes bytes;
    Piece(std::initializer_list<int> b) {
        for (int v : b) bytes.push_back(static_cast<uint8_t>(v));
    }
    Piece(std::string_view text) : bytes(text.begin(), text.end()) {}
    Piece(const char* text) : Piece(std::string_view(text)) {}
    Piece(const Bytes& b) : bytes(b) {}
};

Bytes join(std::initializer_list<Piece> pieces) {
    Bytes out;
    for (const auto& p : pieces) out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    return out;
}

const Bytes kHeaderAndLibrary = join({
    // header: type 0, root id 1, header id -1, version 1.0
    {0x00},
    {0x01, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF},
    {0x01, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00},
    // library: type 12, id 2, name of 70 bytes
    {0x0C},
    {0x02, 0x00, 0x00, 0x00},
    {0x46},
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
});

} // namespace

TEST(SaveRecordBytes, AllZeroSaveFileIsTheExactStream) {
    const Bytes expected = join({
        kHeaderAndLibrary,
        // class record: type 5, object id 1, name, 10 members
        {0x05},
        {0x01, 0x00, 0x00, 0x00},
        {0x08},
        "SaveFile",
        {0x0A, 0x00, 0x00, 0x00},
        {0x0F},
        "nivelVidaMaxima",
        {0x15},
        "nivelAdrenalinaMaxima",
        {0x14},
        "nivelGanhoAdrenalina",
        {0x0A},
        "nivelSorte",
        {0x10},
        "quantidadeRevive",
        {0x06},
        "moedas",
        {0x0A},
        "nivelCofre",
        {0x0E},
        "fragmentoBoss1",
        {0x0E},
        "fragmentoBoss2",
        {0x0E},
        "fragmentoBoss3",
        // member kinds: all primitive
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        // primitive types: seven Int32 (8), three Boolean (1)
        {8, 8, 8, 8, 8, 8, 8, 1, 1, 1},
        // library id 2
        {0x02, 0x00, 0x00, 0x00},
        // values: seven int32 zero, three false
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {0, 0, 0},
        // message end
        {0x0B},
    });
    ASSERT_EQ(expected.size(), 317u); // the table itself, counted by hand
    EXPECT_EQ(SaveFile{}.toBytes(), expected);
}

TEST(SaveRecordBytes, SaveDeathIsTheExactStreamWithLittleEndianValues) {
    const SaveDeath death{0, 300, 0x01020304, 27, -1, 2, 9, INT32_MIN};
    const Bytes expected = join({
        kHeaderAndLibrary,
        {0x05},
        {0x01, 0x00, 0x00, 0x00},
        {0x09},
        "SaveDeath",
        {0x08, 0x00, 0x00, 0x00},
        {0x0F},
        "numeroTentativa",
        {0x0B},
        "moedasCofre",
        {0x0E},
        "moedasPerdidas",
        {0x0D},
        "estagioMorreu",
        {0x0F},
        "nivelVidaMaxima",
        {0x15},
        "nivelAdrenalinaMaxima",
        {0x14},
        "nivelGanhoAdrenalina",
        {0x0A},
        "nivelSorte",
        {0, 0, 0, 0, 0, 0, 0, 0},
        {8, 8, 8, 8, 8, 8, 8, 8},
        {0x02, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, 0x00}, // 0
        {0x2C, 0x01, 0x00, 0x00}, // 300
        {0x04, 0x03, 0x02, 0x01}, // 0x01020304
        {0x1B, 0x00, 0x00, 0x00}, // 27
        {0xFF, 0xFF, 0xFF, 0xFF}, // -1
        {0x02, 0x00, 0x00, 0x00}, // 2
        {0x09, 0x00, 0x00, 0x00}, // 9
        {0x00, 0x00, 0x00, 0x80}, // INT32_MIN
        {0x0B},
    });
    ASSERT_EQ(expected.size(), 292u);
    EXPECT_EQ(death.toBytes(), expected);
}

TEST(SaveRecordBytes, SaveFileFlagsAreSingleBytesInMemberOrder) {
    SaveFile s;
    s.fragmentoBoss2 = true;
    s.moedas = 250;
    const Bytes b = s.toBytes();
    ASSERT_EQ(b.size(), 317u);
    // values start at 285: moedas is the sixth int32, the flags the three bytes at 313
    EXPECT_EQ(Bytes(b.begin() + 305, b.begin() + 309), (Bytes{0xFA, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 313, b.begin() + 316), (Bytes{0x00, 0x01, 0x00}));
}

TEST(SaveRecordBytes, NonZeroSaveFilesSurviveARoundTrip) {
    const SaveFile cases[] = {
        {1, 2, 3, 4, 5, 6, 7, true, false, false},
        {3, 2, 9, 9, 12, 99999, 2, false, true, true},
        {INT32_MAX, INT32_MIN, -1, 0, 1, INT32_MAX, INT32_MIN, true, true, true},
    };
    for (const SaveFile& s : cases) {
        std::string why;
        const auto back = SaveFile::parse(s.toBytes(), why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(*back, s);
    }
}

TEST(SaveRecordBytes, DeathLogIsStreamsBackToBackEachRestartingItsIds) {
    const std::vector<SaveDeath> log = {
        {0, 10, 20, 3, 1, 0, 0, 0},
        {1, 0, 150, 9, 2, 1, 4, 3},
        {2, INT32_MAX, INT32_MIN, 27, 3, 2, 9, 9},
    };
    const Bytes bytes = SaveDeath::logBytes(log);
    ASSERT_EQ(bytes.size(), 3u * 292u);
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(Bytes(bytes.begin() + 292 * i, bytes.begin() + 292 * (i + 1)), log[i].toBytes());
    }
    std::string why;
    EXPECT_EQ(SaveDeath::parseLog(bytes, why), log);
    EXPECT_EQ(why, "");
}

// The reader follows the record structure rather than matching fixed bytes: another
// library id, a second library and a root id other than 1 are all well formed.
TEST(SaveRecordBytes, ReaderFollowsTheRecordStructure) {
    const Bytes original = SaveFile{5, 4, 3, 2, 1, 77, 2, true, false, true}.toBytes();
    Bytes b = join({
        {0x00},
        {0x07, 0, 0, 0},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {1, 0, 0, 0},
        {0, 0, 0, 0},
        {0x0C},
        {0x09, 0, 0, 0},
        {0x03},
        "Lib",
        {0x0C},
        {0x03, 0, 0, 0},
        {0x46},
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
        {0x05},
        {0x07, 0, 0, 0},
    });
    // the class name onwards, up to the library id, as written
    b.insert(b.end(), original.begin() + 98, original.begin() + 281);
    for (uint8_t v : {0x03, 0x00, 0x00, 0x00}) b.push_back(v); // library id 3
    b.insert(b.end(), original.begin() + 285, original.end());

    RecordStreamReader reader(b);
    const RecordObject o = reader.readStream();
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(o.libraryName, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(SaveFile::fromRecord(o), (SaveFile{5, 4, 3, 2, 1, 77, 2, true, false, true}));
}
