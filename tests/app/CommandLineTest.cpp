/*
 * Feeds argument lists to `parseCommandLine` and checks the two outcomes it can have: an options
 * object with the values converted to their types, or an empty result with a message in `err`.
 * Options that take a value read it from the next argument, and some pairs are refused even though
 * each option is valid alone.
 */
#include "app/CommandLine.h"
#include <gtest/gtest.h>

using app::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    std::string err;
    auto o =
        parseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--scene", "1", "--stage", "5", "--data-dir",
                          "/tmp/d", "--content", "mods", "--screenshot", "s.png", "--dump-state", "s.json"},
                         err);
    // Stops the test on a refusal, since the lines below dereference `o`; the message then shows
    // what was refused.
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->scene, 1);
    EXPECT_EQ(o->stage, 5);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->content, "mods");
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->dumpState, "s.json");
    auto sz =
        parseCommandLine({"--size", "720x1280", "--record", "r.rec", "--pixel-ratio", "2.6", "--measure-ui"}, err);
    ASSERT_TRUE(sz) << err;
    EXPECT_EQ(sz->size, std::make_pair(720, 1280));
    EXPECT_FLOAT_EQ(*sz->pixelRatio, 2.6f);
    EXPECT_TRUE(sz->measureUi);
    EXPECT_EQ(sz->record, "r.rec");
    auto ft = parseCommandLine({"--frame-times", "quadros.txt"}, err);
    ASSERT_TRUE(ft) << err;
    EXPECT_EQ(ft->frameTimes, "quadros.txt");
    EXPECT_FALSE(parseCommandLine({"--frame-times"}, err));
    auto s = parseCommandLine({"--seconds", "2.5"}, err);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(*s->seconds, 2.5);
    auto b = parseCommandLine({"--bot", "--bot-report", "r.json"}, err);
    ASSERT_TRUE(b) << err;
    EXPECT_TRUE(b->bot);
    EXPECT_EQ(b->botReport, "r.json");
}

TEST(CommandLine, RefusesBadInputNamingIt) {
    // `mention` is a piece of text the message must contain. "12x" has to be refused whole rather
    // than read as 12, and 99999999999999 is past the 32-bit limit of 2147483647. `--bot-report`
    // is refused without `--bot`, and `--replay` does not go with a seed.
    struct Case {
        std::vector<std::string> args;
        std::string mention;
    } cases[] = {
        {{"--bot-report", "r.json"}, "--bot"},
        {{"--bot", "--bot-report"}, "--bot-report"},
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames", "99999999999999"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seed", "-3"}, "--seed"},
        {{"--scene", "x"}, "--scene"},
        {{"--stage", "0"}, "--stage"},
        {{"--frames", "5", "--seconds", "1"}, "together"},
        {{"--data-dir"}, "--data-dir"},
        {{"headless"}, "headless"},
        {{"--size", "100x100"}, "--size"},
        {{"--size", "1280"}, "--size"},
        {{"--pixel-ratio", "0"}, "--pixel-ratio"},
        {{"--pixel-ratio", "3x"}, "--pixel-ratio"},
        {{"--pixel-ratio", "nan"}, "--pixel-ratio"},
        {{"--pixel-ratio"}, "--pixel-ratio"},
        {{"--record", "a", "--replay", "b"}, "together"},
        {{"--replay", "a", "--seed", "3"}, "recording"},
    };
    for (const auto& c : cases) {
        // A fresh string per case, so a message left by the previous one cannot satisfy the
        // search.
        std::string err;
        EXPECT_FALSE(parseCommandLine(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.mention), std::string::npos) << err;
    }
}
