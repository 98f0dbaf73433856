#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/host/Harness.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "src/core/CoreModule.h"
#include "src/core/LimitExec.h"
#include "src/core/LoopExec.h"
#include "src/core/MyMessage.h"
#include "src/core/MySuperInvoke.h"

namespace {

class Receiver : public Component {
 public:
  std::vector<std::string> got;
  void Play() { got.push_back("Play"); }
  void Take(SceneObject* o) { got.push_back(std::string("Take ") + (o ? o->Name() : "none")); }
};

// An owner with nothing of its own, made outside any scene.
class BareOwner : public Component {};

class TimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameCore();
    if (TypeRegistry::Get().FirstTime("tests.game.timing"))
      TypeRegistry::Get().ComponentType<Receiver>("Receiver").Method("Play", &Receiver::Play).Method("Take", &Receiver::Take);
    ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": []})"));
  }
  // Made after the module is installed, so this engine has its hooks.
  Harness h{[] {
    InstallGameCore();
    return HarnessOptions{};
  }()};
};

}  // namespace

TEST_F(TimingTest, LimitExecPerOwnerAndInterval) {
  auto* a = SceneObject::Create("a")->AddComponent<Receiver>();
  auto* b = SceneObject::Create("b")->AddComponent<Receiver>();
  LimitExec* limit = LimitExec::Instance();
  EXPECT_TRUE(limit->IsUsable("Click", 10, a));
  EXPECT_FALSE(limit->IsUsable("Click", 10, a));
  EXPECT_TRUE(limit->IsUsable("Click", 10, b));  // another owner counts apart
  h.Seconds(9.9);
  EXPECT_FALSE(limit->IsUsable("Click", 10, a));
  h.Seconds(0.2);
  EXPECT_TRUE(limit->IsUsable("Click", 10, a));
  // Interval 0: once per frame; below 0: once only.
  EXPECT_TRUE(limit->IsUsable("Zero", 0, a));
  EXPECT_FALSE(limit->IsUsable("Zero", 0, a));
  h.Frame();
  EXPECT_TRUE(limit->IsUsable("Zero", 0, a));
  EXPECT_TRUE(limit->IsUsable("Once", -1, a));
  h.Seconds(5);
  EXPECT_FALSE(limit->IsUsable("Once", -1, a));
  // A new owner never inherits a gone one's limits, even at the very address the old one had: both
  // are made in the same storage, one after the other.
  std::optional<BareOwner> slot;
  const BareOwner* old = &slot.emplace();
  EXPECT_TRUE(limit->IsUsable("Once", -1, old));
  EXPECT_TRUE(LimitOnceExec::Instance()->IsUsable("k", old));
  slot.reset();
  const BareOwner* c = &slot.emplace();
  ASSERT_EQ(c, old);
  EXPECT_TRUE(limit->IsUsable("Once", -1, c));
  EXPECT_TRUE(LimitOnceExec::Instance()->IsUsable("k", c));
  EXPECT_FALSE(LimitOnceExec::Instance()->IsUsable("k", c));
}

TEST_F(TimingTest, LimitsHoldAtATinyTimeScale) {
  auto* a = SceneObject::Create("a")->AddComponent<Receiver>();
  Clock::SetTimeScale(0.00001f);
  LimitExec* limit = LimitExec::Instance();
  h.Seconds(1000);  // 0.01 s of game time
  EXPECT_TRUE(limit->IsUsable("k", 0.005f, a));
  h.Seconds(400);
  EXPECT_FALSE(limit->IsUsable("k", 0.005f, a));
  h.Seconds(200);
  EXPECT_TRUE(limit->IsUsable("k", 0.005f, a));
}

// Past 1,000 s of game time a float holds a time only to about 6e-5 s, six real seconds at a scale of
// 1e-5: limits and loops of a tenth of a millisecond keep their pace there only with times in double.
TEST_F(TimingTest, LimitsAndLoopsKeepTheirPacePastAThousandSecondsAtATinyScale) {
  auto* a = SceneObject::Create("a")->AddComponent<Receiver>();
  h.Seconds(1000.5);
  Clock::SetTimeScale(0.00001f);
  int passed = 0, looped = 0;
  LoopExec::Instance()->Add(LoopAction([&] { ++looped; }), 0.0001f, "k");
  const double start = Clock::Time();
  while (Clock::Time() - start < 0.0012 - 1e-9) {  // 120 s of real time
    if (LimitExec::Instance()->IsUsable("k", 0.0001f, a)) ++passed;
    h.Frame();
  }
  EXPECT_EQ(passed, 12);
  EXPECT_EQ(looped, 12);
}

TEST_F(TimingTest, LoopExecRunsReplacesRandomisesAndSurvivesFailures) {
  std::vector<std::pair<char, double>> runs;
  LoopExec* loop = LoopExec::Instance();
  loop->Add(LoopAction([&] { runs.push_back({'f', Clock::Time()}); }), 2, "k");
  h.Frame();
  ASSERT_EQ(runs.size(), 1u);  // on the next frame
  h.Seconds(2.05);
  EXPECT_EQ(runs.size(), 2u);
  loop->Add(LoopAction([&] { runs.push_back({'g', Clock::Time()}); }), 1, "k");  // replaces f
  h.Seconds(3.05);
  for (size_t i = 2; i < runs.size(); ++i) EXPECT_EQ(runs[i].first, 'g');
  EXPECT_EQ(runs.size(), 6u);
  loop->Remove("k");
  h.Seconds(3);
  EXPECT_EQ(runs.size(), 6u);

  std::vector<double> gaps;
  double last = -1;
  loop->AddWithRandomTime(LoopAction([&] {
                            if (last >= 0) gaps.push_back(Clock::Time() - last);
                            last = Clock::Time();
                          }),
                          1, 3, "r");
  int failing = 0, after = 0;
  loop->Add(LoopAction([&] {
              ++failing;
              throw std::runtime_error("bad entry");
            }),
            0.5f, "bad");
  loop->Add(LoopAction([&] { ++after; }), 0.5f, "after");
  h.Seconds(30);
  ASSERT_GE(gaps.size(), 8u);
  bool varied = false;
  for (double g : gaps) {
    EXPECT_GE(g, 1.0 - 1e-6);
    EXPECT_LE(g, 3.0 + 1.0 / 60 + 1e-6);
    varied |= std::abs(g - gaps[0]) > 0.1;
  }
  EXPECT_TRUE(varied);
  EXPECT_GE(failing, 50);
  EXPECT_GE(after, 50);  // a failing entry does not starve the ones after it
  EXPECT_TRUE(h.Logs().ContainsError("LoopExec:bad entry"));
}

TEST_F(TimingTest, LoopExecRemovesByReceiverAndMethod) {
  auto* r = SceneObject::Create("r")->AddComponent<Receiver>();
  LoopExec::Instance()->Add(LoopAction::Of(r, &Receiver::Play), 0.1f, "");
  h.Seconds(0.5);
  size_t n = r->got.size();
  EXPECT_GE(n, 3u);
  LoopExec::Instance()->Remove(LoopAction::Of(r, &Receiver::Play));
  h.Seconds(0.5);
  EXPECT_EQ(r->got.size(), n);
}

TEST_F(TimingTest, MyMessageWithAndWithoutAComponentGate) {
  SceneObject* target = SceneObject::Create("T");
  auto* r = target->AddComponent<Receiver>();
  MyMessage play;
  EXPECT_FALSE(play.SendMessage());  // no target
  play.TargetGO = target;
  EXPECT_TRUE(play.SendMessage());
  MyMessage gated(target, "Play", "LoopExec", nullptr);
  gated.SendMessage();  // the target lacks a LoopExec: nothing sent
  EXPECT_EQ(r->got, (std::vector<std::string>{"Play"}));
  target->AddComponent<LoopExec>();
  gated.SendMessage();
  MyMessage take(target, "Take", "", SceneObject::Create("Gift"));
  take.SendMessage();
  MyMessage none(target, "Take", "", nullptr);
  none.SendMessage();
  EXPECT_EQ(r->got, (std::vector<std::string>{"Play", "Play", "Take Gift", "Take none"}));
}

TEST_F(TimingTest, MySuperInvokeLogsFailuresAndKillAllCancelsEveryPendingCall) {
  MySuperInvoke::Run(0.5f, [] { throw std::runtime_error("nope"); });
  h.Seconds(0.45);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
  h.Seconds(0.1);
  EXPECT_TRUE(h.Logs().ContainsError("MySuperInvoke:nope"));
  bool ran = false;
  MySuperInvoke::Run(5, [&] { ran = true; });
  MySuperInvoke::Run(1, "t", [&] { ran = true; });
  MySuperInvoke::Kill("t");
  MySuperInvoke::KillAll();
  h.Seconds(6);
  EXPECT_FALSE(ran);
}

TEST_F(TimingTest, MySuperInvokeBoundToAnOwnerKeepsTheGuardAndTheLoadCancel) {
  auto* owner = SceneObject::Create("Owner")->AddComponent<Receiver>();
  MySuperInvoke::Run(owner, 0.5f, [] { throw std::runtime_error("nope"); });
  h.Seconds(0.6);
  EXPECT_TRUE(h.Logs().ContainsError("MySuperInvoke:nope"));
  bool ran = false;
  MySuperInvoke::Run(owner, 1, [&] { ran = true; });
  MySuperInvoke::KillAll();
  // A dead owner schedules nothing, and that is no refusal to report.
  Destroy(owner->GetObject());
  MySuperInvoke::Run(owner, 0, [&] { ran = true; });
  EXPECT_FALSE(h.Logs().ContainsError("MySuperInvoke2:"));
  h.Seconds(2);
  EXPECT_FALSE(ran);
}

TEST_F(TimingTest, MySuperInvokeTakesAnyObjectAsOwner) {
  // A scene object and a token held by a plain record, each gone before its call is due or after.
  SceneObject* early = SceneObject::Create("Early");
  SceneObject* late = SceneObject::Create("Late");
  auto token = std::make_shared<Object>();
  auto kept = std::make_shared<Object>();
  std::vector<std::string> ran;
  MySuperInvoke::Run(early, 0.5f, [&] { ran.push_back("early"); });
  MySuperInvoke::Run(late, 0.5f, [&] { ran.push_back("late"); });
  MySuperInvoke::Run(token.get(), 0.5f, "t", [&] { ran.push_back("token"); });
  MySuperInvoke::Run(kept.get(), 0.5f, "k", [&] { ran.push_back("kept"); });
  MySuperInvoke::Run(kept.get(), 0.5f, [] { throw std::runtime_error("owned"); });
  h.Seconds(0.25);
  Destroy(early);
  token.reset();
  h.Seconds(0.2);
  EXPECT_TRUE(ran.empty());  // must not happen yet
  h.Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"late", "kept"}));
  EXPECT_TRUE(h.Logs().ContainsError("MySuperInvoke:owned"));
  Destroy(late);
  kept.reset();
  h.Seconds(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"late", "kept"}));

  // Owned calls still go by tag and all at once.
  auto owner = std::make_shared<Object>();
  MySuperInvoke::Run(owner.get(), 0.1f, "t", [&] { ran.push_back("tagged"); });
  MySuperInvoke::Kill("t");
  MySuperInvoke::Run(owner.get(), 0.1f, [&] { ran.push_back("all"); });
  MySuperInvoke::KillAll();
  h.Seconds(0.5);
  EXPECT_EQ(ran.size(), 2u);
}
