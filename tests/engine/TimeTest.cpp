// Frame time, delayed calls, routines, the time scale and fixed steps.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/Probe.hpp"

using namespace enginetest;
using engine::NextFrame;
using engine::Routine;
using engine::Wait;

namespace {

// The probe is the controller of the "Empty" scene and records in `calls` what runs on it. `p` is
// a plain pointer into that scene, so it is dead after another load; a test that loads again must
// ask controller() for the new one.
struct TimeTest : ::testing::Test, EngineFixture {
    Probe* p = nullptr;
    void SetUp() override {
        ASSERT_TRUE(h->load("Empty"));
        p = &controller();
        // Loading has already recorded Awake and Start; clearing them lets each test compare the
        // complete list of its own calls.
        p->calls.clear();
    }
};

// A routine with one timed wait and one frame wait, so a test can tell from the steps recorded how
// far it got. The probe is held by reference and must outlive the routine.
Routine Steps(Probe& p, float wait) {
    p.record("step1");
    co_await Wait{wait};
    p.record("step2");
    co_await NextFrame{};
    p.record("step3");
}

}  // namespace

TEST_F(TimeTest, FrameTimeIsCappedAndScaled) {
    // A 5 s frame counts as a third of a second, so a long stall cannot make the game leap ahead.
    app().frame(5.f);
    EXPECT_FLOAT_EQ(app().time().deltaTime, 1.f / 3.f);
    app().time().timeScale = 0.5f;
    app().frame(0.1f);
    // Scaled time is 0.1 x 0.5 = 0.05, while the unscaled figure ignores the scale.
    EXPECT_FLOAT_EQ(app().time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(app().time().unscaledDeltaTime, 0.1f);
}

TEST_F(TimeTest, DelayedCallRunsOnceAtItsTime) {
    p->Invoke("A", 0.5f);
    EXPECT_TRUE(p->IsInvoking("A"));
    // 0.45 s falls just short of the 0.5 s delay, and the 0.1 s after it goes past. Stopping clear
    // of the exact time keeps float rounding out of the result.
    h->advance(0.45f, 0.05f);
    EXPECT_EQ(p->count("A"), 0);
    h->advance(0.1f, 0.05f);
    EXPECT_EQ(p->count("A"), 1);
    EXPECT_FALSE(p->IsInvoking("A"));
    h->advance(2.f);
    EXPECT_EQ(p->count("A"), 1);
}

TEST_F(TimeTest, RepeatingCallRepeatsUntilCancelled) {
    // The first number is the delay and the second the interval; the sixth call would come at 1.1,
    // after the second that is run.
    p->InvokeRepeating("A", 0.1f, 0.2f);
    h->advance(1.0f, 0.01f);  // at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(p->count("A"), 5);
    p->CancelInvoke("A");
    h->advance(1.f);
    EXPECT_EQ(p->count("A"), 5);
}

TEST_F(TimeTest, CallCancelledByAnotherCallOfTheSameFrame) {
    // Both calls are due in the same 0.2 s frame and Hook goes first, so B must be looked up again
    // just before its turn and not run from a list made earlier.
    p->hook = [&] { p->CancelInvoke("B"); };
    p->Invoke("Hook", 0.1f);
    p->Invoke("B", 0.1f);
    h->frames(1, 0.2f);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Hook"}));
    EXPECT_FALSE(p->IsInvoking("B"));
}

TEST_F(TimeTest, RepeatingCallCancellingItselfStops) {
    // The cancel comes while the call itself is running, so the repeat must not be queued again
    // once the hook returns.
    p->hook = [&] { p->CancelInvoke("Hook"); };
    p->InvokeRepeating("Hook", 0.f, 0.1f);
    h->advance(1.f);
    EXPECT_EQ(p->count("Hook"), 1);
}

TEST_F(TimeTest, CallAddedWhileCallsRunWaitsForALaterPass) {
    // C has no delay and is due at once, yet it waits for the next frame. Otherwise a call that
    // keeps adding itself with zero delay would never let the frame end.
    p->hook = [&] { p->Invoke("C", 0.f); };
    p->Invoke("Hook", 0.f);
    h->frames(1);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Hook"}));
    h->frames(1);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Hook", "C"}));
}

TEST_F(TimeTest, LateUpdateRunsAfterTheFramesCallsAndRoutines) {
    p->Invoke("A", 0.05f);
    p->StartRoutine(Steps(*p, 0.05f));
    p->onUpdate = [&] { p->record("Update"); };
    p->onLateUpdate = [&] { p->record("LateUpdate"); };
    // One 0.1 s frame passes both 0.05 s delays, so the list shows the order within a frame:
    // Update, delayed calls, routines, LateUpdate. step1 comes first because StartRoutine ran it
    // before the frame.
    h->frames(1, 0.1f);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"step1", "Update", "A", "step2", "LateUpdate"}));
}

TEST_F(TimeTest, CallsRunInOrderOfTheirTime) {
    p->Invoke("B", 0.2f);
    p->Invoke("A", 0.1f);
    // B and C share the time 0.2, so they run in the order in which they were scheduled; A was
    // added after B but is due earlier.
    p->Invoke("C", 0.2f);
    h->frames(1, 0.3f);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TimeTest, UnknownMethodIsNotScheduled) {
    p->Invoke("Nope", 0.1f);
    // A name that the behaviour does not know is logged and dropped at Invoke, not when its time
    // comes.
    EXPECT_FALSE(p->IsInvoking("Nope"));
    EXPECT_TRUE(app().log().contains("Nope"));
}

TEST_F(TimeTest, RoutineFirstStepRunsBeforeStartReturns) {
    auto id = p->StartRoutine(Steps(*p, 0.5f));
    EXPECT_EQ(p->calls, (std::vector<std::string>{"step1"}));
    EXPECT_TRUE(p->IsRoutineRunning(id));
    h->advance(0.45f, 0.05f);
    EXPECT_EQ(p->calls.size(), 1u);
    // 0.45 + 0.06 = 0.51 passes the 0.5 s wait. step3 then needs one more frame, and finishing the
    // body ends the routine's id.
    h->frames(1, 0.06f);
    EXPECT_EQ(p->calls.back(), "step2");
    h->frames(1);
    EXPECT_EQ(p->calls.back(), "step3");
    EXPECT_FALSE(p->IsRoutineRunning(id));
}

TEST_F(TimeTest, NextFrameResumesOnTheFollowingFrameOnly) {
    // Even a wait of 0 gives up control: step2 needs a frame. The NextFrame after it is not met in
    // that same frame, so step3 needs another.
    p->StartRoutine(Steps(*p, 0.f));
    h->frames(1);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"step1", "step2"}));
    h->frames(1);
    EXPECT_EQ(p->calls.back(), "step3");
}

TEST_F(TimeTest, StoppedRoutineNeverResumes) {
    auto id = p->StartRoutine(Steps(*p, 0.1f));
    p->StopRoutine(id);
    h->advance(1.f);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"step1"}));
}

TEST_F(TimeTest, RoutineStoppingItselfEndsAtItsNextWait) {
    engine::RoutineId self;
    // The id is taken by reference because it exists only once StartRoutine has returned. The
    // first NextFrame makes sure it has been assigned before StopRoutine reads it.
    auto body = [](Probe& p, engine::RoutineId& self) -> Routine {
        co_await NextFrame{};
        p.StopRoutine(self);
        // Stopping does not cut off the step that is running; it only keeps the routine from being
        // resumed after its next co_await.
        p.record("after stop");
        co_await NextFrame{};
        p.record("never");
    };
    self = p->StartRoutine(body(*p, self));
    h->frames(3);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"after stop"}));
}

// A wait on a clock of the caller's: it adds up what the clock gives each frame, so a clock
// that stands still holds the wait; the time scale at 0 holds it too.
TEST_F(TimeTest, WaitOnAddsUpItsOwnClock) {
    bool held = false;
    auto body = [](Probe& p, bool& held) -> Routine {
        p.record("start");
        // The clock is asked again each frame, so `held` and the time scale act in the middle of
        // the wait. Collected time is kept across both holds: 0.3 + 0.15 = 0.45 is still short of
        // 0.5, and the last 0.1 completes it.
        co_await engine::WaitOn{0.5f,
                                [&p, &held] { return held ? 0.f : p.app().time().deltaTime; }};
        p.record("done");
    };
    p->StartRoutine(body(*p, held));
    h->advance(0.3f, 0.1f);
    held = true;
    h->advance(2.f, 0.1f);
    EXPECT_EQ(p->count("done"), 0);
    held = false;
    app().time().timeScale = 0.f;
    h->advance(2.f, 0.1f);
    EXPECT_EQ(p->count("done"), 0);
    app().time().timeScale = 1.f;
    h->advance(0.15f, 0.1f);
    EXPECT_EQ(p->count("done"), 0);
    h->advance(0.1f, 0.1f);
    EXPECT_EQ(p->count("done"), 1);
}

TEST_F(TimeTest, TimeScaleZeroHoldsCallsRoutinesAndFixedStepsButNotUnscaledTime) {
    p->Invoke("A", 0.1f);
    p->StartRoutine(Steps(*p, 0.1f));
    const int fixedBefore = p->fixedUpdates;
    app().time().timeScale = 0.f;
    const double unscaled = app().time().unscaledTime;
    h->advance(2.f);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"step1"}));
    EXPECT_EQ(p->fixedUpdates, fixedBefore);
    EXPECT_FLOAT_EQ(app().time().deltaTime, 0.f);
    // The tolerance allows for rounding while many frame times are added up.
    EXPECT_NEAR(app().time().unscaledTime - unscaled, 2.0, 1e-4);

    app().time().timeScale = 1.f;
    // The held delays were neither lost nor used up: 0.2 s of running time completes both 0.1 s
    // waits.
    h->advance(0.2f);
    EXPECT_EQ(p->count("A"), 1);
    EXPECT_EQ(p->count("step2"), 1);
    EXPECT_GT(p->fixedUpdates, fixedBefore);
}

TEST_F(TimeTest, FixedStepsFollowScaledTimeWithCappedCatchUp) {
    // Fifty frames of 0.02 s give fifty steps, so one fixed step is 0.02 s of scaled time.
    h->frames(50, 0.02f);
    EXPECT_EQ(p->fixedUpdates, 50);
    p->fixedUpdates = 0;
    app().frame(1.f);  // a stall: capped frame, capped steps
    EXPECT_EQ(p->fixedUpdates, engine::Time::kMaxFixedStepsPerFrame);
    p->fixedUpdates = 0;
    app().time().timeScale = 0.5f;
    // 10 x 0.04 x 0.5 = 0.2 s, which is ten steps. Steps still owed from the stall above would
    // push the count over 10, so the excess must be dropped.
    h->frames(10, 0.04f);
    EXPECT_EQ(p->fixedUpdates, 10);
}

TEST_F(TimeTest, SceneLoadResetsTimeScale) {
    app().time().timeScale = 0.f;
    ASSERT_TRUE(h->load("Empty"));
    // A game paused at scale 0 must not hand its pause on to the next scene.
    EXPECT_EQ(app().time().timeScale, 1.f);
}

TEST_F(TimeTest, NextSceneLoadEndsEverythingOfTheScene) {
    // The flag is shared with the test, so it can still be read once the probe is gone.
    auto destroyed = std::make_shared<bool>(false);
    p->destroyedFlag = destroyed;
    // The handle does not own the behaviour: it is still in scope when the probe is destroyed, and
    // it then tests false.
    engine::Handle<engine::Behaviour> old(
        std::static_pointer_cast<engine::Behaviour>(p->shared_from_this()));
    p->Invoke("A", 0.5f);
    p->InvokeRepeating("B", 0.f, 0.1f);
    p->StartRoutine(Steps(*p, 0.5f));
    ASSERT_TRUE(h->load("Empty"));
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(old);
    h->advance(2.f);
    // The new controller has only its own start-up calls after 2 s, so no timer or routine of the
    // old scene was passed on to it.
    EXPECT_TRUE(controller().calls == (std::vector<std::string>{"Awake", "Start"}));
}

namespace {

// A controller with no per-frame work: only its timers make a frame due.
class Quiet : public engine::Behaviour {
public:
    Quiet() {
        // The body is empty because only the name matters: Invoke refuses a name that has not been
        // registered.
        method("A", [] {});
    }
};

}  // namespace

TEST(SecondsUntilDue, FollowsTheNextTimerRoutineAndTimeScale) {
    EngineFixture f;
    f.app().registry().add<Quiet>("Quiet");
    f.scene("Still", R"({"controller": "Quiet", "nodes": []})");
    ASSERT_TRUE(f.h->load("Still"));
    f.h->frames(3);  // the base class's per-frame methods have run: none is overridden
    engine::App& app = f.app();
    engine::Behaviour& q = *app.scene()->controller();
    EXPECT_TRUE(std::isinf(app.secondsUntilDue())) << "nothing is due";

    q.Invoke("A", 2.f);
    EXPECT_NEAR(app.secondsUntilDue(), 2.0, 1e-6);
    // The answer is in real seconds: 2 s of scaled time at half speed take 2 / 0.5 = 4. At scale 0
    // the timer is never reached, hence infinity below.
    app.time().timeScale = 0.5f;
    EXPECT_NEAR(app.secondsUntilDue(), 4.0, 1e-6) << "scaled time runs at half speed";
    app.time().timeScale = 0.f;
    EXPECT_TRUE(std::isinf(app.secondsUntilDue())) << "a paused game waits for input";
    app.time().timeScale = 1.f;

    f.h->advance(0.5f);
    EXPECT_NEAR(app.secondsUntilDue(), 1.5, 1e-3);
    auto wait = [](float s) -> Routine { co_await Wait{s}; };
    // The earliest wake-up wins: the timer has 1.5 s left and the routine 0.25 s.
    q.StartRoutine(wait(0.25f));
    EXPECT_NEAR(app.secondsUntilDue(), 0.25, 1e-3) << "the routine wakes first";
    auto frameWait = []() -> Routine { co_await NextFrame{}; };
    q.StartRoutine(frameWait());
    EXPECT_EQ(app.secondsUntilDue(), 0.0) << "a routine waits for the next frame";

    f.h->advance(3.f);
    EXPECT_TRUE(std::isinf(app.secondsUntilDue())) << "everything ran";

    app.device().report({engine::Device::Outcome::Kind::Copied, "texto", ""});
    EXPECT_EQ(app.secondsUntilDue(), 0.0) << "an outward action's outcome waits for a frame";
    f.h->frames(1);
    EXPECT_TRUE(std::isinf(app.secondsUntilDue()));
}
