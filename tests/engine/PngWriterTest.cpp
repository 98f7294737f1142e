// Screenshots are written by our own PNG writer: what a PNG reader gets back is the
// picture, pixel for pixel, small or large enough to be deflated in bands.
#include "engine/PngWriter.h"
#include "support/TempDir.h"
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(PngWriter, AReaderGetsBackEveryPixel) {
    testsupport::TempDir dir;
    const struct { int w, h; } casos[] = {{1, 1}, {37, 5}, {1601, 907}};
    std::mt19937 rng(7);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Rows with a spare pixel at their end, as a surface's pitch may have; flat
        // runs and noise, so both kinds of compression are exercised.
        const int pitch = (c.w + 1) * 4;
        std::vector<uint8_t> rgba(size_t(pitch) * size_t(c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                uint8_t* p = &rgba[size_t(y) * pitch + size_t(x) * 4];
                const bool ruido = (x / 50 + y / 30) % 2;
                for (int k = 0; k < 3; ++k) p[k] = ruido ? uint8_t(rng()) : uint8_t(x * (k + 1) + y);
                p[3] = uint8_t(rng()); // not kept: the picture is opaque
            }
        const auto file = dir.path / "quadro.png";
        std::string error;
        ASSERT_TRUE(engine::writePng(file, rgba.data(), c.w, c.h, pitch, &error)) << error;
        SDL_Surface* lido = IMG_Load(file.c_str());
        ASSERT_NE(lido, nullptr) << IMG_GetError();
        SDL_Surface* rgba32 = SDL_ConvertSurfaceFormat(lido, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(lido);
        ASSERT_NE(rgba32, nullptr);
        ASSERT_EQ(rgba32->w, c.w);
        ASSERT_EQ(rgba32->h, c.h);
        size_t diferentes = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint8_t* a = &rgba[size_t(y) * pitch + size_t(x) * 4];
                const uint8_t* b = static_cast<const uint8_t*>(rgba32->pixels) + size_t(y) * rgba32->pitch + x * 4;
                diferentes += a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || b[3] != 255;
            }
        SDL_FreeSurface(rgba32);
        EXPECT_EQ(diferentes, 0u);
    }
}

TEST(PngWriter, AFileThatCannotBeWrittenSaysWhy) {
    testsupport::TempDir dir;
    const uint8_t pixel[4] = {1, 2, 3, 255};
    std::string error;
    EXPECT_FALSE(engine::writePng(dir.path / "nao" / "ha" / "q.png", pixel, 1, 1, 4, &error));
    EXPECT_FALSE(error.empty());
}
