/*
 * Builds small scenes, drives them frame by frame through a clock advanced by hand, and compares
 * the text the components log with the exact call order expected. Components write to a shared log
 * from awake, start and update, so a single vector comparison covers both the order of calls and
 * the absence of extra ones. The later tests use counters and references instead, to check delayed
 * calls, routines, destruction, time scale and lookups by type. Nothing moves between explicit
 * frame calls, which makes the results independent of real time.
 */
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Components hold a raw pointer to the log, so the scene may only be stepped while the log is
// alive. The tests declare the World first, so the log is destroyed before the scene; that works
// because no component defined here logs from a destructor.
struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
};

struct Steps : Behaviour {
    Log* log;
    std::string id;
    // The log pointer comes from the test and is not owned; the id is the prefix that tells two
    // instances apart in the shared log.
    Steps(Log* l, std::string i) : log(l), id(std::move(i)) {}
    void awake() override { log->add(id + ".awake"); }
    void start() override { log->add(id + ".start"); }
    void update() override { log->add(id + ".update"); }
};

// The same, stepping after the frame's game logic.
struct Tarde : Steps {
    using Steps::Steps;
    // Only the phase differs from the base, so a Steps and a Tarde on one object show whether the
    // phases are walked separately: the Steps update comes first even when the Tarde was added
    // earlier.
    Phase phase() const override { return Phase::Late; }
};

struct World {
    Clock clock;
    // The scene is bound to the clock declared above it. Members are initialised in declaration
    // order and destroyed in reverse, so swapping the two would hand the scene a clock that does
    // not exist yet.
    Scene scene{clock};
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Time moves before the scene steps, so a call due at the end of this fixed step
            // already counts as due within the same frame.
            clock.advance(Clock::kFixedStep);
            scene.step();
        }
    }
};

Template stepsTemplate(Log& log, const std::string& id) {
    // The log is captured by reference because all instances must share it, but the id is captured
    // by value: the string passed in is often a temporary that is gone by the time the template
    // builds an object.
    return {id, [&log, id](GameObject& o) { o.addComponent<Steps>(&log, id); }};
}

} // namespace

TEST(Scheduling, AwakeRunsInsideInstantiateAndStartOnceBeforeFirstUpdate) {
    World w;
    Log log;
    w.scene.instantiate(stepsTemplate(log, "a"), {});
    // No frame has run yet, so this line can only come from inside instantiate.
    ASSERT_EQ(log.lines, std::vector<std::string>{"a.awake"});
    w.scene.instantiate(stepsTemplate(log, "b"), {});
    w.frame(2);
    // Starts for all waiting objects come before the first update of any of them: a.start,
    // b.start, then a.update, b.update. The second frame adds updates only, which shows that start
    // is not repeated.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update",
                                                   "a.update", "b.update"}));
}

TEST(Scheduling, StartFirstRunsAheadOfEarlierObjectsAndWaitsWhileInactive) {
    World w;
    Log log;
    w.scene.instantiate(stepsTemplate(log, "a"), {});
    GameObject& b = w.scene.instantiate(stepsTemplate(log, "b"), {});
    GameObject& c = w.scene.instantiate(stepsTemplate(log, "c"), {});
    // Moves b to the front of the starts only. Updates still follow creation order, hence b.start,
    // a.start but then a.update, b.update.
    w.scene.startFirst(*b.getComponent<Steps>());
    c.setActive(false);
    // Asked for while c is inactive, so the request has to be remembered: c logs its awake but
    // neither start nor update in this frame.
    w.scene.startFirst(*c.getComponent<Steps>());
    w.frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.awake", "b.awake", "c.awake", "b.start", "a.start", "a.update",
                                                   "b.update"}));
    // Still ahead once it can start: before an object made in the meantime.
    log.lines.clear();
    w.scene.instantiate(stepsTemplate(log, "d"), {});
    c.setActive(true);
    w.frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"d.awake", "c.start", "d.start", "a.update", "b.update", "c.update",
                                                   "d.update"}));
}

TEST(Scheduling, AHiddenObjectStartsOnceShownByItselfByAParentOrByANewParent) {
    World w;
    Log log;
    GameObject& a = w.scene.instantiate(stepsTemplate(log, "a"), {});
    GameObject& pai = w.scene.createObject("pai");
    // k is active itself and hidden only through pai, so showing it means reacting to a change on
    // the parent.
    w.scene.instantiate(stepsTemplate(log, "k"), {}, 0, &pai);
    GameObject& outro = w.scene.createObject("outro");
    GameObject& m = w.scene.instantiate(stepsTemplate(log, "m"), {}, 0, &outro);
    GameObject& novo = w.scene.createObject("novo");
    a.setActive(false);
    pai.setActive(false);
    outro.setActive(false);
    // Several frames go by to show that awake ran at creation while start is held back for as long
    // as the object stays hidden.
    w.frame(3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.awake", "k.awake", "m.awake"}));
    log.lines.clear();
    // outro stays inactive, so m becomes visible purely by moving under the active novo; no
    // setActive call is made on m or on its old parent.
    m.setParent(&novo);
    pai.setActive(true);
    a.setActive(true);
    w.frame();
    // The objects were shown in the order m, k, a, yet they start in creation order a, k, m.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a.start", "k.start", "m.start", "a.update", "k.update", "m.update"}));
}

TEST(Scheduling, AHiddenObjectShownByAStartStartsInThatStepOnlyIfTheWalkHasNotPassedIt) {
    World w;
    Log log;
    struct Mostra : Behaviour {
        std::vector<GameObject*> alvos;
        // Runs in the middle of the scene's walk over starts, so it changes which objects can
        // start while that walk is still under way.
        void start() override {
            for (auto* o : alvos) o->setActive(true);
        }
    };
    // Creation order matters: antes sits before mostra in the walk and depois after it, so a
    // single start can show one object already passed and one still ahead.
    GameObject& antes = w.scene.instantiate(stepsTemplate(log, "antes"), {});
    GameObject& mostra = w.scene.createObject("mostra");
    GameObject& depois = w.scene.instantiate(stepsTemplate(log, "depois"), {});
    antes.setActive(false);
    depois.setActive(false);
    // Both targets are hidden during this frame, so neither has started when Mostra is added.
    w.frame();
    // The targets can be filled in after addComponent returns because start does not run before
    // the next frame.
    mostra.addComponent<Mostra>().alvos = {&antes, &depois};
    log.lines.clear();
    w.frame();
    // The walk in creation order had passed the older one: it starts a step later.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"depois.start", "depois.update"}));
    log.lines.clear();
    w.frame();
    // antes starts one step late but takes its creation-order place among the updates at once,
    // ahead of depois.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"antes.start", "antes.update", "depois.update"}));
}

TEST(Scheduling, AnObjectWithMoreComponentsThanTheStepMaskHoldsStepsEachInOrder) {
    World w;
    Log log;
    GameObject& o = w.scene.createObject("muitos");
    std::vector<std::string> esperado;
    // Every third component is late: 2, 5, up to 68 make 23 late ones, leaving 47 in the ordinary
    // phase. Mixing them along the whole range puts both kinds on the high indices as well as the
    // low ones.
    for (int k = 0; k < 70; ++k) {
        const std::string id = std::to_string(k);
        if (k % 3 == 2) o.addComponent<Tarde>(&log, id);
        else o.addComponent<Steps>(&log, id);
    }
    // The expected log is two passes over the same indices: 0, 1, 3, 4 up to 69 for the ordinary
    // phase, then 2, 5 up to 68 for the late one.
    for (int k = 0; k < 70; ++k)
        if (k % 3 != 2) esperado.push_back(std::to_string(k) + ".update");
    for (int k = 0; k < 70; ++k)
        if (k % 3 == 2) esperado.push_back(std::to_string(k) + ".update");
    w.frame();
    // The first frame also logs the starts; clearing here leaves a frame made of updates alone.
    log.lines.clear();
    w.frame();
    EXPECT_EQ(log.lines, esperado);
}

TEST(Scheduling, AStartedObjectHiddenForFramesStepsAgainFromWhereTheWalkMeetsItOnceShown) {
    World w;
    Log log;
    // Gives an object one component in each phase, the late one marked with an apostrophe, so the
    // log shows for each phase whether the object was reached.
    auto fazer = [&](const std::string& id) -> GameObject& {
        GameObject& o = w.scene.createObject(id);
        o.addComponent<Steps>(&log, id);
        o.addComponent<Tarde>(&log, id + "'");
        return o;
    };
    struct Mostra : Behaviour {
        Log* log;
        std::vector<GameObject*> alvos;
        int quadro = 0;
        void update() override {
            log->add("mostra.update");
            // The count reaches 3 in the third frame of the test: the first starts everything, the
            // second runs with both targets hidden, and the third shows them from inside the
            // ordinary phase.
            if (++quadro == 3)
                for (auto* o : alvos) o->setActive(true);
        }
    };
    GameObject& antes = fazer("antes");
    GameObject& mostra = w.scene.createObject("mostra");
    GameObject& depois = fazer("depois");
    auto& m = mostra.addComponent<Mostra>();
    m.log = &log;
    m.alvos = {&antes, &depois};
    w.frame();
    // Hidden only after the first frame, so both objects have already started and no start may
    // show up in the log when they return.
    antes.setActive(false);
    depois.setActive(false);
    log.lines.clear();
    w.frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"mostra.update"});
    log.lines.clear();
    // Shown during the game step: the older one has been passed there, not in the late step.
    w.frame();
    // antes is missing from the ordinary phase because the walk was already at mostra, but the
    // late phase is a fresh walk and finds both objects.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"mostra.update", "depois.update", "antes'.update", "depois'.update"}));
    log.lines.clear();
    w.frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"antes.update", "mostra.update", "depois.update", "antes'.update",
                                                   "depois'.update"}));
}

TEST(Scheduling, ObjectMadeDuringAFrameStartsOnTheNext) {
    World w;
    Log log;
    struct Spawner : Behaviour {
        Log* log;
        bool done = false;
        explicit Spawner(Log* l) : log(l) {}
        void update() override {
            // Without this guard each frame would add another child and the exact logs below would
            // not hold.
            if (done) return;
            done = true;
            // Instantiating during an update runs the child's awake immediately, but its start and
            // first update wait for the next frame, so the scene can grow while it is being
            // walked.
            scene().instantiate(stepsTemplate(*log, "child"), {});
        }
    };
    w.scene.createObject("s").addComponent<Spawner>(&log);
    w.frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"child.awake"});
    w.frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"child.awake", "child.start", "child.update"}));
}

TEST(Scheduling, DestroyedObjectReadsEmptyAndItsCallsAndRoutinesNeverRun) {
    World w;
    int calls = 0, steps = 0;
    struct Busy : Behaviour {
        int* calls;
        int* steps;
        Busy(int* c, int* s) : calls(c), steps(s) {}
        Routine loop() {
            for (;;) {
                // Counted before the wait, so starting the routine gives exactly one step and each
                // further step needs another 0.1 s.
                ++*steps;
                co_await wait(0.1f);
            }
        }
        void start() override {
            // The callback captures this, so it must never run after the component is gone; the
            // zero count at the end checks that.
            invoke("later", 0.5f, [this] { ++*calls; });
            startRoutine(loop());
        }
    };
    GameObject& o = w.scene.createObject("busy");
    o.addComponent<Busy>(&calls, &steps);
    Ref<Busy> ref = o.ref<Busy>();
    w.frame();
    ASSERT_TRUE(ref);
    EXPECT_EQ(steps, 1);
    // Only marks the object. The reference still resolves until the frame has finished, so code
    // running in the same frame can go on using it.
    w.scene.destroy(o);
    EXPECT_FALSE(ref.get() == nullptr) << "destruction takes effect at the end of the frame";
    w.frame();
    EXPECT_FALSE(ref);
    // Long enough for both the 0.1 s wait and the 0.5 s call to come due if either had survived.
    w.frame(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(steps, 1);
    // The counts must drop to zero as well: entries of a destroyed owner are removed, not just
    // skipped when their time comes.
    EXPECT_EQ(w.scene.scheduler().pendingInvokes(), 0u);
    EXPECT_EQ(w.scene.scheduler().runningRoutines(), 0u);
}

TEST(Scheduling, DelayedCallCancelledByNameAndTimedDestroy) {
    World w;
    std::vector<std::string> fired;
    auto& b = w.scene.createObject("x").addComponent<Behaviour>();
    b.invoke("a", 0.1f, [&] { fired.push_back("a"); });
    b.invoke("b", 0.1f, [&] { fired.push_back("b"); });
    // A second call under the same name. Cancelling "a" has to drop both, otherwise "a2" would
    // appear in the list after 30 frames.
    b.invoke("a", 0.2f, [&] { fired.push_back("a2"); });
    EXPECT_TRUE(b.isInvoking("a"));
    b.cancelInvoke("a");
    EXPECT_FALSE(b.isInvoking("a"));
    EXPECT_TRUE(b.isInvoking("b"));
    w.frame(30);
    EXPECT_EQ(fired, std::vector<std::string>{"b"});

    GameObject& doomed = w.scene.createObject("doomed");
    auto ref = doomed.self();
    w.scene.destroy(doomed, 0.5f);
    // The 0.5 s limit falls between 29 and 31 fixed steps, so the object must outlive the first
    // batch and be gone after the two extra frames.
    w.frame(29);
    EXPECT_TRUE(ref);
    w.frame(2);
    EXPECT_FALSE(ref);
}

TEST(Scheduling, CallsRunInDueOrderAndSelfReschedulingWaitsAFrame) {
    World w;
    std::vector<int> order;
    auto& b = w.scene.createObject("x").addComponent<Behaviour>();
    // Registered first but due later, so the result 1, 2 can only come from sorting by due time.
    b.invoke("late", 0.05f, [&] { order.push_back(2); });
    b.invoke("early", 0.01f, [&] { order.push_back(1); });
    // Captures itself by reference in order to reschedule, so the variable has to stay alive for
    // as long as frames are run.
    std::function<void()> again = [&] {
        order.push_back(9);
        // With zero delay the new call is due at once. If it were taken in the same pass the frame
        // would never end; instead it runs once per frame.
        b.invoke("again", 0, again);
    };
    b.invoke("again", 0.51f, again);
    w.frame(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    w.frame(26);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));
    w.frame(3);
    // One 9 from the 0.51 s call, reached by the 31st frame, plus one for each of the three frames
    // after it.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9, 9, 9, 9}));
}

TEST(Scheduling, TimeScaleZeroStopsGameTimeCallsAndRoutinesButNotRealtime) {
    World w;
    int called = 0, stepped = 0, realtime = 0;
    struct R : Behaviour {
        int* stepped;
        explicit R(int* s) : stepped(s) {}
        Routine go() {
            co_await wait(0.1f);
            ++*stepped;
        }
    };
    auto& r = w.scene.createObject("r").addComponent<R>(&stepped);
    r.startRoutine(r.go());
    r.invoke("c", 0.1f, [&] { ++called; });
    r.invokeRealtime("rt", 0.1f, [&] { ++realtime; });
    // Set after the routine and both calls are registered, so their waits are already pending when
    // game time stops.
    w.clock.timeScale = 0;
    double before = w.clock.time();
    w.frame(60);
    // Exact equality is meant: a stopped clock adds nothing at all, not a small amount.
    EXPECT_EQ(w.clock.time(), before);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(stepped, 0);
    EXPECT_EQ(realtime, 1);
    w.clock.timeScale = 1;
    // The paused frames do not count towards the 0.1 s waits, so these ten frames have to supply
    // the whole of it.
    w.frame(10);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(stepped, 1);
}

TEST(Scheduling, RoutineRunsAtOnceToFirstWaitAndStops) {
    World w;
    std::vector<int> seen;
    struct R : Behaviour {
        std::vector<int>* seen;
        explicit R(std::vector<int>* s) : seen(s) {}
        Routine count() {
            for (int i = 0;; ++i) {
                seen->push_back(i);
                co_await nextFrame();
            }
        }
        // The handle exists only once startRoutine has returned, while the body already runs
        // inside that call. Passing a pointer and waiting a frame before reading it lets the
        // caller store the handle first.
        Routine selfStop(RoutineHandle* mine) {
            co_await nextFrame();
            stopRoutine(*mine);
            // Stopping a routine from within does not cut it off on the spot: it runs on to its
            // next wait, so 100 is recorded, and is never resumed, so 101 is not.
            seen->push_back(100);
            co_await nextFrame();
            seen->push_back(101);
        }
    };
    auto& r = w.scene.createObject("r").addComponent<R>(&seen);
    RoutineHandle h = r.startRoutine(r.count());
    EXPECT_EQ(seen, std::vector<int>{0});
    w.frame(2);
    // 0 came from startRoutine itself, then each frame resumes the loop once, giving 1 and 2.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    r.stopRoutine(h);
    EXPECT_FALSE(r.isRunning(h));
    w.frame(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    RoutineHandle mine;
    mine = r.startRoutine(r.selfStop(&mine));
    w.frame(3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 100}));
}

TEST(Scheduling, TagsNamesChildrenAndWorldPositions) {
    World w;
    GameObject& parent = w.scene.createObject("parent");
    parent.tag = "Player";
    parent.transform.localPosition = {2, 3};
    GameObject& child = w.scene.createObject("camera", &parent);
    child.transform.localPosition = {1, 0};
    EXPECT_EQ(w.scene.findWithTag("Player"), &parent);
    EXPECT_EQ(w.scene.findByName("camera"), &child);
    EXPECT_EQ(parent.child(0), &child);
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(parent.child(1), nullptr);
    // World position is the parent's plus the local one: (2, 3) + (1, 0) = (3, 3).
    EXPECT_EQ(child.transform.position(), (Vec2{3, 3}));
    auto childRef = child.self();
    w.scene.destroy(parent);
    w.frame();
    EXPECT_FALSE(childRef) << "children die with their parent";
    EXPECT_EQ(w.scene.findWithTag("Player"), nullptr);
}

namespace {
// Base, Derived and Other give the lookups a small hierarchy: asking for Base must also return
// Derived components, while Other must never be among them.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct LateSteps : Behaviour {
    Log* log;
    std::string id;
    LateSteps(Log* l, std::string i) : log(l), id(std::move(i)) {}
    Phase phase() const override { return Phase::Late; }
    void update() override { log->add(id + ".late"); }
};

// What a type lookup must give: every live object in creation order, each one's
// components in order, by the language's own cast.
template <class T>
std::vector<T*> porCast(const Scene& s) {
    std::vector<T*> v;
    // Destroyed objects stay in the scene's list until the frame ends, so they have to be filtered
    // out here.
    for (auto& o : s.objects())
        if (!o->destroyed())
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) v.push_back(t);
    return v;
}
} // namespace

// The scene's type lookups read its per-type lists; they must agree with a cast over
// every object as objects and components come and go, and a type first asked for
// while another type's list is being walked must leave that list where it was.
TEST(Scheduling, TypeLookupsAgreeWithACastOverEveryObject) {
    World w;
    auto confere = [&](const char* quando) {
        SCOPED_TRACE(quando);
        EXPECT_EQ(w.scene.findObjectsOfType<Base>(), porCast<Base>(w.scene));
        EXPECT_EQ(w.scene.findObjectsOfType<Derived>(), porCast<Derived>(w.scene));
        EXPECT_EQ(w.scene.findObjectsOfType<Other>(), porCast<Other>(w.scene));
        const auto bases = porCast<Base>(w.scene);
        // The single lookup must agree with the front of the full list, and give null when that
        // list is empty.
        EXPECT_EQ(w.scene.findObjectOfType<Base>(), bases.empty() ? nullptr : bases.front());
    };
    GameObject& a = w.scene.createObject("a");
    a.addComponent<Derived>();
    a.addComponent<Base>();
    GameObject& b = w.scene.createObject("b");
    b.addComponent<Other>();
    confere("first lookups");
    GameObject& c = w.scene.createObject("c");
    c.addComponent<Base>();
    // Base components must now read a's two, b's Derived, then c's. Simply appending to a per-type
    // list would put b's after c's.
    b.addComponent<Derived>(); // an older object gains a component later
    confere("after additions");
    // No frame runs before the next check: type lookups drop a destroyed object at once, although
    // references to it still resolve.
    w.scene.destroy(a);
    confere("a destroyed this frame");
    w.frame();
    confere("a gone");
    // A first lookup of a type while walking another type's list.
    struct Novo : Component {};
    int vistos = 0;
    for (GameObject* o : w.scene.objectsWith<Base>()) {
        // Nothing has asked for Novo before the loop, so the first pass has to set up its list
        // while the Base list is being iterated.
        EXPECT_EQ(w.scene.findObjectOfType<Novo>(), nullptr);
        ++vistos;
        (void)o;
    }
    // Only b's Derived and c's Base are left once a is gone.
    EXPECT_EQ(vistos, 2);
}

// The frame step runs each component in its own phase only, in component order,
// and stops at an object destroyed by one of its own components.
TEST(Scheduling, FrameStepsRunEachComponentInItsPhase) {
    struct Destroi : Behaviour {
        void update() override { destroy(gameObject()); }
    };
    Log log;
    World w;
    GameObject& o = w.scene.createObject("o");
    // Added first but late, so x must still log last; position on the object only orders
    // components within a phase.
    o.addComponent<LateSteps>(&log, "x");
    // A plain component without any frame callbacks, placed in between to check that the walk
    // passes over it.
    o.addComponent<Base>();
    o.addComponent<Steps>(&log, "y");
    o.addComponent<Steps>(&log, "z");
    w.frame();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"y.awake", "z.awake", "y.start", "z.start", "y.update", "z.update", "x.late"}));
    log.lines.clear();
    GameObject& d = w.scene.createObject("d");
    d.addComponent<Steps>(&log, "p");
    d.addComponent<Destroi>();
    d.addComponent<Steps>(&log, "q");
    d.addComponent<LateSteps>(&log, "r");
    w.frame();
    // q has started, since starts precede updates, but its update is missing because Destroi came
    // before it; r never reaches the late phase. The other object is unaffected and still logs
    // x.late.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"p.awake", "q.awake", "p.start", "q.start", "y.update", "z.update",
                                                   "p.update", "x.late"}));
}
