// The flash counter of --flash-report, on pictures made here.
#include "app/ContadorClaroes.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using app::ContadorClaroes;

namespace {

constexpr int kL = 64, kA = 36;

// `n` frames; `cor(frame, x, y)` gives each pixel's grey level.
ContadorClaroes contar(int n, const std::function<uint8_t(int, int, int)>& cor) {
    ContadorClaroes c;
    std::vector<uint8_t> px(size_t(kL) * kA * 4);
    for (int f = 0; f < n; ++f) {
        for (int y = 0; y < kA; ++y)
            for (int x = 0; x < kL; ++x) {
                uint8_t* p = &px[(size_t(y) * kL + size_t(x)) * 4];
                p[0] = p[1] = p[2] = cor(f, x, y);
                p[3] = 255;
            }
        c.quadro(px.data(), kL, kA);
    }
    return c;
}

} // namespace

TEST(ContadorClaroes, CountsFlashesOfALargeAreaPerSecondAndIgnoresSmallOnesAndSlowFades) {
    struct Caso {
        const char* nome;
        std::function<uint8_t(int, int, int)> cor;
        int esperado; // most flashes in a second over a quarter of the picture
    };
    const std::vector<Caso> casos = {
        // Black and white swapped every 6 frames: 5 flashes a second.
        {"whole picture at 5 Hz", [](int f, int, int) { return uint8_t((f / 6) % 2 ? 255 : 0); }, 5},
        // The same over the left half only: still large.
        {"half at 5 Hz", [](int f, int x, int) { return uint8_t(x < kL / 2 && (f / 6) % 2 ? 255 : 0); }, 5},
        // Twice a second: two flashes.
        {"whole at 2 Hz", [](int f, int, int) { return uint8_t((f / 15) % 2 ? 255 : 0); }, 2},
        // A corner of a twentieth: too small to count.
        {"small corner at 5 Hz", [](int f, int x, int y) { return uint8_t(x < 8 && y < 9 && (f / 6) % 2 ? 255 : 0); },
         0},
        // Light over 0.8 relative luminance both ways: not a flash.
        {"bright to brighter", [](int f, int, int) { return uint8_t((f / 6) % 2 ? 255 : 240); }, 0},
        // A fade from black to white over two seconds and back: one flash at most.
        {"slow fade", [](int f, int, int) { return uint8_t(f < 120 ? f * 2 : 255 - (f - 120) * 2); }, 0},
        // Nothing changes.
        {"still", [](int, int, int) { return uint8_t(60); }, 0},
    };
    for (const auto& c : casos) {
        const ContadorClaroes r = contar(240, c.cor);
        EXPECT_EQ(r.maximoPorSegundo(ContadorClaroes::kAreaGrande), c.esperado) << c.nome;
        EXPECT_EQ(r.quadros(), 240u) << c.nome;
    }
}

TEST(ContadorClaroes, ReportsEachSecondAndTheLargestChange) {
    // Flashing only in the third second (its last fall lands on the fourth).
    const ContadorClaroes r =
        contar(240, [](int f, int, int) { return uint8_t(f >= 120 && f < 180 && (f / 6) % 2 ? 255 : 0); });
    const auto j = r.relatorio();
    EXPECT_EQ(j["frames"], 240);
    EXPECT_EQ(j["large"]["flashesPerSecond"], nlohmann::json({0, 0, 4, 0}));
    EXPECT_EQ(j["large"]["maxFlashesPerSecond"], 5);
    EXPECT_DOUBLE_EQ(j["largestChange"]["area"].get<double>(), 1.0);
    EXPECT_EQ(j["largestChange"]["frame"], 126);
}
