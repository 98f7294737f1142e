/*
 * Feeds JSON animation controllers to an Animator and checks the state, sprite, frame and event
 * calls that follow. The text is parsed and built into an AnimationController, which is handed to
 * an Animator sitting beside a SpriteRenderer on a scene object. A test sets parameters, calls
 * advance with a chosen step, then reads the results, so timing depends on the steps given and not
 * on real time. The last test stays at the building stage and checks which controllers are
 * refused.
 */
#include "engine/Animator.h"
#include "engine/ContentError.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Both looping and one-shot clips are here. "Andando" has no "loop" key and is expected to wrap,
// while the two clips with an "end" event set "loop" to false. "Atacando" has uneven frames: frame
// 1 starts at 0.1 s, frame 2 at 0.15 s, and the clip ends at 0.35 s. Changing these times breaks
// the steps the tests use.
const char* kHero = R"({
  "parameters": { "Andando": "bool", "Direcao": "int", "Atacar": "trigger", "Morto": "bool" },
  "default": "Parado",
  "states": {
    "Parado": { "sprite": { "by": "Direcao", "values": ["up", "down", "left", "right"] }, "frames": [0, 1], "frameTime": 0.5 },
    "Andando": { "sprite": "walk", "frames": [0, 1, 2, 3], "frameTime": 0.1 },
    "Atacando": { "sprite": "attack", "frames": [0, 1, 2], "durations": [0.1, 0.05, 0.2], "loop": false,
                  "events": [ { "frame": 1, "call": "ataqueFeito" }, { "frame": "end", "call": "resetarAtacar" } ] },
    "Morrendo": { "sprite": "death", "frames": [0, 1], "frameTime": 0.1, "loop": false,
                  "events": [ { "frame": "end", "call": "morrer" } ] }
  },
  "transitions": [
    { "from": "*", "to": "Morrendo", "when": [["Morto", "==", true]] },
    { "from": "Parado", "to": "Atacando", "when": [["Atacar"]] },
    { "from": "Andando", "to": "Atacando", "when": [["Atacar"]] },
    { "from": "Parado", "to": "Andando", "when": [["Andando", "==", true]] },
    { "from": "Andando", "to": "Parado", "when": [["Andando", "==", false]] },
    { "from": "Atacando", "to": "Parado", "exitTime": true }
  ]
})";

// The scene is built from the clock, so the clock has to be declared first. The raw pointers refer
// to things the scene made and are usable only as long as this rig lives.
struct Rig {
    Clock clock;
    Scene scene{clock};
    GameObject* obj;
    Animator* anim;
    SpriteRenderer* sprite;
    std::vector<std::string> events;
    Rig() {
        auto ctl = std::make_shared<AnimationController>(
            AnimationController::fromJson(nlohmann::json::parse(kHero), "hero.json"));
        obj = &scene.createObject("hero");
        sprite = &obj->addComponent<SpriteRenderer>();
        anim = &obj->addComponent<Animator>(ctl);
        // The handlers keep a pointer to this rig, so it must stay where it was built: a copy's
        // animator calls would still write to the first rig's list. Names are appended in call
        // order, which lets the tests check order and repeats together.
        for (auto name : {"ataqueFeito", "resetarAtacar", "morrer"})
            anim->on(name, [this, name] { events.push_back(name); });
    }
    void tick(float dt) { anim->advance(dt); }
};

} // namespace

// The default state is current before any advance. Direction 2 then picks the third of the four
// sprite names, "left", because the values are indexed from zero.
TEST(Animator, IntParameterPicksTheFacingAndBoolSwitchesState) {
    Rig r;
    EXPECT_EQ(r.anim->state(), "Parado");
    r.anim->setInteger("Direcao", 2);
    r.tick(0.01f);
    EXPECT_EQ(r.sprite->sprite, "left");
    r.anim->setBool("Andando", true);
    r.tick(0.01f);
    EXPECT_EQ(r.anim->state(), "Andando");
    EXPECT_EQ(r.sprite->sprite, "walk");
    // Frames last 0.1 s, so 0.25 s into the walk falls in frame 2, which covers 0.2 to 0.3 s. The
    // 0.01 s step that entered the state is too small to change that, whether or not it counts.
    r.tick(0.25f);
    EXPECT_EQ(r.sprite->frame, 2);
    r.tick(0.2f); // wraps round the loop
    EXPECT_EQ(r.sprite->frame, 0);
    r.anim->setBool("Andando", false);
    r.tick(0.01f);
    EXPECT_EQ(r.anim->state(), "Parado");
}

// Follows one attack from the trigger to the return to "Parado", with steps placed on either side
// of the moment frame 1 begins.
TEST(Animator, TriggerFiresOnceAndEventsRunAtTheirFrame) {
    Rig r;
    r.anim->setTrigger("Atacar");
    r.tick(0.01f);
    EXPECT_EQ(r.anim->state(), "Atacando");
    EXPECT_FALSE(r.anim->getBool("Atacar")) << "a trigger is used up by its transition";
    // About 0.05 s into the clip, still inside frame 0, which lasts 0.1 s. The next equal step
    // reaches frame 1 and its event.
    r.tick(0.05f);
    EXPECT_TRUE(r.events.empty()) << "hit frame not reached yet";
    r.tick(0.05f);
    EXPECT_EQ(r.events, std::vector<std::string>{"ataqueFeito"});
    // Takes the clip to about 0.4 s, past its 0.35 s end. The list must still hold the first event
    // once, with the end event after it.
    r.tick(0.3f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"ataqueFeito", "resetarAtacar"}));
    r.tick(0.01f);
    EXPECT_EQ(r.anim->state(), "Parado") << "leaves once the clip has played through";
}

TEST(Animator, LargeStepStillFiresEveryCrossedEventOnce) {
    Rig r;
    r.anim->setTrigger("Atacar");
    r.tick(0.01f);
    // One step far longer than the 0.35 s clip passes both frame 1 and the end. Looking only at
    // the frame landed on would lose the first event.
    r.tick(5.0f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"ataqueFeito", "resetarAtacar"}));
}

TEST(Animator, AnyStateTransitionWinsAndEndEventFires) {
    Rig r;
    r.anim->setBool("Andando", true);
    r.tick(0.01f);
    r.anim->setBool("Morto", true);
    r.tick(0.01f);
    EXPECT_EQ(r.anim->state(), "Morrendo");
    // The clip lasts 0.2 s, so three steps go past its end. "Morto" stays true throughout, and the
    // single "morrer" shows that the any-state transition neither keeps restarting the clip nor
    // repeats its end event.
    r.tick(0.1f);
    r.tick(0.1f);
    r.tick(0.1f);
    EXPECT_EQ(r.events, std::vector<std::string>{"morrer"});
}

// An any-state transition with exceptions leaves every state but those: an attack
// clip it spares still reaches its event frame.
TEST(Animator, AnyStateTransitionSparesTheStatesItExcepts) {
    const char* ctl = R"({
      "parameters": { "Atacar": "trigger", "Ferido": "trigger" },
      "default": "Parado",
      "states": {
        "Parado": { "sprite": "idle", "frames": [0], "frameTime": 0.5 },
        "Atacando": { "sprite": "attack", "frames": [0, 1], "frameTime": 0.1, "loop": false,
                      "events": [ { "frame": 1, "call": "causarDano" } ] },
        "Ferido": { "sprite": "hit", "frames": [0], "frameTime": 0.1, "loop": false }
      },
      "transitions": [
        { "from": "*", "except": ["Atacando"], "to": "Ferido", "when": [["Ferido"]] },
        { "from": "Parado", "to": "Atacando", "when": [["Atacar"]] },
        { "from": "Atacando", "to": "Parado", "exitTime": true },
        { "from": "Ferido", "to": "Parado", "exitTime": true }
      ]
    })";
    Clock clock;
    Scene scene{clock};
    GameObject& o = scene.createObject("squire");
    o.addComponent<SpriteRenderer>();
    auto& a = o.addComponent<Animator>(
        std::make_shared<AnimationController>(AnimationController::fromJson(nlohmann::json::parse(ctl), "s.json")));
    int golpes = 0;
    a.on("causarDano", [&] { ++golpes; });
    a.setTrigger("Ferido");
    a.advance(0.01f);
    EXPECT_EQ(a.state(), "Ferido") << "every other state is left";
    // Plays past the 0.1 s hit clip; the short step after it gives the exit-time transition an
    // advance in which to act.
    a.advance(0.2f);
    a.advance(0.01f);
    ASSERT_EQ(a.state(), "Parado");
    a.setTrigger("Atacar");
    a.advance(0.01f);
    ASSERT_EQ(a.state(), "Atacando");
    // The trigger is raised in mid-attack, when the only transition that asks for it excepts the
    // current state.
    a.setTrigger("Ferido");
    a.advance(0.01f);
    EXPECT_EQ(a.state(), "Atacando") << "the attack is spared";
    // Frame 1 starts at 0.1 s, so this step reaches it. Had the hit interrupted the attack, the
    // count would still be 0.
    a.advance(0.1f);
    EXPECT_EQ(golpes, 1) << "and reaches its blow";
}

TEST(Animator, MalformedControllersAreRefusedWithTheFile) {
    // These are well-formed JSON, so the refusal has to come from fromJson and not from the
    // parser. Among them are a default or target naming no state, two frames with one duration, an
    // event on frame 3 of a one-frame clip, an "end" event without "loop" set to false, and
    // "except" beside a named "from".
    const char* bad[] = {
        R"({"states": {}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [], "frameTime": 0.1}}})",
        R"({"default": "B", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0, 1], "durations": [0.1]}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1, "events": [{"frame": 3, "call": "x"}]}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1, "events": [{"frame": "end", "call": "x"}]}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}, "transitions": [{"from": "A", "to": "A", "when": [["Nope", "==", true]]}]})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}, "transitions": [{"from": "A", "to": "Z", "exitTime": true}]})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}, "transitions": [{"from": "*", "except": ["Z"], "to": "A", "exitTime": true}]})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}, "transitions": [{"from": "A", "except": ["A"], "to": "A", "exitTime": true}]})",
        R"({"parameters": {"d": "float"}, "default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}})",
        R"({"default": "A", "states": {"A": {"sprite": {"by": "missing", "values": ["a"]}, "frames": [0], "frameTime": 0.1}}})",
        // A misspelt optional key is refused, not silently ignored.
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1, "Loop": false}}})",
        R"({"default": "A", "states": {"A": {"sprite": "s", "frames": [0], "frameTime": 0.1}}, "transitions": [{"from": "A", "to": "A", "exittime": true}]})",
    };
    // Only ContentError is caught, so another exception type fails the test. An accepted text is
    // recorded without stopping the loop, and the message must carry the file name given to
    // fromJson.
    for (const char* text : bad) {
        try {
            AnimationController::fromJson(nlohmann::json::parse(text), "anim.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("anim.json"), std::string::npos);
        }
    }
}
