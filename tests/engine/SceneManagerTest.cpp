/*
 * Tests scene changes, where a load is requested first and carried out by apply(), which runs the
 * builder registered for that number. Requests may use a number or a path, and the background kind
 * needs one more apply().
 */
#include "engine/SceneManager.h"
#include "engine/Scene.h"
#include <gtest/gtest.h>

using namespace engine;

TEST(SceneManager, LoadsByNumberAndPathKeepsPersistentObjectsAndFallsBack) {
    Clock clock;
    Scene scene(clock);
    SceneManager sm;
    // Records the builders in the order they run, for the check at the end.
    std::vector<int> built;
    for (int n : {1, 10})
        sm.add(n, n == 10 ? "Scenes/Menu" : "Scenes/Stage", [&, n](Scene& s) {
            built.push_back(n);
            s.createObject("thing" + std::to_string(n));
        });
    sm.add(99, "Scenes/Loading", [&](Scene&) { built.push_back(99); });

    sm.load(1);
    EXPECT_TRUE(sm.apply(scene));
    GameObject& music = scene.createObject("Music");
    music.persistent = true;
    // Handles taken before the change tell afterwards which objects are still alive.
    auto keep = music.self();
    auto gone = scene.findByName("thing1")->self();

    sm.load("Scenes/Loading");
    sm.apply(scene);
    EXPECT_EQ(sm.current(), 99);
    EXPECT_TRUE(keep) << "marked objects survive scene changes";
    EXPECT_FALSE(gone);

    sm.load(4); // a number the game does not have goes to the menu
    sm.apply(scene);
    EXPECT_EQ(sm.current(), 10);
    sm.reload();
    sm.apply(scene);
    EXPECT_EQ(built, (std::vector<int>{1, 99, 10, 10}));
}

TEST(SceneManager, BackgroundLoadCompletesOnALaterFrame) {
    Clock clock;
    Scene scene(clock);
    SceneManager sm;
    sm.add(1, "Scenes/Stage", [](Scene& s) { s.createObject("stage"); });
    auto op = sm.loadAsync(1);
    // The first apply() leaves the scene unbuilt; the second builds it and sets isDone.
    EXPECT_FALSE(sm.apply(scene));
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(sm.apply(scene));
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(scene.findByName("stage"), nullptr);
}
