#include <gtest/gtest.h>

#include <stdexcept>

#include "TestComponents.h"
#include "engine/host/Harness.h"
#include "engine/time/Clock.h"
#include "engine/object/Routine.h"
#include "engine/time/Scheduler.h"

using namespace engine;
using namespace testing_components;

namespace {

// Counts its calls and records the frame of each.
class Ticker : public Component {
 public:
  std::vector<uint64_t> ticks;
  void Tick() { ticks.push_back(Clock::FrameCount()); }
};

class Walker : public Component {
 public:
  std::vector<std::string> steps;
  Routine Walk() {
    steps.push_back("start@" + std::to_string(Clock::FrameCount()));
    co_await NextFrame();
    steps.push_back("next@" + std::to_string(Clock::FrameCount()));
    co_await Seconds(0.5);
    steps.push_back("half@" + std::to_string(Clock::FrameCount()));
    co_await Inner();
    steps.push_back("after-inner@" + std::to_string(Clock::FrameCount()));
    co_await Until([this] { return ready; });
    steps.push_back("ready@" + std::to_string(Clock::FrameCount()));
  }
  Routine Inner() {
    steps.push_back("inner@" + std::to_string(Clock::FrameCount()));
    co_await NextFrame();
  }
  Routine Real() {
    co_await RealSeconds(0.5);
    steps.push_back("real@" + std::to_string(Clock::FrameCount()));
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  bool ready = false;
};

void RegisterCallTypes() {
  auto& r = TypeRegistry::Get();
  if (!r.FirstTime("tests.calls")) return;
  r.ComponentType<Ticker>("Ticker").Method("Tick", &Ticker::Tick);
  r.ComponentType<Walker>("Walker");
}

class CallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    RegisterCallTypes();
    Journal().clear();
    ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": []})"));
  }
  Harness h;
};

}  // namespace

TEST_F(CallsTest, CallByNameFollowsTheRules) {
  SceneObject* o = SceneObject::Create("O");
  o->AddComponent<Derived>();
  auto* p = o->AddComponent<Probe>();
  p->label = "p";
  auto* disabled = o->AddComponent<Probe>();
  disabled->label = "off";
  disabled->SetEnabled(false);
  Journal().clear();

  CallByName(o, "Hello");
  CallByName(o, "Poke");        // the most-derived method of a name wins
  CallByName(o, "Count", 3);    // overloads by argument
  CallByName(o, "Count", 2.5f);
  CallByName(o, "Play", "ignored");  // no parameter: still called with an argument
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Derived.Hello", "Derived.Poke", "Base.Count int 3",
                                                 "Base.Count float 2.500000", "p:Play", "off:Play"}));
  Journal().clear();
  EXPECT_FALSE(CallByName(o, "Nothing"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
  EXPECT_FALSE(CallByName(o, "Nothing", {}, true));
  EXPECT_TRUE(h.Logs().ContainsError("no receiver for \"Nothing\""));
  o->SetActive(false);
  Journal().clear();
  EXPECT_FALSE(CallByName(o, "Play"));  // inactive objects get no calls
  EXPECT_TRUE(Journal().empty());
  // By registered type name, never adding one.
  EXPECT_EQ(o->GetComponentByName("Base"), o->GetComponent<Derived>());
  EXPECT_EQ(o->GetComponentByName("Ticker"), nullptr);
  EXPECT_TRUE(o->AddComponentByName("Ticker"));
  EXPECT_EQ(o->AddComponentByName("NoSuchType"), nullptr);
}

struct ScaleCase {
  float scale;
  int frameOfLater;  // the frame CallLater(0.5 s) fires on; 0: not within 120 frames
};

class TimeScaleTest : public CallsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, CallLaterFiresOnTheExpectedFrame) {
  Clock::SetTimeScale(GetParam().scale);
  auto* t = SceneObject::Create("T")->AddComponent<Ticker>();
  uint64_t start = Clock::FrameCount();
  t->CallLater("Tick", 0.5f);
  EXPECT_TRUE(t->HasPendingCall("Tick"));
  h.Frames(120);
  if (GetParam().frameOfLater == 0) {
    EXPECT_TRUE(t->ticks.empty());
    EXPECT_TRUE(t->HasPendingCall("Tick"));
  } else {
    ASSERT_EQ(t->ticks.size(), 1u);
    EXPECT_EQ(t->ticks[0] - start, static_cast<uint64_t>(GetParam().frameOfLater));
    EXPECT_FALSE(t->HasPendingCall("Tick"));
  }
}

// 0.5 s at 1/60 s a frame is 30 frames; 0.00001 still moves the clock, just slowly.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 30}, ScaleCase{0.5f, 60}, ScaleCase{0.00001f, 0},
                                           ScaleCase{0.0f, 0}));

TEST_F(CallsTest, TinyTimeScaleStillAdvancesTheGameClock) {
  Clock::SetTimeScale(0.00001f);
  double before = Clock::Time();
  h.Frames(600);
  EXPECT_GT(Clock::Time(), before);
  EXPECT_NEAR(Clock::Time() - before, 10.0 * 0.00001, 1e-9);
}

TEST_F(CallsTest, CallRepeatingFiresEachIntervalAndCancels) {
  auto* t = SceneObject::Create("T")->AddComponent<Ticker>();
  t->CallRepeating("Tick", 0.1f, 0.25f);
  h.Seconds(1.0);
  // At 0.1, 0.35, 0.6 and 0.85 s.
  EXPECT_EQ(t->ticks.size(), 4u);
  t->CancelCalls("Tick");
  h.Seconds(1.0);
  EXPECT_EQ(t->ticks.size(), 4u);
  // Calls fire while the component is disabled, and die with the object.
  t->SetEnabled(false);
  t->CallLater("Tick", 0.1f);
  h.Seconds(0.2);
  EXPECT_EQ(t->ticks.size(), 5u);
  t->CallLater("Tick", 0.1f);
  Destroy(t->GetObject());
  h.Seconds(0.5);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(CallsTest, RoutineWaitsFrameTimeChildAndPredicate) {
  auto* w = SceneObject::Create("W")->AddComponent<Walker>();
  uint64_t f0 = Clock::FrameCount();
  w->StartRoutine(w->Walk(), "walk");
  ASSERT_EQ(w->steps.size(), 1u);  // runs at once until its first wait
  h.Frame();
  EXPECT_EQ(w->steps.back(), "next@" + std::to_string(f0 + 1));
  h.Frames(29);
  EXPECT_EQ(w->steps.size(), 2u);  // must not happen yet
  h.Frame();
  ASSERT_GE(w->steps.size(), 4u);
  EXPECT_EQ(w->steps[2], "half@" + std::to_string(f0 + 31));
  EXPECT_EQ(w->steps[3], "inner@" + std::to_string(f0 + 31));  // an awaited routine starts at once
  h.Frame();
  EXPECT_EQ(w->steps.back(), "after-inner@" + std::to_string(f0 + 32));
  h.Frames(5);
  EXPECT_EQ(w->steps.size(), 5u);
  w->ready = true;
  h.Frame();
  EXPECT_EQ(w->steps.back(), "ready@" + std::to_string(f0 + 38));
}

TEST_F(CallsTest, RealSecondsIgnoreTheTimeScale) {
  Clock::SetTimeScale(0);
  auto* w = SceneObject::Create("W")->AddComponent<Walker>();
  uint64_t f0 = Clock::FrameCount();
  w->StartRoutine(w->Real());
  h.Frames(29);
  EXPECT_TRUE(w->steps.empty());
  h.Frame();
  ASSERT_EQ(w->steps.size(), 1u);
  EXPECT_EQ(w->steps[0], "real@" + std::to_string(f0 + 30));
}

TEST_F(CallsTest, RoutinesStopByNameOnDeactivationAndOnFailure) {
  auto* w = SceneObject::Create("W")->AddComponent<Walker>();
  w->StartRoutine(w->Walk(), "walk");
  w->StopRoutine("walk");
  h.Frames(3);
  EXPECT_EQ(w->steps.size(), 1u);
  w->StartRoutine(w->Walk(), "walk");
  w->GetObject()->SetActive(false);
  w->GetObject()->SetActive(true);
  h.Frames(3);
  EXPECT_EQ(w->steps.size(), 2u);  // the second start only
  w->StartRoutine(w->Throws());
  h.Frames(2);
  EXPECT_TRUE(h.Logs().ContainsError("boom"));
  // An inactive object starts none.
  w->GetObject()->SetActive(false);
  EXPECT_FALSE(w->StartRoutine(w->Walk()));
}

TEST_F(CallsTest, SchedulerRunsAfterTheCallWithTagsAndHandlers) {
  std::vector<std::string> seen;
  Scheduler::Run(0, [&] { seen.push_back("zero"); });
  EXPECT_TRUE(seen.empty());  // never inside the call
  Scheduler::Run(0.2, [&] { seen.push_back("tagged"); }, "t");
  Scheduler::Run(0.2, [&] { seen.push_back("other"); }, "u");
  Scheduler::Run(0.1, [] { throw std::runtime_error("bad call"); }, "", [&](const std::string& e) { seen.push_back("handled:" + e); });
  h.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"zero"}));
  Scheduler::Cancel("t");
  h.Seconds(0.3);
  EXPECT_EQ(seen, (std::vector<std::string>{"zero", "handled:bad call", "other"}));
  // A call scheduled by a call runs on the next run, not in the same one.
  Scheduler::Run(0, [&] { Scheduler::Run(0, [&] { seen.push_back("nested"); }); });
  h.Frame();
  EXPECT_EQ(seen.size(), 3u);
  h.Frame();
  EXPECT_EQ(seen.back(), "nested");
  Scheduler::Run(1, [&] { seen.push_back("late"); });
  Scheduler::CancelAll();
  h.Seconds(2);
  EXPECT_EQ(seen.back(), "nested");
  std::string refusal;
  EXPECT_EQ(Scheduler::Run(0, nullptr, "", {}, &refusal), 0u);
  EXPECT_FALSE(refusal.empty());
}

namespace {
class LateBase : public Component {
 public:
  void Ping() { Note("LateBase.Ping"); }
};
class EarlyChild : public LateBase {};
}  // namespace

TEST_F(CallsTest, ASubclassRegisteredBeforeItsBaseStillInheritsIt) {
  auto& r = TypeRegistry::Get();
  if (r.FirstTime("tests.calls.late")) {
    r.ComponentType<EarlyChild, LateBase>("EarlyChild");
    r.ComponentType<LateBase>("LateBase").Method("Ping", &LateBase::Ping);
  }
  SceneObject* o = SceneObject::Create("O");
  o->AddComponent<EarlyChild>();
  Journal().clear();
  EXPECT_TRUE(CallByName(o, "Ping"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"LateBase.Ping"}));
  EXPECT_EQ(o->GetComponentByName("LateBase"), o->GetComponent<EarlyChild>());
}

TEST_F(CallsTest, AnOwnedCallDiesWithItsOwnerAndStaysAFacilityCall) {
  std::vector<std::string> seen;
  auto* kept = SceneObject::Create("Kept")->AddComponent<Ticker>();
  auto* gone = SceneObject::Create("Gone")->AddComponent<Ticker>();
  auto* doomed = SceneObject::Create("Doomed")->AddComponent<Ticker>();
  size_t before = Scheduler::PendingCount();
  EXPECT_NE(Scheduler::Run(kept, 0.5, [&] { seen.push_back("kept"); }), 0u);
  Scheduler::Run(gone, 0.5, [&] { seen.push_back("gone"); });
  Scheduler::Run(doomed, 0, [&] { seen.push_back("doomed"); });
  EXPECT_EQ(Scheduler::PendingCount(), before + 3);
  // Not one of the owner's own method calls.
  EXPECT_FALSE(kept->HasPendingCall());
  kept->CancelCalls();

  // Destroyed before its due time: it goes when its owner goes.
  Destroy(gone->GetObject());
  EXPECT_EQ(Scheduler::Run(gone, 0, [&] { seen.push_back("late"); }), 0u);  // a dead owner schedules nothing
  // Destroyed in the frame it falls due, before the object is taken away: it still never runs.
  Destroy(doomed->GetObject());
  h.Frame();
  EXPECT_EQ(Scheduler::PendingCount(), before + 1);
  h.Seconds(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(Scheduler::PendingCount(), before);

  // A living owner's calls still go by tag and with the rest of the facility.
  Scheduler::Run(kept, 0.1, [&] { seen.push_back("tagged"); }, "t");
  Scheduler::RunUnscaled(kept, 0.1, [&] { seen.push_back("unscaled"); });
  Scheduler::Cancel("t");
  Scheduler::CancelAll();
  h.Seconds(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(Scheduler::PendingCount(), before);
}

namespace {

// Any object may own a facility call: a component, a scene object, or a token a plain record holds.
enum class OwnerKind { Component, SceneObject, Token };
struct OwnedCase {
  OwnerKind kind;
  bool unscaled;
};

class OwnedCallTest : public CallsTest, public ::testing::WithParamInterface<OwnedCase> {
 protected:
  struct Owner {
    const Object* object;
    std::function<void()> end;  // destroyed, or let go for a token
  };
  Owner Make() {
    switch (GetParam().kind) {
      case OwnerKind::Component: {
        auto* c = SceneObject::Create("C")->AddComponent<Ticker>();
        return {c, [c] { Destroy(c); }};
      }
      case OwnerKind::SceneObject: {
        SceneObject* o = SceneObject::Create("O");
        return {o, [o] { Destroy(o); }};
      }
      case OwnerKind::Token: {
        auto token = std::make_shared<Object>();
        tokens_.push_back(token);
        size_t at = tokens_.size() - 1;
        return {token.get(), [this, at] { tokens_[at].reset(); }};
      }
    }
    return {};
  }
  uint64_t Later(const Owner& o, double delay, std::function<void()> fn, std::string_view tag = {}) {
    return GetParam().unscaled ? Scheduler::RunUnscaled(o.object, delay, std::move(fn), tag)
                               : Scheduler::Run(o.object, delay, std::move(fn), tag);
  }
  std::vector<std::shared_ptr<Object>> tokens_;
};

std::string OwnedCaseName(const ::testing::TestParamInfo<OwnedCase>& info) {
  const char* kinds[] = {"Component", "SceneObject", "Token"};
  return std::string(kinds[static_cast<int>(info.param.kind)]) + (info.param.unscaled ? "Unscaled" : "Scaled");
}

}  // namespace

TEST_P(OwnedCallTest, RunsOnceWhileItsOwnerLivesAndNeverOnceItIsGone) {
  // Unscaled calls must not wait for a stopped game clock.
  if (GetParam().unscaled) Clock::SetTimeScale(0);
  const size_t before = Scheduler::PendingCount();
  Owner after = Make(), early = Make(), tagged = Make();
  int ranAfter = 0, ranEarly = 0, ranTagged = 0;
  EXPECT_NE(Later(after, 0.5, [&] { ++ranAfter; }), 0u);
  EXPECT_NE(Later(early, 0.5, [&] { ++ranEarly; }), 0u);
  Later(tagged, 0.5, [&] { ++ranTagged; }, "bye");
  EXPECT_EQ(Scheduler::PendingCount(), before + 3);

  h.Seconds(0.25);
  early.end();
  // Destroyed, the object is still there until the frame ends, and schedules nothing (a let-go
  // token is simply no more).
  if (GetParam().kind != OwnerKind::Token) {
    EXPECT_EQ(Later(early, 0, [&] { ++ranEarly; }), 0u);
  }
  Scheduler::Cancel("bye");
  EXPECT_EQ(Scheduler::PendingCount(), before + 1);  // neither is counted as still to come
  h.Seconds(0.2);
  EXPECT_EQ(ranAfter, 0);  // must not happen yet
  h.Seconds(0.1);
  EXPECT_EQ(ranAfter, 1);
  after.end();
  h.Seconds(1);
  EXPECT_EQ(ranAfter, 1);
  EXPECT_EQ(ranEarly, 0);
  EXPECT_EQ(ranTagged, 0);
  EXPECT_EQ(Scheduler::PendingCount(), before);

  // The rest of the facility still reaches a living owner's calls.
  Owner kept = Make();
  Later(kept, 0.1, [&] { ++ranEarly; });
  Scheduler::CancelAll();
  h.Seconds(0.5);
  EXPECT_EQ(ranEarly, 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnedCallTest,
                         ::testing::Values(OwnedCase{OwnerKind::Component, false}, OwnedCase{OwnerKind::SceneObject, false},
                                           OwnedCase{OwnerKind::Token, false}, OwnedCase{OwnerKind::SceneObject, true},
                                           OwnedCase{OwnerKind::Token, true}),
                         OwnedCaseName);

TEST_F(CallsTest, AnOwnerNoSharedPointerHoldsIsRefused) {
  // Nothing could tell when it goes, so its call would never run: say so instead.
  Object loose;
  std::string refusal;
  bool ran = false;
  EXPECT_EQ(Scheduler::Run(&loose, 0, [&] { ran = true; }, "", {}, &refusal), 0u);
  EXPECT_EQ(refusal, "the owner is not held by the engine");
  h.Frame();
  EXPECT_FALSE(ran);
}
