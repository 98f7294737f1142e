/*
 * Checks how a 320x180 picture is scaled and centred in outputs of many shapes, and how points
 * travel between the two. A table fixes scale, position and size for each output, then general
 * rules are checked on the same results. Empty or negative sizes must give an empty fit that can
 * still be asked for a point, and the last test maps points out and back.
 */
#include "engine/PictureFit.h"
#include <gtest/gtest.h>
#include <string>

using engine::fitPicture;
using engine::PictureFit;
using engine::Vec2;

// The limit is the smaller of outW/320 and outH/180. The rows pin the change-over closely: 2 of
// 2.25 (720 wide, 88.9 %) stays a fraction, while 2 of 2.1875 (700 wide, 91.4 %) drops to the
// whole scale.
TEST(PictureFit, WholeScaleWhenItFillsNearlyAllElseTheLargestFraction) {
    const struct {
        int outW, outH;
        float scale;
        bool whole;
        int x, y, w, h;
    } casos[] = {
        {1280, 720, 4, true, 0, 0, 1280, 720},
        {1920, 1080, 6, true, 0, 0, 1920, 1080},
        {1366, 768, 4, true, 43, 24, 1280, 720},     // 4 of 4.27 fills 94 %
        {700, 400, 2, true, 30, 20, 640, 360},       // 2 of 2.19 fills 91 %
        {844, 390, 2, true, 102, 15, 640, 360},      // a phone held sideways: 2 of 2.17
        {800, 600, 2.5f, false, 0, 75, 800, 450},    // 2 would fill 80 % of the width
        {720, 1280, 2.25f, false, 0, 437, 720, 405}, // upright: the band spans the width
        {390, 844, 1.21875f, false, 0, 312, 390, 219},
        {160, 90, 0.5f, false, 0, 0, 160, 90}, // smaller than the picture itself
        {100, 100, 0.3125f, false, 0, 22, 100, 56},
        {961, 541, 3, true, 0, 0, 960, 540}, // odd sizes: centred, the odd pixel spare
        {1, 1, 1 / 320.0f, false, 0, 0, 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
        const PictureFit f = fitPicture(320, 180, c.outW, c.outH);
        EXPECT_FLOAT_EQ(f.scale, c.scale);
        EXPECT_EQ(f.whole, c.whole);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.w, c.w);
        EXPECT_EQ(f.h, c.h);
        // Always inside the output, centred to the pixel.
        EXPECT_GE(f.x, 0);
        EXPECT_GE(f.y, 0);
        EXPECT_LE(f.x + f.w, c.outW);
        EXPECT_LE(f.y + f.h, c.outH);
        // The two margins may differ by one pixel: 961 wide holds 960, leaving 0 on the left and 1
        // on the right.
        EXPECT_LE(std::abs((c.outW - f.x - f.w) - f.x), 1);
        EXPECT_LE(std::abs((c.outH - f.y - f.h) - f.y), 1);
    }
}

TEST(PictureFit, NothingFitsAnEmptyOutputOrPicture) {
    const int sizes[][4] = {{320, 180, 0, 0}, {320, 180, 0, 720}, {320, 180, 1280, -5}, {0, 180, 1280, 720}};
    for (const auto& s : sizes) {
        const PictureFit f = fitPicture(s[0], s[1], s[2], s[3]);
        EXPECT_EQ(f.scale, 0);
        EXPECT_EQ(f.w, 0);
        EXPECT_EQ(f.h, 0);
        EXPECT_EQ(f.toLogical({10, 10}), (Vec2{0, 0})) << "no division by a zero scale";
    }
}

TEST(PictureFit, OutputAndLogicalPixelsMapBothWays) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        const PictureFit f = fitPicture(320, 180, w, h);
        EXPECT_EQ(f.toOutput({0, 0}), (Vec2{float(f.x), float(f.y)}));
        // The far corner must meet the far edge of the fitted rectangle: at 800x600, scale 2.5 and
        // y 75 put it at 800,525.
        const Vec2 corner = f.toOutput({320, 180});
        EXPECT_NEAR(corner.x, f.x + f.w, 0.5f);
        EXPECT_NEAR(corner.y, f.y + f.h, 0.5f);
        const Vec2 p{123.5f, 77.25f};
        const Vec2 back = f.toLogical(f.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}
