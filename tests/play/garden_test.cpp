#include <gtest/gtest.h>

#include <cmath>

#include "engine/fx/SkeletonPuppet.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/effects/WordFlowEffect.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/triggers/ItemFinish.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/scenes/pethouse/BingGanGame.h"
#include "src/scenes/pethouse/BingGanMoveItem.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/PaoPaoGameManager.h"
#include "src/scenes/pethouse/PinTuGameManager.h"
#include "src/scenes/pethouse/TanTiaoGame.h"
#include "src/scenes/pethouse/TiaoShengGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "tests/play/PetHousePlay.h"
#include "tests/play/SoakWatch.h"

// The shipped garden reached from the house map with a pet chosen, its games picked on the panel
// and played through the real event path at fixed frames.
namespace {

using namespace play;

constexpr const char* kGames = "Canvas/Games/";

class GardenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterFromHouse(h, 0, "GardenBtn", "花园");
    h.Seconds(1.5);
    ASSERT_TRUE(DisplayShowing(h, "Canvas/GamePanel"));
  }

  HuaYuanGameManager* Garden() { return HuaYuanGameManager::Instance(); }
  bool InGame() { return Shown(h, "Canvas/Games") && !Shown(h, "Canvas/Garden"); }

  // Presses a panel button and waits until the game has been played (1.7 s).
  void Pick(const std::string& button) {
    ASSERT_TRUE(h.Tap("Canvas/GamePanel/" + button));
    h.Seconds(1.75);
    ASSERT_TRUE(InGame());
  }

  // After a win reported to the garden: its effect and sound at once, the way back 1.2 s later
  // behind the black (the garden again at its middle), the panel and the next button at its end.
  void ExpectReturn(int smallBefore) {
    ASSERT_TRUE(FramesUntil(h, [&] { return Count("小成功") > smallBefore; }, 5));
    EXPECT_TRUE(Shown(h, "Canvas/WinSparkles"));
    const double wonAt = Clock::Time();
    ASSERT_TRUE(FramesUntil(h, [&] { return !InGame(); }, 3));
    EXPECT_NEAR(Clock::Time() - wonAt, 1.2 + 0.5, 0.05);
    h.Seconds(0.8);
    EXPECT_TRUE(DisplayShowing(h, "Canvas/GamePanel"));
    EXPECT_TRUE(DisplayShowing(h, "Canvas/NextPartBtn"));
  }

  PlayHarness h;
};

}  // namespace

TEST_F(GardenTest, AGameIsEnteredBehindTheBlackAndPlays1point7sAfterThePress) {
  auto* rope = h.FindAny(std::string(kGames) + "TiaoShengGame")->GetComponent<TiaoShengGame>();
  const Vec2 biscuits = h.ScreenPointOf("Canvas/GamePanel/BiscuitsBtn");
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/RopeBtn"));
  const double pressed = Clock::Time();
  // A second start within 3 s, whether pressed through the black or called, does nothing.
  h.Seconds(0.2);
  h.Tap(biscuits);
  Garden()->GameStart(3);
  ASSERT_TRUE(FramesUntil(h, [&] { return InGame(); }, 1));
  EXPECT_NEAR(Clock::Time() - pressed, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(DisplayShowing(h, "Canvas/GamePanel"));
  EXPECT_TRUE(DisplayShowing(h, std::string(kGames) + "TiaoShengGame"));
  EXPECT_FALSE(DisplayShowing(h, std::string(kGames) + "BingGanGame"));
  ASSERT_TRUE(FramesUntil(h, [&] { return Count("3倒数") > 0; }, 2));
  EXPECT_NEAR(Clock::Time() - pressed, 1.7, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(rope->isPlaying);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

// The rope's steps as the child sees them: frames until the rope shows picture index.
bool RopeAt(PlayHarness& h, TiaoShengGame* rope, int index, double seconds = 5) {
  return FramesUntil(h, [&] { return rope->index == index; }, seconds);
}

// From the count-down on: the first touch, then a tap 0.3 s before every pass until ten score.
void WinRope(PlayHarness& h, TiaoShengGame* rope, Vec2 spot) {
  h.Seconds(3.3);
  h.Tap(spot);
  ASSERT_TRUE(FramesUntil(h, [&] {
    if (rope->index == 2 && Clock::Time() - rope->lastPlayTime < 1e-9 && Clock::Time() - rope->jumpTime > 1.1) {
      h.Seconds(0.117);
      h.Tap(spot);
    }
    return rope->score >= 10;
  }, 60));
}

}  // namespace

TEST_F(GardenTest, RopeFrozenUntilTheFirstTouchThenJudgedWhereTheRopePassesThePet) {
  auto* rope = h.FindAny(std::string(kGames) + "TiaoShengGame")->GetComponent<TiaoShengGame>();
  Pick("RopeBtn");
  const Vec2 spot = h.ScreenPointOf(std::string(kGames) + "TiaoShengGame/Success");
  // The count-down: three numbers a second apart, then the rope turns.
  EXPECT_EQ(Count("3倒数"), 1);
  h.Seconds(2.05);
  EXPECT_EQ(Count("3倒数"), 3);
  EXPECT_FALSE(rope->isPlaying);
  h.Seconds(1);
  ASSERT_TRUE(rope->isPlaying);
  // 0.2 s later the pet has never jumped: time nearly stops and the hand shows until a touch.
  ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.01f; }, 1));
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  EXPECT_TRUE(Shown(h, "Canvas/Guide/Hand"));
  // The hand shows the tap beside the pet, whose face stays in sight the whole freeze.
  for (const LayoutFinding& f : CheckLayout())
    EXPECT_TRUE(f.kind != LayoutKind::kGuideOverFace && f.kind != LayoutKind::kFaceCovered) << FormatFinding(f);
  h.Seconds(0.1);
  const int frozenAt = rope->index;
  h.Seconds(3);
  EXPECT_EQ(rope->index, frozenAt);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  // In the frame the finger goes down time runs again and the pet jumps, stamped with that frame's
  // game time: the next pass is judged from it.
  ASSERT_TRUE(rope->jumpAnim);
  Transform* hop = rope->jumpAnim->GetTransform();
  const float ground = hop->LocalPosition().y;
  h.Press(spot);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_DOUBLE_EQ(rope->jumpTime, Clock::Time());
  EXPECT_TRUE(rope->jumpSuccess);
  h.Release();
  h.Seconds(0.2);
  EXPECT_GT(hop->LocalPosition().y, ground + 1) << "the pet is in the air";
  EXPECT_FALSE(Shown(h, "Canvas/Guide/Hand"));

  // The rope's step in frames, then jumps placed before the pass at picture 4.
  ASSERT_TRUE(RopeAt(h, rope, 1, 3));
  const double t1 = Clock::Time();
  ASSERT_TRUE(RopeAt(h, rope, 2, 1));
  const double step = Clock::Time() - t1;
  EXPECT_NEAR(step, 0.2, 1.0 / 60 + 1e-6);
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(pet);
  EXPECT_TRUE(pet->GetObject()->GetTransform()->IsChildOf(rope->GetTransform()));
  auto* jumpGroup = pet->jumpAnimParentTran->GetComponent<SkeletonPuppet>();

  // A jump 0.3 s before the pass scores. Passes come every 8 steps; the first one after the touch
  // may trip the pet, which holds the rope 2 s.
  auto jumpBefore = [&](double lead) {
    ASSERT_TRUE(RopeAt(h, rope, 2, 6));
    const double pass = Clock::Time() + 2 * step;
    h.Seconds(pass - lead - Clock::Time() - 1.0 / 60);
    h.Tap(spot);
    ASSERT_TRUE(RopeAt(h, rope, 4, 1));
    EXPECT_NEAR(Clock::Time() - rope->jumpTime, lead, 1.0 / 60 + 1e-6);
  };
  const int tripsBefore = static_cast<int>(jumpGroup->Played().size());
  const int scoreBefore = rope->score;
  jumpBefore(0.3);
  EXPECT_EQ(rope->score, scoreBefore + 1);
  EXPECT_EQ(static_cast<int>(jumpGroup->Played().size()), tripsBefore);
  EXPECT_NE(pet->animType, CanTingPetCtrl::CanTingPetAnimType::jumpFail);

  // One 0.1 s before trips the pet: its jump group plays once and the rope holds 2 s at picture 0.
  h.Seconds(1.1);  // past the 1.001 s between jumps
  jumpBefore(0.1);
  EXPECT_EQ(rope->score, scoreBefore + 1);
  EXPECT_EQ(pet->animType, CanTingPetCtrl::CanTingPetAnimType::jumpFail);
  EXPECT_EQ(static_cast<int>(jumpGroup->Played().size()), tripsBefore + 1);
  h.Seconds(1.9);
  EXPECT_EQ(rope->index, 4);
  h.Seconds(0.2);
  EXPECT_EQ(rope->index, 0);

  // A held finger jumps every 1.001 s, whatever the rope does.
  h.Press(spot);
  std::vector<double> jumps;
  double last = rope->jumpTime;
  FramesUntil(h, [&] {
    if (rope->jumpTime != last) jumps.push_back(last = rope->jumpTime);
    return jumps.size() >= 4;
  }, 6);
  h.Release();
  ASSERT_EQ(jumps.size(), 4u);
  for (size_t i = 1; i < jumps.size(); ++i) EXPECT_NEAR(jumps[i] - jumps[i - 1], 1.001, 1.0 / 60 + 1e-6);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(GardenTest, TenGoodJumpsWinTheRopeAndTheGardenReturnsOnce) {
  auto* rope = h.FindAny(std::string(kGames) + "TiaoShengGame")->GetComponent<TiaoShengGame>();
  Pick("RopeBtn");
  const Vec2 spot = h.ScreenPointOf(std::string(kGames) + "TiaoShengGame/Success");
  WinRope(h, rope, spot);
  EXPECT_FALSE(rope->isPlaying);
  const int small = Count("小成功");
  h.Seconds(0.75);
  EXPECT_EQ(Count("小成功"), small);
  ExpectReturn(small);
  // A second report within 5 s changes nothing.
  Garden()->Finish();
  h.Seconds(2);
  EXPECT_EQ(Count("小成功"), small + 1);
  EXPECT_FALSE(InGame());

  // The next button: the bubble 1.2 s after the press, offering the bathroom or the way home.
  ASSERT_TRUE(h.Tap("Canvas/NextPartBtn"));
  h.Seconds(1.15);
  EXPECT_EQ(Count("8通关"), 0);
  h.Seconds(0.1);
  EXPECT_EQ(Count("8通关"), 1);
  h.Seconds(0.5);
  // One offer of the bubble's rooms (the house stands for a room the build lacks).
  int offered = 0;
  for (const char* offer : {"HouseOffer", "BathroomOffer", "LianGeOffer"})
    offered += DisplayShowing(h, std::string("Canvas/XiangFaKuang/") + offer);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

std::vector<ZiMuItem*> Bubbles(PlayHarness& h) {
  return LiveUnder<ZiMuItem>(h, std::string(kGames) + "PaoPaoGame/Bubbles");
}
std::string KeyOf(const ZiMuItem* b) { return std::string(kGames) + "PaoPaoGame/Keys/Key" + char('A' + b->index); }

}  // namespace

TEST_F(GardenTest, LettersTaughtAt4point5sThenOneKeyPopsEveryBubbleOfItsLetterOnce) {
  auto* game = h.FindAny(std::string(kGames) + "PaoPaoGame")->GetComponent<PaoPaoGameManager>();
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/LettersBtn"));
  const double pressed = Clock::Time();
  ASSERT_TRUE(FramesUntil(h, [&] { return game->isPlaying; }, 2));
  const double started = Clock::Time();
  EXPECT_NEAR(started - pressed, 1.7, 1.0 / 60 + 1e-6);
  h.Frame();
  EXPECT_EQ(Bubbles(h).size(), 1u);
  h.Seconds(3.1);
  EXPECT_EQ(Bubbles(h).size(), 3u);  // one every 1.5 s

  // No pop by 4.5 s: time nearly stops and the hand points at the first bubble's key.
  ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.01f; }, 1.5));
  EXPECT_NEAR(Clock::Time() - started, 4.5, 1.0 / 60 + 1e-6);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  ZiMuItem* first = Bubbles(h).front();
  const Vec2 key = h.ScreenPointOf(KeyOf(first));
  const Vec2 hand = h.ScreenPointOf("Canvas/Guide/Hand");
  EXPECT_LT(std::hypot(hand.x - key.x, hand.y - key.y), 60) << "the hand is not at " << KeyOf(first);

  // Two bubbles of one letter: one press pops both, once each, and time runs again.
  std::vector<ZiMuItem*> live = Bubbles(h);
  live[1]->index = first->index;
  live[1]->Init();
  const int other = (first->index + 1) % 26;
  live[2]->index = other;
  live[2]->Init();
  ASSERT_TRUE(h.Tap(KeyOf(first)));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(game->score, 2);
  EXPECT_TRUE(first->isFinish);
  EXPECT_TRUE(live[1]->isFinish);
  EXPECT_FALSE(live[2]->isFinish);
  EXPECT_FALSE(Shown(h, std::string(kGames) + "PaoPaoGame/Bubbles/Bubble/Ball"));
  EXPECT_EQ(h.Logs().Count("Success"), 2);
  h.Seconds(1.1);
  ASSERT_TRUE(h.Tap(KeyOf(first)));
  EXPECT_EQ(game->score, 2);

  // The butterfly flies to the pet in 1 s.
  const Vec3 pet = h.FindAny(std::string(kGames) + "PaoPaoGame/PetPos")->GetTransform()->Position();
  const Vec3 fly = first->huDie->Position();
  EXPECT_LT(std::hypot(fly.x - pet.x, fly.y - pet.y), 0.05f);

  // Every bubble popped by its key from now on: the tenth pop ends the bubbles; 0.8 s later the
  // game finishes and 0.8 s after that the garden takes the room back.
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (ZiMuItem* b : Bubbles(h))
      if (!b->isFinish) {
        h.Tap(KeyOf(b));
        break;
      }
    return game->score >= 10;
  }, 40));
  EXPECT_FALSE(game->isPlaying);
  const int small = Count("小成功");
  const size_t left = Bubbles(h).size();
  h.Seconds(1.5);
  EXPECT_EQ(Bubbles(h).size(), left);  // no new bubble
  EXPECT_EQ(Count("小成功"), small);
  ExpectReturn(small);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A bubble popped as it floats in by the screen's edge: its praise word is read whole.
TEST_F(GardenTest, APraiseWordForABubbleByTheEdgeIsReadWhole) {
  auto* game = h.FindAny(std::string(kGames) + "PaoPaoGame")->GetComponent<PaoPaoGameManager>();
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/LettersBtn"));
  ASSERT_TRUE(FramesUntil(h, [&] { return game->isPlaying; }, 2));
  ZiMuItem* edge = nullptr;
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (ZiMuItem* b : Bubbles(h)) {
      const float x = PointOf(b->GetObject()).x;
      if (x > static_cast<float>(Screen::Width()) - 90 && x < static_cast<float>(Screen::Width()) - 30) edge = b;
    }
    return edge != nullptr;
  }, 4));
  ASSERT_TRUE(h.Tap(KeyOf(edge)));
  ASSERT_TRUE(edge->isFinish);
  h.Seconds(0.5);
  int words = 0;
  for (auto* w : WordFlowEffectManager::Instance()->GetObject()->GetComponentsInChildren<WordFlowEffect>())
    if (w->GetObject()->ActiveInHierarchy()) {
      ++words;
      EXPECT_TRUE(WhollyOnScreen(w->MoveItem->GetObject())) << "the praise is cut at the edge";
    }
  EXPECT_EQ(words, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(GardenTest, LettersWithoutStartPointsSayItOnceAndMakeNoBubble) {
  auto* game = h.FindAny(std::string(kGames) + "PaoPaoGame")->GetComponent<PaoPaoGameManager>();
  game->startPosArray.clear();
  Pick("LettersBtn");
  h.Seconds(6);
  EXPECT_EQ(h.Logs().Count("PaoPaoGameManager: no start points"), 1);
  EXPECT_TRUE(Bubbles(h).empty());
  EXPECT_EQ(Clock::TimeScale(), 1);  // no bubble, no lesson
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

constexpr const char* kBiscuits = "Canvas/Games/BingGanGame/";

std::vector<BingGanMoveItem*> Covers(PlayHarness& h) {
  std::vector<BingGanMoveItem*> out;
  for (int i = 0; i < 3; ++i)
    out.push_back(h.FindAny(kBiscuits + std::string("Cover") + std::to_string(i))->GetComponent<BingGanMoveItem>());
  return out;
}

bool Guessable(PlayHarness& h) {
  for (auto* c : Covers(h))
    if (!c->btn->GetObject()->ActiveSelf()) return false;
  return true;
}

// Waits for the tap areas of a turn and for the last move to end (it runs 0.25 s longer), then taps
// the cover that hides the treat (or one that does not).
void Guess(PlayHarness& h, bool right) {
  ASSERT_TRUE(FramesUntil(h, [&] { return Guessable(h); }, 12));
  h.Seconds(0.3);
  for (int i = 0; i < 3; ++i)
    if (Covers(h)[static_cast<size_t>(i)]->hasContent == right) {
      ASSERT_TRUE(h.Tap(kBiscuits + std::string("Cover") + std::to_string(i) + "/Btn"));
      return;
    }
}

float Dist(Transform* a, Transform* b) {
  const Vec3 p = a->Position(), q = b->Position();
  return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

TEST_F(GardenTest, BiscuitsShuffledFourTimesThenARightAndAWrongGuess) {
  auto* game = h.FindAny(std::string(kGames) + "BingGanGame")->GetComponent<BingGanGame>();
  Pick("BiscuitsBtn");
  auto covers = Covers(h);
  // The treat is seen under one cover, which comes down 1.5 s into the turn.
  int withTreat = 0;
  for (auto* c : covers) withTreat += c->hasContent ? 1 : 0;
  EXPECT_EQ(withTreat, 1);
  const int down = Count("11扣盘子");
  h.Seconds(1.5);
  EXPECT_EQ(Count("11扣盘子"), down + 1);

  // Four shuffle moves, each to another arrangement, with a swish per cover.
  std::vector<int> arrangements{game->index};
  FramesUntil(h, [&] {
    if (game->index != arrangements.back()) arrangements.push_back(game->index);
    return Guessable(h);
  }, 5);
  ASSERT_EQ(arrangements.size(), 5u);
  EXPECT_EQ(h.Logs().Count("Move :"), 4);
  EXPECT_EQ(Count("17唰"), 12);
  for (size_t i = 1; i < arrangements.size(); ++i) EXPECT_NE(arrangements[i], arrangements[i - 1]);

  // A right guess: the tap areas go at once, a second later praise, the pet happy with its bark.
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(pet);
  EXPECT_TRUE(pet->GetTransform()->IsChildOf(game->GetTransform()));
  const int barks = Count("3小狗叫");
  Guess(h, true);
  EXPECT_FALSE(Guessable(h));
  for (auto* c : covers) EXPECT_FALSE(c->btn->GetObject()->ActiveSelf());
  h.Seconds(1.05);
  EXPECT_EQ(pet->animType, CanTingPetCtrl::CanTingPetAnimType::happy);
  EXPECT_EQ(Count("3小狗叫"), barks + 1);
  EXPECT_EQ(game->score, 0);
  h.Seconds(1.5);
  EXPECT_EQ(game->score, 1);

  // A wrong guess: the pet unhappy, 1.5 s later every cover up to show the treat; no point lost.
  Guess(h, false);
  h.Seconds(1.05);
  EXPECT_EQ(pet->animType, CanTingPetCtrl::CanTingPetAnimType::unhappy);
  h.Seconds(2.55);
  for (auto* c : covers) EXPECT_LT(Dist(c->displayItem.Get(), c->displayItemUpPos.Get()), 0.01f) << c->Name();
  EXPECT_EQ(game->score, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The rope makes its own puppet current; the biscuits, started again, make theirs current again,
// so their moods show on the pet the child sees. The second visit also takes taps again after the
// view's fading hide.
TEST_F(GardenTest, BiscuitsThenRopeThenBiscuitsMoodsReachTheBiscuitPet) {
  auto* game = h.FindAny(std::string(kGames) + "BingGanGame")->GetComponent<BingGanGame>();
  Pick("BiscuitsBtn");
  for (int i = 0; i < 4; ++i) Guess(h, true);
  int small = Count("小成功");
  Guess(h, true);
  ExpectReturn(small);
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(game->isPlaying);
  h.Seconds(2.5);

  auto* rope = h.FindAny(std::string(kGames) + "TiaoShengGame")->GetComponent<TiaoShengGame>();
  Pick("RopeBtn");
  WinRope(h, rope, h.ScreenPointOf(std::string(kGames) + "TiaoShengGame/Success"));
  CanTingPetCtrl* ropePet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(ropePet && ropePet->GetTransform()->IsChildOf(rope->GetTransform()));
  small = Count("小成功");
  ExpectReturn(small);
  h.Seconds(2.5);

  Pick("BiscuitsBtn");
  const int barks = Count("3小狗叫");
  Guess(h, true);
  h.Seconds(1.05);
  EXPECT_EQ(Count("3小狗叫"), barks + 1);
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(pet);
  EXPECT_TRUE(pet->GetTransform()->IsChildOf(game->GetTransform()));
  EXPECT_EQ(pet->animType, CanTingPetCtrl::CanTingPetAnimType::happy);
  EXPECT_TRUE(pet->happyTran->ActiveInHierarchy());
  EXPECT_EQ(ropePet->animType, CanTingPetCtrl::CanTingPetAnimType::idle);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

constexpr const char* kBalloons = "Canvas/Games/TanTiaoGame/";

std::vector<QiQiuItem*> Balloons(PlayHarness& h) { return LiveUnder<QiQiuItem>(h, kBalloons + std::string("Slots")); }

// Holds the left or right button, whichever leads to x, until the carrier is within reach of it.
void SteerTo(PlayHarness& h, TanTiaoGame* game, float x, double seconds = 6) {
  Transform* carrier = game->moveItemH.Get();
  const bool left = x < carrier->Position().x;
  ASSERT_TRUE(h.Press(kBalloons + std::string(left ? "LeftBtn" : "RightBtn")));
  FramesUntil(h, [&] { return left ? carrier->Position().x <= x + 0.05f : carrier->Position().x >= x - 0.05f; },
              seconds);
  h.Release();
}

bool Floating(TanTiaoGame* game, QiQiuItem* b) {
  return std::abs(b->GetTransform()->Position().y - game->qiQiuShowPos->Position().y) < 0.01f;
}

// The pet held still (its bouncing stopped) while the carrier goes under the balloon, so that it
// bursts no other on the way, then bouncing again; true once the balloon has burst.
bool BurstUnder(PlayHarness& h, TanTiaoGame* game, QiQiuItem* b) {
  const int before = Count("气球");
  game->jumpAnim->Stop();
  h.Seconds(0.6);
  SteerTo(h, game, b->GetTransform()->Position().x, 6);
  game->jumpAnim->Play();
  return FramesUntil(h, [&] { return Count("气球") > before; }, 2);
}

}  // namespace

TEST_F(GardenTest, BalloonsSteeredWithinTheLimitsBurstOnceAndATimedOutOneNever) {
  Pick("BalloonsBtn");
  TanTiaoGame* game = Garden()->game5.Get();
  ASSERT_TRUE(game && game->isPlaying);
  Transform* carrier = game->moveItemH.Get();
  const float leftX = game->moveLeftPos->Position().x, rightX = game->moveRightPos->Position().x;

  // Held, the left button moves the carrier at 2 units a second until the limit; the tip fades.
  const float x0 = carrier->Position().x;
  ASSERT_TRUE(h.Press(kBalloons + std::string("LeftBtn")));
  EXPECT_EQ(Count("click_btn"), 1);
  h.Seconds(1);
  EXPECT_NEAR(x0 - carrier->Position().x, 2, 0.05f);
  h.Seconds(3);
  EXPECT_FLOAT_EQ(carrier->Position().x, leftX);
  EXPECT_EQ(MyUGUI::IsDisplay(game->tiShi.Get()), false);
  h.Release();
  SteerTo(h, game, rightX + 1, 8);
  EXPECT_FLOAT_EQ(carrier->Position().x, rightX);
  // Let go, the carrier stays where it is.
  const float parked = carrier->Position().x;
  h.Seconds(1);
  EXPECT_FLOAT_EQ(carrier->Position().x, parked);
  EXPECT_EQ(game->moveDirection, 0);

  // Under a floating balloon (the one in the middle) the bouncing pet bursts it once, however often it
  // touches it.
  QiQiuItem* target = nullptr;
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (QiQiuItem* b : Balloons(h))
      if (Floating(game, b) && std::abs(b->GetTransform()->Position().x) < 0.1f) target = b;
    return target != nullptr;
  }, 10));
  const int score = game->score, pops = Count("气球");
  ASSERT_TRUE(BurstUnder(h, game, target));
  EXPECT_EQ(Count("气球"), pops + 1);
  EXPECT_EQ(game->score, score + 1);
  Ref<QiQiuItem> burst(target);
  h.Seconds(1.4);
  EXPECT_TRUE(burst);
  EXPECT_EQ(Count("气球"), pops + 1);
  h.Seconds(0.7);
  EXPECT_FALSE(burst);  // faded and gone 2 s after the burst
  EXPECT_EQ(game->score, score + 1);

  // A balloon the pet cannot reach sinks after its 5 s; reached while it sinks, it does not burst.
  game->jumpAnim->Stop();
  QiQiuItem* late = nullptr;
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (QiQiuItem* b : Balloons(h))
      if (Floating(game, b)) late = b;
    return late != nullptr;
  }, 10));
  Ref<QiQiuItem> sinking(late);
  SteerTo(h, game, late->GetTransform()->Position().x);
  ASSERT_TRUE(FramesUntil(h, [&] { return !sinking || !Floating(game, late); }, 6));
  ASSERT_TRUE(sinking);
  const int bursts = Count("气球");
  game->jumpAnim->Play();
  FramesUntil(h, [&] { return !sinking; }, 2);
  EXPECT_FALSE(sinking);
  EXPECT_EQ(Count("气球") - bursts, 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Steered to either end of its way, the trampoline stays whole on the screen and clear of both arrow
// buttons, on a 4:3 tablet and an upright phone as on a phone held sideways.
TEST(GardenBalloons, TheTrampolineKeepsClearOfTheArrowsAtEitherEnd) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{750, 1334}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h(WindowOf(w, hgt));
    EnterFromHouse(h, 0, "GardenBtn", "花园");
    h.Seconds(1.5);
    ASSERT_TRUE(h.Tap("Canvas/GamePanel/BalloonsBtn"));
    h.Seconds(1.75);
    TanTiaoGame* game = HuaYuanGameManager::Instance()->game5.Get();
    ASSERT_TRUE(game && game->isPlaying);
    for (float x : {game->moveLeftPos->Position().x - 1, game->moveRightPos->Position().x + 1}) {
      SteerTo(h, game, x, 8);
      const Rect trampoline = OnScreen(h.FindAny(kBalloons + std::string("Carrier/Trampoline")));
      EXPECT_TRUE(WhollyOnScreen(h.FindAny(kBalloons + std::string("Carrier/Trampoline"))));
      for (const char* b : {"LeftBtn", "RightBtn"})
        EXPECT_FALSE(trampoline.Overlaps(OnScreen(h.FindAny(kBalloons + std::string(b))))) << b << " at " << x;
    }
  }
}

TEST_F(GardenTest, TenBalloonsWinWithTreatsInTheDrawnOnesAndEveryStartIsANewGame) {
  Pick("BalloonsBtn");
  Ref<TanTiaoGame> first(Garden()->game5.Get());
  ASSERT_TRUE(first);
  TanTiaoGame* game = first.Get();
  int treats = 0;
  // The child follows the floating balloons, one at a time.
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (QiQiuItem* b : Balloons(h))
      if (Floating(game, b)) {
        const bool treat = b->showLingShi;
        if (BurstUnder(h, game, b)) treats += treat ? 1 : 0;
        break;
      }
    return game->score >= 10;
  }, 240));
  EXPECT_EQ(Count("气球"), 10);
  EXPECT_EQ(Count("13宠物欢呼"), treats);
  EXPECT_EQ(Count("9弹跳器可爱"), 10 - treats);
  EXPECT_FALSE(game->isPlaying);
  const int small = Count("小成功");
  h.Seconds(0.75);
  EXPECT_EQ(Count("小成功"), small);
  ExpectReturn(small);
  // The garden destroyed the game as it left; the bouncing's stop, due then, found nothing.
  EXPECT_FALSE(first);
  EXPECT_FALSE(Garden()->game5);
  h.Seconds(2);
  Pick("BalloonsBtn");
  ASSERT_TRUE(Garden()->game5);
  EXPECT_TRUE(Garden()->game5->isPlaying);
  EXPECT_LT(Garden()->game5->score, 10);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Over many balloons, the treat is in about three in ten (0 to 9, three of them), seeded.
TEST(GardenBalloons, AboutThreeInTenHoldATreat) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("花园"));
  SceneObject* games = h.FindAny("Canvas/Games");
  games->SetActive(true);
  auto* area = games->GetTransform();
  auto* made = GameObjectTools::CreateEntity("HuaYuan/TanTiaoGame", area);
  ASSERT_TRUE(made);
  auto* game = made->GetComponent<TanTiaoGame>();
  int with = 0;
  const int n = 400;
  for (int i = 0; i < n; ++i) {
    SceneObject* b = GameObjectTools::CreateEntity(game->qiQiuPrefabs[0].Get(), game->qiQiuSlotArray[0].Get());
    h.Frame();
    with += b->GetComponent<QiQiuItem>()->showLingShi ? 1 : 0;
    EXPECT_EQ(b->GetComponent<QiQiuItem>()->lingShi->GetObject()->ActiveSelf(),
              b->GetComponent<QiQiuItem>()->showLingShi);
    engine::DestroyNow(b);
  }
  EXPECT_NEAR(static_cast<double>(with) / n, 0.3, 0.07);
}

TEST_F(GardenTest, BalloonsWithoutTemplatesSayItOnceAndMakeNone) {
  Pick("BalloonsBtn");
  TanTiaoGame* game = Garden()->game5.Get();
  ASSERT_TRUE(game);
  game->qiQiuPrefabs.clear();
  h.Seconds(7);
  EXPECT_EQ(h.Logs().Count("TanTiaoGame: no balloon slots or templates"), 1);
  EXPECT_TRUE(Balloons(h).empty());
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

constexpr const char* kJigsaw = "Canvas/Games/PinTuGame/";

}  // namespace

TEST_F(GardenTest, JigsawFoundWithTheViewerThenAssembledAndLeftWithoutTheWinEffect) {
  Pick("JigsawBtn");
  Ref<PinTuGameManager> first(Garden()->game1.Get());
  ASSERT_TRUE(first);
  PinTuGameManager* game = first.Get();
  EXPECT_EQ(game->partIndex, 1);
  const std::string viewer = std::string(kJigsaw) + "Search/Viewer/Icon";
  ASSERT_TRUE(FramesUntil(h, [&] { return game->dragItem->isActive; }, 2));

  // The viewer over a piece finds it: its sound, then 1 s later its slot pops in with "huanyifu".
  auto piecePath = [](int i) { return std::string(kJigsaw) + "Search/Window/Hidden/Piece" + std::to_string(i); };
  ASSERT_TRUE(h.Press(viewer));
  ASSERT_TRUE(h.DragTo(piecePath(7), 10));
  h.Frames(2);
  EXPECT_EQ(Count("14找到拼图"), 1);
  EXPECT_EQ(game->score, 1);
  EXPECT_TRUE(game->pinTuItems[7]->isDisplayed);
  EXPECT_EQ(Count("huanyifu"), 0);
  h.Seconds(1.05);
  // The square window it shows the hidden picture through lies within its round ring, held or not.
  {
    const auto ring = game->dragItem->GetTransform()->Find("Icon")->AsRect()->WorldCorners();
    const Vec3 centre = (ring[0] + ring[2]) * 0.5f;
    const float radius = (ring[2].x - ring[0].x) * 0.5f;
    for (const Vec3& corner : game->mask->AsRect()->WorldCorners())
      EXPECT_LE(Vec2(corner.x - centre.x, corner.y - centre.y).Length(), radius * 1.001f) << "a corner past the ring";
  }
  EXPECT_EQ(Count("huanyifu"), 1);
  EXPECT_FALSE(game->pinTuItems[7]->GetObject()->ActiveSelf());
  h.Release();

  // Six seconds without a find: the first piece not found, in hint order, sparkles.
  const double foundAt = game->showItemTime;
  const int hints = h.Logs().Count("ShowParticle");
  ASSERT_TRUE(FramesUntil(h, [&] { return h.Logs().Count("ShowParticle") > hints; }, 8));
  EXPECT_NEAR(Clock::Time() - foundAt, 6, 1.0 / 60 + 1e-6);
  EXPECT_TRUE(game->pinTuItems[0]->liZi->GetObject()->ActiveSelf());

  // The others found, some on the way to others; the ninth ends the search and the assembling
  // comes behind the black.
  ASSERT_TRUE(h.Press(viewer));
  for (int i = 0; i < 9; ++i) {
    if (game->pinTuItems[static_cast<size_t>(i)]->isDisplayed) continue;
    ASSERT_TRUE(h.DragTo(piecePath(i), 10));
    h.Frames(2);
  }
  h.Release();
  EXPECT_EQ(game->score, 9);
  EXPECT_EQ(Count("14找到拼图"), 9);
  ASSERT_TRUE(FramesUntil(h, [&] { return game->partIndex == 2; }, 2));
  h.Seconds(1.2);
  EXPECT_TRUE(Shown(h, std::string(kJigsaw) + "Assemble"));
  EXPECT_FALSE(Shown(h, std::string(kJigsaw) + "Search"));

  // Three pieces on the stack, each for its own gap. Carried over the other gaps it fills none;
  // let go there or off the board it is back in its place on the stack.
  auto gap = [](int i) { return std::string(kJigsaw) + "Assemble/Board/Gap" + std::to_string(i); };
  auto filled = [&](int i) { return h.FindAny(gap(i))->GetComponent<ItemFinish>()->isFinish; };
  auto piece = [](int i) { return std::string(kJigsaw) + "Assemble/Stacks/Stack" + std::to_string(i) + "/Icon"; };
  h.Seconds(1);
  const Vec2 home = h.ScreenPointOf(piece(0));
  ASSERT_TRUE(h.Press(piece(0)));
  ASSERT_TRUE(h.DragTo(gap(1), 10));
  h.Frames(3);
  ASSERT_TRUE(h.DragTo(gap(2), 10));
  h.Frames(3);
  h.Release();
  h.Frames(2);
  EXPECT_FALSE(filled(1) || filled(2)) << "a piece fills only its own gap";
  EXPECT_LT((h.ScreenPointOf(piece(0)) - home).Length(), 1.0f) << "let go elsewhere, it is back on the stack";
  EXPECT_GT(SeenAlpha(h.FindAny(piece(0))), 0.9f);

  // Each piece dragged into its gap fills it and leaves the stack; 1.5 s after the last the next
  // button and the effect.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(h.Press(piece(i)));
    ASSERT_TRUE(h.DragTo(gap(i), 10));
    h.Frames(3);
    h.Release();
    h.Seconds(0.6);
    EXPECT_TRUE(filled(i));
    EXPECT_LT(SeenAlpha(h.FindAny(piece(i))), 0.1f) << "a piece in its gap leaves the stack";
    for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(filled(j)) << j;
  }
  const int small = Count("小成功");
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, std::string(kJigsaw) + "Assemble/NextBtn"); }, 4));
  EXPECT_GE(Count("小成功"), small + 1);
  EXPECT_TRUE(game->liZi->GetObject()->ActiveSelf());

  // Next: the garden comes back at once behind the black, without its win effect.
  const int wins = Count("小成功");
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap(std::string(kJigsaw) + "Assemble/NextBtn"));
  ASSERT_TRUE(FramesUntil(h, [&] { return !InGame(); }, 1));
  EXPECT_FALSE(Shown(h, "Canvas/WinSparkles"));
  h.Seconds(0.8);
  EXPECT_EQ(Count("小成功"), wins);
  EXPECT_FALSE(first);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/GamePanel"));

  // A second jigsaw is a new copy, searching from the start.
  h.Seconds(2.5);
  Pick("JigsawBtn");
  ASSERT_TRUE(Garden()->game1);
  EXPECT_EQ(Garden()->game1->score, 0);
  EXPECT_EQ(Garden()->game1->partIndex, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The viewer let go off the screen stays by the edge, wholly on the screen, and still finds every
// piece.
TEST_F(GardenTest, TheViewerLetGoOffTheScreenStaysOnItAndStillFindsThePieces) {
  Pick("JigsawBtn");
  PinTuGameManager* game = Garden()->game1.Get();
  ASSERT_TRUE(game);
  const std::string viewer = std::string(kJigsaw) + "Search/Viewer";
  ASSERT_TRUE(FramesUntil(h, [&] { return game->dragItem->isActive; }, 2));
  ASSERT_TRUE(h.Press(viewer + "/Icon"));
  h.DragTo(Vec2(300, static_cast<float>(Screen::Height()) + 150), 10);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find(viewer)));
  EXPECT_GT(h.ScreenPointOf(viewer).y, static_cast<float>(Screen::Height()) - 250) << "it stays by the edge";

  ASSERT_TRUE(h.Press(viewer + "/Icon"));
  for (int i = 0; i < 9; ++i) {
    if (game->pinTuItems[static_cast<size_t>(i)]->isDisplayed) continue;
    ASSERT_TRUE(h.DragTo(std::string(kJigsaw) + "Search/Window/Hidden/Piece" + std::to_string(i), 10));
    h.Frames(2);
  }
  h.Release();
  EXPECT_EQ(game->score, 9);
  EXPECT_TRUE(FramesUntil(h, [&] { return game->partIndex == 2; }, 2));
}

// While the black is up a child taps the house button under it and presses the back key: the black
// takes the tap, the key leads nowhere here, and the game still comes in once and on time.
TEST_F(GardenTest, UnderTheBlackTheHouseButtonAndTheBackKeyChangeNothing) {
  const Vec2 house = h.ScreenPointOf("Canvas/HomeBtn");
  const int countdowns = Count("3倒数");
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/RopeBtn"));
  const double pressed = Clock::Time();
  h.Seconds(0.25);
  h.KeyPress(KeyCode::Escape);
  h.Tap(house);
  h.KeyPress(KeyCode::Escape);
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(FramesUntil(h, [&] { return InGame(); }, 1));
  EXPECT_NEAR(Clock::Time() - pressed, 0.5, 1.0 / 60 + 1e-6);
  ASSERT_TRUE(FramesUntil(h, [&] { return Count("3倒数") > countdowns; }, 2));
  EXPECT_NEAR(Clock::Time() - pressed, 1.7, 1.0 / 60 + 1e-6);
  EXPECT_EQ(Scenes::ActiveSceneName(), "花园");
  EXPECT_FALSE(h.FindAny("blackGO"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The garden left while the black is up (the house button's load, come from elsewhere): neither
// half of the change behind the black runs under the loader, and the house comes with nothing logged.
TEST_F(GardenTest, LeftMidTransitionNeitherHalfOfTheChangeRuns) {
  const int countdowns = Count("3倒数");
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/RopeBtn"));
  h.Seconds(0.25);
  MySceneLoader::LoadScene("PetHouse");
  bool entered = false;
  ASSERT_TRUE(FramesUntil(h, [&] {
    if (Scenes::ActiveSceneName() == "花园") entered = entered || InGame();
    return !Loading();
  }, 60));
  EXPECT_FALSE(entered);
  EXPECT_EQ(Count("3倒数"), countdowns);
  EXPECT_EQ(Scenes::ActiveSceneName(), "PetHouse");
  h.Seconds(2);
  EXPECT_EQ(Count("3倒数"), countdowns);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}
