/*
 * Exercises the life of objects and components: the order of hooks, scene changes, destruction in
 * the middle of a frame, signals, transforms and tasks. Tracer writes down each hook as it runs,
 * and Stepper calls a given function in its frame hook. Tests advance the world with Step and
 * compare the collected lines, which fixes both which hooks ran and in what order. Take empties
 * the trace, so each comparison covers just what happened since the one before.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "engine/core/signal.h"
#include "engine/platform/scene_manager.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

struct Tracer : Component {
    // Holds a reference, so the list must outlive the component, including its last hooks.
    explicit Tracer(Trace& lines) : trace(lines) {}

    void Note(const char* hook) { trace.push_back(Object().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnSwitchedOn() override { Note("on"); }
    void OnFirstActivation() override { Note("first"); }
    void OnSwitchedOff() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    Trace& trace;
};

struct Stepper : Component {
    explicit Stepper(std::function<void(float)> action) : step(std::move(action)) {}
    void OnFrame(float deltaTime) override { step(deltaTime); }

    std::function<void(float)> step;
};

class WorldTest : public EngineTest {
protected:
    // Members of this class are destroyed before those of the base. The app has to go first, while
    // `trace` still exists, because ending the world makes tracers write to it.
    ~WorldTest() override { app.reset(); }
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(WorldTest, SceneRunsAllCreationStepsFirstAndWakesSleepersLate) {
    SceneObject* late = nullptr;
    SceneManager::Get().Add("scene", [&] {
        SceneObject& a = World::Create("a");
        a.Add<Tracer>(trace);
        late = &a.AddChild("late", false);
        late->Add<Tracer>(trace);
        World::Create("b").Add<Tracer>(trace);
    });
    SceneManager::Load(0);
    Step();
    // Creation finishes for the whole scene before anything is switched on. The inactive child
    // gets no hook at all, not even creation.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a on", "b on", "a first", "b first"));

    late->SetActive(true);
    // Creation and switching on happen within the call, but the first activation waits for a step.
    // The parent goes off before that, so "late first" appears only once both are on again.
    EXPECT_THAT(Take(), ElementsAre("late create", "late on"));
    late->Parent()->SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a off", "late off"));
    late->Parent()->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a on", "late on", "late first"));
}

TEST_F(WorldTest, HeldLoadKeepsTheSceneAndKeptObjectsOutliveIt) {
    SceneManager::Get().Add("next", [] {});
    const Handle<Tracer> passing = &World::Create("passing").Add<Tracer>(trace);
    const Handle<Tracer> kept = &World::Create("kept").Add<Tracer>(trace);
    kept->Object().KeepAcrossScenes();

    const auto load = SceneManager::Load(0);
    load->allowSceneActivation = false;
    Step(3);
    EXPECT_TRUE(passing);

    Take();
    load->allowSceneActivation = true;
    Step();
    EXPECT_EQ(SceneManager::ActiveName(), "next");
    // A new component may take the memory of the old one. The handle must still read as ended and
    // not pass for the newcomer.
    World::Create("reuses the slot").Add<Component>();
    EXPECT_FALSE(passing);
    EXPECT_THROW(passing->Note("late call"), std::logic_error);
    app.reset();
    // The object that went with its scene gets no "quit"; the kept one does, ahead of "off" and
    // "destroy".
    EXPECT_THAT(Take(), ElementsAre("passing off", "passing destroy", "kept quit", "kept off", "kept destroy"));
}

TEST_F(WorldTest, FrameSurvivesAThrowingHookAndDestructionMidStep) {
    int steps = 0;
    SceneObject& thrower = World::Create("thrower");
    SceneObject& victim = World::Create("victim");
    // The thrower ends the victim, which was created after it and would step later in the same
    // frame, then itself, and then throws. The bystander still steps in both frames, and there is
    // one fault because the thrower is gone by the second.
    thrower.Add<Stepper>([&](float) {
        victim.Destroy();
        thrower.Destroy();
        throw std::runtime_error("boom");
    });
    victim.Add<Stepper>([](float) { ADD_FAILURE() << "stepped after its end"; });
    World::Create("bystander").Add<Stepper>([&steps](float) { ++steps; });
    Step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("thrower: boom")));
}

TEST_F(WorldTest, SubscriptionsEndWithTheirOwnerEvenMidRaise) {
    Signal<int> signal;
    int sum = 0;
    auto owner = std::make_unique<Tracked>();
    const Callback<> callback(*owner, [&sum] { sum += 100; });
    // During Raise(1) this handler ends the owner, which drops the +10 and the callback, and swaps
    // itself for a new handler that must wait for the next raise. So Raise(1) adds 0, Raise(2)
    // adds 2, and the callback adds nothing. The handler uses its captures after disconnecting, so
    // the signal has to keep it alive until it returns.
    signal.Connect(*this, [&](int) {
        owner.reset();
        signal.Disconnect(*this);
        signal.Connect(*this, [&sum](int amount) { sum += amount; });
    });
    signal.Connect(*owner, [&sum](int) { sum += 10; });
    signal.Raise(1);
    signal.Raise(2);
    callback();
    EXPECT_EQ(sum, 2);
}

TEST_F(WorldTest, MirroredParentTurnsTheRightAxisAndKeepsUp) {
    SceneObject& parent = World::Create("parent");
    parent.localPosition = {10, 0};
    parent.localScale.x = -1;
    SceneObject& child = parent.AddChild("child");
    child.localPosition = {2, 1};
    // The parent's mirrored x gives 10 - 2 = 8, and y is unaffected.
    EXPECT_EQ(child.Position(), (Vec2{8, 1}));
    EXPECT_EQ(child.Right(), (Vec2{-1, 0}));
    EXPECT_EQ(child.Up(), (Vec2{0, 1}));
    child.SetRotation(30);
    EXPECT_NEAR(child.Rotation(), 30, 1e-3);
}

// A coroutine keeps copies of its parameters, so the counter behind the pointer must outlive the
// task.
Task Count(int* counter, float seconds) {
    ++*counter;
    co_await WaitSeconds(seconds);
    ++*counter;
}

Task CountTwice(int* counter) {
    co_await Count(counter, 0.1f);
    co_await Count(counter, 0.1f);
    throw std::runtime_error("task failed");
}

Task CountInRealTime(int* counter) {
    co_await WaitRealSeconds(0.1f);
    ++*counter;
}

Task Blink(Component* self, int* counter) {
    co_await NextFrame();
    self->SetActive(false);
    self->SetActive(true);
    ++*counter;
    co_await NextFrame();
    ++*counter;
}

TEST_F(WorldTest, TasksRunAtOnceNestAndCountWholeFrames) {
    int counter = 0;
    World::Create("owner").Add<Component>().StartTask(CountTwice(&counter));
    Step(5);
    // The task ran to its first wait when it was started. The 0.1 s run out on the sixth step,
    // where the first Count ends and the second begins at once, hence 3. Six steps later comes the
    // fourth, and then the exception, which is reported as a fault.
    EXPECT_EQ(counter, 1);
    Step();
    EXPECT_EQ(counter, 3);
    Step(6);
    EXPECT_EQ(counter, 4);
    EXPECT_THAT(TakeFaults(), ElementsAre("task failed"));
}

TEST_F(WorldTest, ObjectThatADestroyHookEndsIsLetGoOfInTheSameFrame) {
    struct Reaper : Component {
        // Asks for another destruction while one is under way, so the list of what is ending grows
        // as it is worked through.
        void OnDestroy() override { victim->Destroy(); }
        SceneObject* victim = nullptr;
    };
    const Handle<Tracer> victim = &World::Create("victim").Add<Tracer>(trace);
    auto& reaper = World::Create("reaper").Add<Reaper>();
    reaper.victim = &victim->Object();
    reaper.Object().Destroy();
    Step(2);
    EXPECT_FALSE(victim);
    EXPECT_EQ(trace.back(), "victim destroy");
}

TEST_F(WorldTest, PauseStopsGameTimeButNotFramesOrRealWaits) {
    int game = 0, real = 0, frames = 0;
    // Counts only frames whose time step is zero, which during the pause should be all 20.
    auto& owner = World::Create("owner").Add<Stepper>([&frames](float deltaTime) { frames += deltaTime == 0; });
    owner.StartTask(Count(&game, 0.1f));
    owner.StartTask(CountInRealTime(&real));
    Time::SetScale(0);
    Step(20);
    EXPECT_THAT((std::array{game, real, frames}), ElementsAre(1, 1, 20));
}

TEST_F(WorldTest, TaskThatSwitchesItselfOffRunsToItsNextWaitOnly) {
    int counter = 0;
    auto& owner = World::Create("owner").Add<Component>();
    owner.StartTask(Blink(&owner, &counter));
    Step(5);
    // The task carries on past its own switching off up to the next wait, and is dropped there,
    // although the component was switched on again right away.
    EXPECT_EQ(counter, 1);
}

}  // namespace
}  // namespace zentrix
