/*
 * Tests the text format for palettes and sprite sheets, from single strings up to whole folders.
 * Most tests parse against one small shared palette, and the failing ones turn the thrown
 * ContentError into a string so that file, line and wording can be checked. The good cases compare
 * pixels, frame layout and pivots. A fixture with a temporary folder covers loading several files
 * together, and the last test loads the shipped sprites and checks the names, sizes and frame
 * counts the game depends on.
 */
#include "engine/PixelArt.h"
#include "engine/ContentError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::ContentError;
using engine::Palette;
using engine::PixelArt;
using engine::PixelSprite;
using engine::Rgba;

// Parsed once, on the first call, and shared by reference afterwards, so tests may keep references
// and pointers into it. The gold line carries a trailing comment on purpose: a colour's '#' and a
// comment's '#' must be told apart.
const Palette& testPalette() {
    static const Palette p = Palette::parse("ink #101010\n"
                                            "gold #ffc000  # coins\n"
                                            "red #d02030\n",
                                            "palette.txt");
    return p;
}

// The message of the ContentError that parsing throws, or "" when it parses.
template <typename F>
std::string errorOf(F&& parse) {
    // Only ContentError is turned into text; another exception type leaves this function and fails
    // the calling test. The message is copied into the returned string before the exception is
    // destroyed.
    try {
        parse();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// One malformed input, used for sprites and palettes alike. The line counts from 1 within text,
// and says is a fragment of the message, not the whole of it. The pointers are not owned, so the
// strings behind them must outlive the table.
struct BadCase {
    const char* what;
    const char* text;
    int line;
    const char* says;
};

TEST(PixelArt, MalformedSpritesNameFileAndLine) {
    // A text row holds all frames side by side, so its length is width times frames: 2x2 with
    // frames=2 needs 4 characters, and the third row line, with 3, is refused.
    const BadCase cases[] = {
        {"unknown colour", "sprite a 2x1 frames=1\nq purple\nqq\nend\n", 2, "unknown colour 'purple'"},
        {"ragged row", "sprite a 2x2 frames=2\no ink\noooo\nooo\nend\n", 4, "row has 3 characters, expected 4"},
        {"too few rows", "sprite a 2x3 frames=1\no ink\noo\noo\nend\n", 5, "expected 3 rows, got 2"},
        {"too many rows", "sprite a 2x1 frames=1\no ink\noo\noo\nend\n", 4, "more than 1 rows"},
        {"frames=0", "sprite a 2x1 frames=0\no ink\n\nend\n", 1, "frames must be 1 to"},
        {"frames not a number", "sprite a 2x1 frames=two\noo\nend\n", 1, "frames must be"},
        {"no frames", "sprite a 2x1\n..\nend\n", 1, "expected 'sprite NAME"},
        {"no frames with pivot", "sprite a 2x1 pivot=1,1\n..\nend\n", 1, "missing frames=N"},
        {"bad size", "sprite a 16by16 frames=1\nend\n", 1, "must be WxH"},
        {"zero size", "sprite a 0x4 frames=1\nend\n", 1, "must be 1 to 256"},
        {"pivot far outside", "sprite a 4x4 frames=1 pivot=9,1\n", 1, "too far outside the 4x4 frame"},
        {"pivot far above", "sprite a 4x4 frames=1 pivot=0,-5\n", 1, "too far outside"},
        {"pivot malformed", "sprite a 4x4 frames=1 pivot=5\n", 1, "must be X,Y"},
        {"unknown option", "sprite a 4x4 frames=1 fps=8\n", 1, "unknown option 'fps=8'"},
        {"bad name", "sprite Hero 1x1 frames=1\n.\nend\n", 1, "lower-case"},
        {"duplicate sprite", "sprite a 1x1 frames=1\n.\nend\n\nsprite a 1x1 frames=1\n.\nend\n", 5,
         "'a' is already defined on line 1"},
        {"key used twice", "sprite a 1x1 frames=1\no ink\no red\no\nend\n", 3, "key 'o' is used twice"},
        {"key shadows a shared key", "o ink\nsprite a 1x1 frames=1\no red\no\nend\n", 3, "used twice"},
        {"dot as key", "sprite a 1x1 frames=1\n. ink\n.\nend\n", 2, "always transparent"},
        {"key with two colours", "sprite a 1x1 frames=1\no ink red\no\nend\n", 2, "one colour name"},
        {"character without key", "sprite a 3x1 frames=1\no ink\noxo\nend\n", 3, "'x' in column 2 has no key"},
        {"blank inside a row", "sprite a 4x1 frames=1\no ink\noo o\nend\n", 3, "byte 0x20 in column 3"},
        {"key among rows", "sprite a 1x2 frames=1\no ink\no\nr red\no\nend\n", 4, "key line among the rows"},
        {"no end at file end", "\n\nsprite a 1x1 frames=1\no ink\no\n", 3, "'a': has no 'end'"},
        {"no end before next", "sprite a 1x1 frames=1\n.\nsprite b 1x1 frames=1\n.\nend\n", 1, "'a': has no 'end'"},
        {"stray text", "o ink\nhello there\n", 2, "expected 'sprite NAME WxH"},
        {"shared key after a sprite", "sprite a 1x1 frames=1\n.\nend\no ink\n", 4, "before the first sprite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string msg = errorOf([&] { PixelArt::parse(c.text, testPalette(), "art/bad.txt"); });
        // An empty message means nothing was thrown; stopping here gives a clearer failure than
        // two failed searches in an empty string.
        ASSERT_FALSE(msg.empty()) << "parsed without complaint";
        EXPECT_NE(msg.find("art/bad.txt: line " + std::to_string(c.line) + ": "), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
}

TEST(PixelArt, MalformedPalettesNameFileAndLine) {
    std::string tooMany;
    for (int i = 0; i < 33; ++i) tooMany += "c" + std::to_string(i) + " #000000\n";
    const BadCase cases[] = {
        {"short hex", "ink #10101\n", 1, "must be #RRGGBB"},
        {"not hex", "# dark\nink #10101g\n", 2, "must be #RRGGBB"},
        {"no value", "ink\n", 1, "expected 'name #RRGGBB'"},
        {"extra word", "ink #101010 dark\n", 1, "expected 'name #RRGGBB'"},
        {"twice", "ink #101010\nred #ff0000\nink #000000\n", 3, "'ink' is defined twice"},
        {"bad name", "Ink #101010\n", 1, "lower-case"},
        {"more than 32", tooMany.c_str(), 33, "more than 32 colours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string msg = errorOf([&] { Palette::parse(c.text, "pal.txt"); });
        ASSERT_FALSE(msg.empty()) << "parsed without complaint";
        EXPECT_NE(msg.find("pal.txt: line " + std::to_string(c.line) + ": "), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
    // A palette with only comments and blanks has no single line at fault, so this message names
    // the file alone.
    EXPECT_NE(
        errorOf([] { Palette::parse("# nothing here\n\n", "pal.txt"); }).find("pal.txt: the palette has no colours"),
        std::string::npos);
}

TEST(PixelArt, PaletteReadsColoursAndComments) {
    const Palette& p = testPalette();
    ASSERT_EQ(p.size(), 3u);
    ASSERT_NE(p.find("gold"), nullptr);
    // The text gives only red, green and blue; alpha comes out as 255, fully opaque.
    EXPECT_EQ(*p.find("gold"), (Rgba{0xff, 0xc0, 0x00, 255}));
    EXPECT_EQ(p.find("purple"), nullptr);
    // Entries keep the order of the text: sorted by name, gold would come first.
    EXPECT_EQ(p.entries().front().first, "ink");
}

// Both frames sit next to each other in each text row, while at() takes the frame and a position
// inside it. The frames differ, so mixing up the frame offset or the row order shows up as a wrong
// colour.
TEST(PixelArt, TwoFrameSpriteReadsPixelByPixel) {
    // Shared key, a comment among the rows, CRLF endings and trailing blanks.
    const std::string text = "# shared\r\n"
                             "o ink\r\n"
                             "sprite blink 3x2 frames=2\r\n"
                             "y gold   # eyes\r\n"
                             "r red\r\n"
                             "oyo.r.  \r\n"
                             "# second row\r\n"
                             ".o.yyr\r\n"
                             "end\r\n";
    auto sprites = PixelArt::parse(text, testPalette(), "blink.txt");
    ASSERT_EQ(sprites.size(), 1u);
    const PixelSprite& s = sprites[0];
    EXPECT_EQ(s.name, "blink");
    EXPECT_EQ(s.frameWidth, 3);
    EXPECT_EQ(s.frameHeight, 2);
    EXPECT_EQ(s.frames, 2);
    // 3 wide, 2 high, 2 frames: 12 pixels, with neither the comment line nor the trailing blanks
    // counted.
    ASSERT_EQ(s.pixels.size(), 12u);

    const std::map<char, Rgba> colour{{'.', Rgba{}},
                                      {'o', *testPalette().find("ink")},
                                      {'y', *testPalette().find("gold")},
                                      {'r', *testPalette().find("red")}};
    const char* rows[] = {"oyo.r.", ".o.yyr"};
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                SCOPED_TRACE(testing::Message() << "frame " << frame << " x " << x << " y " << y);
                // Frame 1 starts at column 3 of the row: frame 1, x 0, y 0 reads the 'r' of
                // "oyo.r."... 1 * 3 + 0 = 3 is '.', and x 1 is the 'r'.
                EXPECT_EQ(s.at(frame, x, y), colour.at(rows[y][frame * 3 + x]));
            }
    // Outside the sheet reads as transparent instead of running off the pixels.
    for (auto [f, x, y] :
         std::initializer_list<std::tuple<int, int, int>>{{2, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {1, -1, 1}, {0, 0, 2}})
        EXPECT_EQ(s.at(f, x, y), Rgba{});
}

// Without a pivot, x is half the width and y lies 8 above the bottom edge, but not above the top:
// height 20 gives 12, height 4 would give -4 and becomes 0. A given pivot may lie on the frame's
// edge or somewhat past it, and its place among the options does not matter.
TEST(PixelArt, PivotDefaultsToCellCentreAndCanBeGiven) {
    struct Case {
        const char* header;
        int x, y;
    } cases[] = {
        {"sprite p 16x16 frames=1", 8, 8},  // centred on its cell
        {"sprite p 16x20 frames=1", 8, 12}, // overhangs upwards
        {"sprite p 16x4 frames=1", 8, 0},   // shorter than half a cell: top edge
        {"sprite p 16x20 frames=1 pivot=3,19", 3, 19},
        {"sprite p 4x4 pivot=4,0 frames=1", 4, 0},
        {"sprite p 16x16 frames=1 pivot=3,26", 3, 26}, // floats above its owner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        std::string text = std::string(c.header) + "\n";
        int w = 0, h = 0;
        // The size is read back from the header so that the rows built below always match it. The
        // literal text is part of the pattern, so new cases must also name their sprite p.
        std::sscanf(c.header, "sprite p %dx%d", &w, &h);
        // One row per pixel of height, exactly w dots wide; that is enough only because these
        // headers all say frames=1.
        for (int r = 0; r < h; ++r) text += std::string(static_cast<size_t>(w), '.') + "\n";
        text += "end\n";
        auto sprites = PixelArt::parse(text, testPalette(), "p.txt");
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].pivotX, c.x);
        EXPECT_EQ(sprites[0].pivotY, c.y);
    }
}

// Gives each test a temporary folder named after the test, so tests of this fixture do not share
// files.
class SpriteFolder : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pixelart_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; a stray sprite file would change
        // the counts and the duplicate check.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "b");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Binary mode keeps line endings as written. The stream is a temporary, so the file is closed
    // when the statement ends and can be read at once. Folders are not created here, which is why
    // SetUp makes b.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel, std::ios::binary) << text; }
    std::filesystem::path dir_;
};

// Files are read in path order, not in the order written: a.txt comes before b/two.txt although it
// was written later. Subfolders are included, while palette.txt and the .md file are not taken for
// sprite files.
TEST_F(SpriteFolder, ReadsEveryFileSortedAndRefusesNamesUsedTwice) {
    write("palette.txt", "ink #000000\n");
    write("b/two.txt", "sprite two 1x1 frames=1\n.\nend\n");
    write("a.txt", "o ink\nsprite one 1x1 frames=1\no\nend\n");
    write("b/notes.md", "not a sprite file");
    auto sprites = PixelArt::loadFolder(dir_);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "one");
    EXPECT_EQ(sprites[1].name, "two");
    EXPECT_EQ(sprites[0].at(0, 0, 0), (Rgba{0, 0, 0, 255}));

    write("b/three.txt", "\nsprite one 1x1 frames=1\n.\nend\n");
    std::string msg = errorOf([&] { PixelArt::loadFolder(dir_); });
    EXPECT_NE(msg.find((dir_ / "b/three.txt").string() + ": line 2: sprite 'one' is already defined in " +
                       (dir_ / "a.txt").string()),
              std::string::npos)
        << msg;
}

// The sprite here is all dots and uses no colour, yet the missing palette is still an error.
TEST_F(SpriteFolder, MissingPaletteOrFolderIsAContentError) {
    write("a.txt", "sprite one 1x1 frames=1\n.\nend\n");
    EXPECT_NE(errorOf([&] { PixelArt::loadFolder(dir_); }).find("palette.txt: cannot read"), std::string::npos);
    EXPECT_NE(errorOf([&] { PixelArt::loadFolder(dir_ / "nowhere"); }).find("not a folder"), std::string::npos);
}

// What the stage, the tiles and the hero cannot do without.
TEST(PixelArt, ShippedSpritesHaveEverythingTheStageAndHeroNeed) {
    const std::filesystem::path dir = std::filesystem::path(LABIRINTO_SOURCE_CONTENT) / "sprites";
    EXPECT_LE(PixelArt::loadPalette(dir).size(), 32u);
    // Declared outside the assertion because the macro runs its statement in a scope of its own.
    std::vector<PixelSprite> sprites;
    ASSERT_NO_THROW(sprites = PixelArt::loadFolder(dir));
    std::map<std::string, const PixelSprite*> byName;
    // The map points into the vector, so sprites must not grow or be reassigned after this.
    for (const auto& s : sprites) byName[s.name] = &s;

    struct Need {
        std::string name;
        int w, h, frames;
    };
    // Sizes and frame counts must match exactly: extra frames fail as well as missing ones.
    // Sprites not listed here are not checked beyond loading.
    std::vector<Need> needs = {
        {"trap_spike", 16, 16, 2},
        {"trap_web", 16, 16, 1},
        {"trap_falsewall", 16, 16, 1},
        {"floor_tutorial", 16, 16, 1},
        {"falsewall", 16, 16, 4},
        {"door", 16, 20, 4},
        {"key", 16, 16, 4},
        {"coin", 16, 16, 4},
        {"herb", 16, 16, 1},
        {"powerup", 16, 16, 4},
        {"chest", 16, 16, 3},
        {"chest_boss", 16, 16, 3},
        {"vault", 16, 16, 3},
        {"key_crystal", 16, 16, 4},
        {"hero_death", 16, 20, 6},
        {"hero_balloon", 16, 16, 2},
        {"hero_aura", 16, 20, 4},
    };
    for (std::string g : {"dungeon", "ruins", "cavern", "arena"}) {
        needs.push_back({"floor_" + g, 16, 16, 6});
        needs.push_back({"wall_" + g, 16, 16, 16});
    }
    // Four directions times four actions add 16 sheets, such as hero_walk_up with 4 frames.
    for (std::string d : {"up", "down", "left", "right"}) {
        needs.push_back({"hero_idle_" + d, 16, 20, 2});
        needs.push_back({"hero_walk_" + d, 16, 20, 4});
        needs.push_back({"hero_attack_" + d, 16, 20, 3});
        needs.push_back({"hero_hurt_" + d, 16, 20, 1});
    }
    for (const auto& n : needs) {
        SCOPED_TRACE(n.name);
        auto it = byName.find(n.name);
        // Stops the test at the first missing sprite, since the iterator is dereferenced next;
        // wrong sizes only record a failure and let the loop go on.
        ASSERT_TRUE(it != byName.end()) << "missing";
        EXPECT_EQ(it->second->frameWidth, n.w);
        EXPECT_EQ(it->second->frameHeight, n.h);
        EXPECT_EQ(it->second->frames, n.frames);
    }
}

} // namespace
