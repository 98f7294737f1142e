/*
 * Feeds the bot's report a scripted sequence of runs, stage starts, clears, deaths and boss wins,
 * then reads the totals back through its JSON form. Stage events carry their stage number, so a
 * stage's figures add up across runs, while runs, bosses and the furthest stage are kept for the
 * report as a whole.
 */
#include "bot/RelatorioRobo.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using bot::RelatorioRobo;

TEST(RelatorioRobo, MedianOfOddEvenAndUnsortedCounts) {
    struct Case {
        std::vector<double> valores;
        double mediana;
    } cases[] = {
        {{}, 0},
        {{7}, 7},
        {{30, 10, 20}, 20},
        {{40, 10, 30, 20}, 25},
    };
    // An even count takes the mean of the middle two once sorted: 10, 20, 30, 40 gives (20 + 30) /
    // 2 = 25.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RelatorioRobo::mediana(c.valores), c.mediana);
}

TEST(RelatorioRobo, TalliesEachStageApartAndWritesTheReportShape) {
    RelatorioRobo r;
    r.comecarPartida();
    r.comecarEstagio(3);
    r.guardarMoedas(3, 12);
    r.vencerEstagio(3, 40.5);
    r.comecarEstagio(4);
    r.morrer(4, 9);
    r.comecarEstagio(4); // the revive starts it again
    r.morrer(4, -2);     // nothing carried: no negative loss
    r.comecarPartida();
    r.comecarEstagio(3);
    r.vencerEstagio(3, 20.25);
    r.comecarEstagio(9);
    r.vencerChefe(9);
    r.vencerEstagio(9, 90);
    r.comecarPartida(); // back in the same arena after a later death: the same boss
    r.comecarEstagio(9);
    r.vencerChefe(9);

    const auto j = r.json();
    EXPECT_EQ(j["runs"], 3);
    EXPECT_EQ(j["bosses"], 1) << "a boss beaten twice is one boss";
    EXPECT_EQ(j["furthestStage"], 9);
    const auto& tres = j["stages"]["3"];
    EXPECT_EQ(tres["attempts"], 2);
    EXPECT_EQ(tres["clears"], 2);
    EXPECT_EQ(tres["deaths"], 0);
    // Clears of 40.5 and 20.25 s have the median 30.375, written rounded to two decimals.
    EXPECT_DOUBLE_EQ(tres["medianSecondsToClear"].get<double>(), 30.38);
    EXPECT_EQ(tres["coinsBanked"], 12);
    const auto& quatro = j["stages"]["4"];
    EXPECT_EQ(quatro["attempts"], 2);
    EXPECT_EQ(quatro["clears"], 0);
    EXPECT_EQ(quatro["deaths"], 2);
    EXPECT_EQ(quatro["coinsLost"], 9);
    // A stage without clears reports null, although mediana gives 0 for an empty list.
    EXPECT_TRUE(quatro["medianSecondsToClear"].is_null());
    EXPECT_FALSE(j["stages"].contains("5"));
}
