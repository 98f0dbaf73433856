#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/anim/UILoopRotateAnim.h"
#include "src/core/presentation/effects/WordFlowEffect.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/MusicGame.h"
#include "src/scenes/pethouse/MusicItemCtrl.h"
#include "src/scenes/pethouse/GhostGame.h"
#include "src/scenes/pethouse/GhostItemCtrl.h"
#include "src/interaction/drags/DragItem.h"
#include "src/scenes/pethouse/SmokeGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "src/scenes/pethouse/YangGame.h"
#include "src/scenes/pethouse/YangItemCtrl.h"
#include "tests/play/PetHousePlay.h"
#include "tests/play/SoakWatch.h"

// The shipped bedroom played as a child plays it: the panel's buttons, taps on the notes, the sheep
// and the space key, the dryer and the hammer dragged through the real event path, at fixed frames.
namespace {

using namespace play;

class BedroomTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenBedroom(h, 0); }

  BedRoomPetItemCtrl* Pet() { return BedRoomGameManager::Instance()->petItemCtrl.Get(); }
  bool PetUpset() { return Pet()->unhappy->GetObject()->ActiveSelf(); }

  // After a won game: the pet breathes asleep, wakes 5 s later with its effect, and the panel and
  // the next-part button come back a second after that.
  void ExpectWinAftermath() {
    EXPECT_EQ(Count("呼吸"), wins + 1);
    ++wins;
    const int small = Count("小成功");
    h.Seconds(4.9);
    EXPECT_EQ(Count("小成功"), small);
    h.Seconds(0.2);
    EXPECT_EQ(Count("小成功"), small + 1);
    EXPECT_TRUE(Shown(h, "Canvas/WakeSparkles"));
    EXPECT_EQ(Pet()->sleepLv, 0);
    h.Seconds(1.2);
    EXPECT_TRUE(DisplayShowing(h, "Canvas/GamePanel"));
    EXPECT_TRUE(DisplayShowing(h, "Canvas/NextPartBtn"));
  }

  PlayHarness h;
  int wins = 0;
};

std::vector<MusicItemCtrl*> Notes(PlayHarness& h) {
  return LiveUnder<MusicItemCtrl>(h, std::string(kRoom) + "MusicGame/ShanYangPack/Notes");
}

bool Touchable(MusicItemCtrl* n) {
  auto* g = n->moveItem->GetObject()->GetComponent<CanvasGroup>();
  return g && g->blocksRaycasts;
}

}  // namespace

TEST_F(BedroomTest, MusicTaughtFrozenThenMissedDisturbedAndWon) {
  auto* game = h.Find(std::string(kRoom) + "MusicGame")->GetComponent<MusicGame>();
  StartGame(h, "MusicBtn");
  ASSERT_TRUE(game->isPlaying);
  EXPECT_TRUE(game->isTeaching);

  // The first note freezes time in its window, with the hand on it, until it is tapped.
  ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.001f; }, 6));
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.00001f);
  EXPECT_TRUE(Shown(h, "Canvas/Guide/Hand"));
  MusicItemCtrl* first = Notes(h).front();
  ASSERT_TRUE(first->isActive);
  h.Seconds(3);
  EXPECT_TRUE(first->isActive);
  const int small = Count("小成功");
  h.Tap(PointOf(first->moveItem->GetObject()));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(game->score, 1);
  EXPECT_FALSE(game->isTeaching);
  EXPECT_EQ(Count("小成功"), small + 1);
  const double hitAt = Clock::Time();

  // A press before the window is a miss: the error sound, no point.
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (auto* n : Notes(h))
      if (n->isPlaying && !n->isActive && Touchable(n)) return true;
    return false;
  }, 5));
  for (auto* n : Notes(h))
    if (n->isPlaying && !n->isActive && Touchable(n)) {
      h.Tap(PointOf(n->moveItem->GetObject()));
      break;
    }
  EXPECT_EQ(Count("错误音"), 1);
  EXPECT_EQ(game->score, 1);

  // Five seconds without a hit cost the point and disturb the pet.
  const int scared = Count("4小狗害怕");
  ASSERT_TRUE(FramesUntil(h, [&] { return game->score == 0; }, 6));
  EXPECT_NEAR(Clock::Time() - hitAt, 5, 0.05);
  EXPECT_EQ(Count("4小狗害怕"), scared + 1);
  EXPECT_TRUE(PetUpset());

  // Every note tapped in its window from now on: 25 points win once the last note has gone.
  ASSERT_TRUE(FramesUntil(h, [&] {
    for (auto* n : Notes(h))
      if (n->isActive && n->isPlaying) {
        h.Tap(PointOf(n->moveItem->GetObject()));
        break;
      }
    return game->score >= game->scoreMax;
  }, 90));
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(Pet()->sleepLv, 3);
  EXPECT_EQ(Count("呼吸"), 0);
  ASSERT_TRUE(FramesUntil(h, [&] { return !game->isPlaying; }, 6));
  EXPECT_TRUE(Notes(h).empty());
  ExpectWinAftermath();
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {
std::vector<YangItemCtrl*> Sheep(PlayHarness& h) {
  return LiveUnder<YangItemCtrl>(h, std::string(kRoom) + "YangGame/Flock");
}

// The sheep waiting by the trampoline and not yet tapped, once one is, within seconds; else null.
YangItemCtrl* WaitingSheep(PlayHarness& h, double seconds) {
  YangItemCtrl* waiting = nullptr;
  FramesUntil(h, [&] {
    for (auto* s : Sheep(h))
      if (s->isActive && !s->isClicked) waiting = s;
    return waiting != nullptr;
  }, seconds);
  return waiting;
}
}  // namespace

TEST_F(BedroomTest, SheepTappedWhileWaitingCountUntappedOnesFallOnThePet) {
  auto* game = h.Find(std::string(kRoom) + "YangGame")->GetComponent<YangGame>();
  StartGame(h, "SheepBtn");
  ASSERT_EQ(Sheep(h).size(), 1u);

  // The first sheep is left alone: it waits 2 s, then falls onto the pet without counting.
  YangItemCtrl* first = Sheep(h).front();
  ASSERT_TRUE(FramesUntil(h, [&] { return first->isActive; }, 4));
  EXPECT_TRUE(Shown(h, std::string(kRoom) + "YangGame/Hint"));
  const int scared = Count("4小狗害怕");
  ASSERT_TRUE(FramesUntil(h, [&] { return Count("6被踩到") == 1; }, 4));
  EXPECT_EQ(Count("4小狗害怕"), scared + 1);
  EXPECT_TRUE(PetUpset());
  EXPECT_FALSE(first->isSuccess);

  // The next ten are tapped while they wait, every other one with the space key.
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    YangItemCtrl* waiting = WaitingSheep(h, 5);
    ASSERT_TRUE(waiting);
    const int bounces = Count("9弹跳");
    if (k % 2)
      h.KeyPress(KeyCode::Space);
    else
      h.Tap(PointOf(waiting->moveItem->GetObject()));
    EXPECT_TRUE(waiting->isSuccess);
    EXPECT_EQ(Count("9弹跳"), bounces + 1);
  }
  ASSERT_TRUE(FramesUntil(h, [&] { return game->score == game->scoreMax; }, 3));
  EXPECT_EQ(Count("6被踩到"), 1);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(Pet()->sleepLv, 3);
  ASSERT_TRUE(FramesUntil(h, [&] { return !game->isPlaying; }, 15));
  ExpectWinAftermath();
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(BedroomTest, ASheepTappedWhileWalkingInFallsWithoutCounting) {
  auto* game = h.Find(std::string(kRoom) + "YangGame")->GetComponent<YangGame>();
  StartGame(h, "SheepBtn");
  YangItemCtrl* sheep = Sheep(h).front();
  h.Seconds(1);
  ASSERT_FALSE(sheep->isActive);
  h.KeyPress(KeyCode::Space);
  EXPECT_EQ(Count("9弹跳"), 0);
  ASSERT_TRUE(FramesUntil(h, [&] { return Count("6被踩到") == 1; }, 2));
  // Space again while it falls: it was tapped already.
  h.KeyPress(KeyCode::Space);
  h.Seconds(2);
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(sheep->isSuccess);
}

namespace {
// Holds the dryer, already pressed, on the side the wind comes from until the bar is full: that
// takes what is left of 15 s of blowing, and a few frames at each turn of the wind.
void BlowUntilFull(PlayHarness& h, SmokeGame* game) {
  SceneObject* left = game->leftArea->GetObject();
  SceneObject* right = game->rightArea->GetObject();
  const double start = Clock::Time();
  const double needed = (1 - game->value) * game->correctTime;
  FramesUntil(h, [&] {
    h.MoveTo(PointOf(game->isNativeWindRight ? left : right));
    return !game->isPlaying;
  }, 40);
  EXPECT_GE(Clock::Time() - start, needed - 0.001);
  EXPECT_LE(Clock::Time() - start, needed + 0.3);
}

void StartSmoke(PlayHarness& h, SmokeGame* game) {
  StartGame(h, "SmokeBtn");
  h.Seconds(1);
  ASSERT_FALSE(game->isPlaying);
  ASSERT_TRUE(h.Tap(std::string(kRoom) + "SmokeGame/TeachView"));
  h.Seconds(0.5);
  ASSERT_TRUE(game->isPlaying);
  ASSERT_TRUE(Audio::IsPlaying(SmokeGame::kDryerSound));
  ASSERT_TRUE(h.Press(std::string(kRoom) + "SmokeGame/Dryer/Icon"));
}
}  // namespace

namespace {
// Whether a picture drawn facing right is seen turned round, facing left.
bool SeenFacingLeft(SceneObject* o) {
  const auto c = o->GetTransform()->AsRect()->WorldCorners();
  return c[0].x > c[2].x;
}
}  // namespace

TEST_F(BedroomTest, SmokeBlownOffTwiceInARowThenLeftMidGame) {
  auto* game = h.Find(std::string(kRoom) + "SmokeGame")->GetComponent<SmokeGame>();
  StartSmoke(h, game);

  // Between the two sides the smoke lands on the pet every frame; its upset sound at most every 2 s.
  const int scared = Count("4小狗害怕");
  h.MoveTo(PointOf(h.Find("Canvas/RoomView/Bed")));
  const float before = game->value;
  h.Seconds(3);
  EXPECT_FALSE(game->inLeftArea || game->inRightArea);
  EXPECT_EQ(Count("4小狗害怕"), scared + 2);
  EXPECT_EQ(game->value, before);

  // On the wind's side the bar fills in 15 s of blowing (a frame lost at each turn of the wind).
  BlowUntilFull(h, game);
  h.Release();
  EXPECT_FALSE(Audio::IsPlaying(SmokeGame::kDryerSound));
  EXPECT_FALSE(Shown(h, std::string(kRoom) + "SmokeGame/Dryer"));
  EXPECT_FALSE(Shown(h, std::string(kRoom) + "SmokeGame/Wind"));
  ExpectWinAftermath();

  // A second game won some 22 s after the first still ends with its win.
  StartSmoke(h, game);
  BlowUntilFull(h, game);
  h.Release();
  EXPECT_FALSE(game->isPlaying);
  EXPECT_FALSE(Audio::IsPlaying(SmokeGame::kDryerSound));
  ExpectWinAftermath();

  // A third game left through the next-part button and the bubble on to the next room: the dryer
  // falls silent.
  StartSmoke(h, game);
  h.Release();
  ASSERT_TRUE(h.Tap("Canvas/NextPartBtn"));
  EXPECT_EQ(Count("8通关"), 1);
  h.Seconds(0.5);
  // The bubble offers the changing room or the garden, never the house or the bedroom itself.
  const bool change = DisplayShowing(h, "Canvas/XiangFaKuang/ChangeOffer");
  EXPECT_NE(change, DisplayShowing(h, "Canvas/XiangFaKuang/GardenOffer"));
  EXPECT_FALSE(DisplayShowing(h, "Canvas/XiangFaKuang/HouseOffer"));
  EXPECT_FALSE(DisplayShowing(h, "Canvas/XiangFaKuang/BedroomOffer"));
  EXPECT_TRUE(Shown(h, "Canvas/XiangFaKuang/LiZi"));
  const std::string room = change ? "换装" : "花园";
  ASSERT_TRUE(h.Tap(std::string("Canvas/XiangFaKuang/") + (change ? "ChangeOffer" : "GardenOffer")));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == room && !Loading(); }, 15));
  EXPECT_FALSE(Audio::IsPlaying(SmokeGame::kDryerSound));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The wind is shown the way it blows, through its turns; the dryer's nozzle points at the pet from
// either side, and the turned dryer still takes a press.
TEST_F(BedroomTest, TheWindShowsItsWayAndTheDryerFacesThePet) {
  auto* game = h.Find(std::string(kRoom) + "SmokeGame")->GetComponent<SmokeGame>();
  const std::string wind = std::string(kRoom) + "SmokeGame/Wind";
  StartGame(h, "SmokeBtn");
  EXPECT_FALSE(Shown(h, wind)) << "no wind before the game";
  h.Seconds(1);
  ASSERT_TRUE(h.Tap(std::string(kRoom) + "SmokeGame/TeachView"));
  h.Seconds(0.5);
  SceneObject* icon = h.Find(std::string(kRoom) + "SmokeGame/Dryer/Icon/Picture");
  ASSERT_TRUE(icon);
  h.Press(PointOf(icon));

  bool sawLeft = false, sawRight = false;
  h.MoveTo(PointOf(game->leftArea->GetObject()));
  EXPECT_TRUE(FramesUntil(h, [&] {
    if (!Shown(h, wind)) return true;
    EXPECT_EQ(SeenFacingLeft(h.FindAny(wind)), game->isNativeWindLeft);
    (game->isNativeWindLeft ? sawLeft : sawRight) = true;
    return sawLeft && sawRight;
  }, 11));
  EXPECT_TRUE(Shown(h, wind) && sawLeft && sawRight) << "the wind shown blowing both ways";
  EXPECT_FALSE(SeenFacingLeft(icon));
  h.MoveTo(PointOf(game->rightArea->GetObject()));
  h.Frames(1);
  EXPECT_TRUE(SeenFacingLeft(icon));
  h.Release();
  h.Frames(2);
  h.Press(PointOf(icon));
  h.MoveTo(PointOf(game->leftArea->GetObject()));
  h.Frames(1);
  EXPECT_TRUE(game->inLeftArea) << "the turned dryer still answers a press";
  EXPECT_FALSE(SeenFacingLeft(icon));
  h.Release();
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The dryer let go off the screen stays by the edge, wholly on the screen, and still blows the
// smoke off to the win.
TEST_F(BedroomTest, TheDryerLetGoOffTheScreenStaysOnItAndStillWins) {
  auto* game = h.Find(std::string(kRoom) + "SmokeGame")->GetComponent<SmokeGame>();
  StartSmoke(h, game);
  const std::string dryer = std::string(kRoom) + "SmokeGame/Dryer";
  h.DragTo(Vec2(static_cast<float>(Screen::Width()) + 150, 400), 10);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find(dryer)));
  EXPECT_GT(h.ScreenPointOf(dryer).x, static_cast<float>(Screen::Width()) - 250) << "it stays by the edge";

  ASSERT_TRUE(h.Press(dryer + "/Icon"));
  BlowUntilFull(h, game);
  h.Release();
  EXPECT_FALSE(game->isPlaying);
  ExpectWinAftermath();
}

namespace {
std::vector<GhostItemCtrl*> LiveGhosts(PlayHarness& h) {
  return LiveUnder<GhostItemCtrl>(h, std::string(kRoom) + "GhostGame/Ghosts");
}

// A ghost still floating in, none of the hammer's hits on its way.
GhostItemCtrl* Floating(PlayHarness& h) {
  for (auto* g : LiveGhosts(h))
    if (g->isActive && !g->isDead) return g;
  return nullptr;
}
}  // namespace

TEST_F(BedroomTest, GhostsTaughtThenKnockedOutWithTheHammer) {
  auto* game = GhostGame::Instance();
  auto* hammer = game->dragItem.Get();
  StartGame(h, "GhostBtn");
  ASSERT_TRUE(game->isPlaying);
  size_t most = 0;
  auto frames = [&](double seconds) {
    FramesUntil(h, [&] {
      most = std::max(most, LiveGhosts(h).size());
      return false;
    }, seconds);
  };

  // No hit for 5 s: time almost stops and the drag hint loops from the hammer to the first ghost.
  frames(4.8);
  EXPECT_EQ(Clock::TimeScale(), 1);
  frames(0.3);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.001f);
  EXPECT_EQ(LiveGhosts(h).size(), 3u);
  EXPECT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Guide/Hand"); }, 2.5));

  // Every hit: the hammer dragged onto a floating ghost (it may land on another on its way);
  // "碰娃娃" 0.4 s after it lands.
  auto hitOne = [&] {
    GhostItemCtrl* ghost = nullptr;
    ASSERT_TRUE(FramesUntil(h, [&] {
      most = std::max(most, LiveGhosts(h).size());
      ghost = Floating(h);
      return ghost && hammer->isActive && !hammer->isInAction && !hammer->isBackHomeAniming;
    }, 8));
    const int bonks = Count("碰娃娃");
    h.Press(PointOf(hammer->GetTransform()->Find("Icon")->GetObject()));
    h.DragTo(PointOf(ghost->moveItem->GetObject()), 6);
    ASSERT_TRUE(FramesUntil(h, [&] { return hammer->isInAction; }, 0.5)) << "the press missed the hammer";
    EXPECT_EQ(Clock::TimeScale(), 1);
    h.Seconds(0.3);
    EXPECT_EQ(Count("碰娃娃"), bonks);
    h.Seconds(0.15);
    EXPECT_EQ(Count("碰娃娃"), bonks + 1);
    h.Release();
  };
  std::vector<int> sleepAt;
  for (int hit = 0; hit < game->scoreMax; ++hit) {
    SCOPED_TRACE(hit);
    hitOne();
    // The tenth ghost and one more knocked out before the tenth is counted.
    if (hit == game->scoreMax - 1) hitOne();
    const int scored = game->score;
    ASSERT_TRUE(FramesUntil(h, [&] { return game->score > scored; }, 3));
    sleepAt.push_back(Pet()->sleepLv);
  }
  EXPECT_EQ(sleepAt, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 2, 3}));
  ASSERT_TRUE(FramesUntil(h, [&] { return !game->isPlaying; }, 15));
  EXPECT_EQ(game->score, game->scoreMax) << "counted past the goal";
  EXPECT_EQ(h.Logs().Count("GhostGame: score 11"), 0);
  EXPECT_LE(most, 5u);
  EXPECT_TRUE(LiveGhosts(h).empty());
  ExpectWinAftermath();

  // A second game, with the next-part button back: no teaching, and the hammer takes the press.
  StartGame(h, "GhostBtn");
  frames(5.5);
  EXPECT_EQ(Clock::TimeScale(), 1);
  hitOne();
  EXPECT_TRUE(DisplayShowing(h, "Canvas/NextPartBtn"));
  EXPECT_EQ(Count("8通关"), 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A game destroyed in its teaching freeze (the room left for another scene however it is left)
// leaves the next scene running at normal time.
TEST(PetHouseFreeze, AGameLeftInItsFreezeLeavesTheNextSceneRunning) {
  struct Case {
    const char* room;
    const char* door;
    const char* game;
  };
  for (const Case& c : {Case{"卧室", "BedroomBtn", "MusicBtn"}, Case{"卧室", "BedroomBtn", "GhostBtn"},
                        Case{"花园", "GardenBtn", "RopeBtn"}, Case{"花园", "GardenBtn", "LettersBtn"}}) {
    SCOPED_TRACE(std::string(c.room) + " " + c.game);
    PlayHarness h;
    EnterFromHouse(h, 0, c.door, c.room);
    h.Seconds(1.5);
    StartGame(h, c.game);
    ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.01f; }, 10)) << "no teaching freeze";
    ASSERT_TRUE(h.LoadScene("换装"));
    h.Frame();
    EXPECT_EQ(Clock::TimeScale(), 1);
  }
}

// Leaving the room through the next-part button during a game's teaching, before the freeze or
// in it: time runs again, the bubble comes and its offer loads the next room.
TEST(BedroomLeave, TheTeachingFreezeEndsWhenTheRoomIsLeft) {
  struct Case {
    const char* game;
    bool inFreeze;
  };
  for (const Case& c : {Case{"GhostBtn", false}, Case{"GhostBtn", true}, Case{"MusicBtn", true}}) {
    SCOPED_TRACE(std::string(c.game) + (c.inFreeze ? " in the freeze" : " before the freeze"));
    PlayHarness h;
    OpenBedroom(h, 0);
    BedRoomGameManager::Instance()->Replay();  // the panel and the next-part button, as after a won game
    h.Seconds(1);
    StartGame(h, c.game);
    if (c.inFreeze)
      ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.01f; }, 8));
    else
      h.Seconds(2);
    ASSERT_TRUE(h.Tap("Canvas/NextPartBtn"));
    h.Seconds(6);
    EXPECT_EQ(Clock::TimeScale(), 1);
    XiangFaKuangCtrl* bubble = XiangFaKuangCtrl::Instance();
    Button* offer = nullptr;
    std::string room;
    for (size_t j = 0; j < bubble->btns.size(); ++j)
      if (bubble->btns[j] && bubble->btns[j]->GetObject()->GetComponent<ViewItemDisplay>()->isShowing()) {
        offer = bubble->btns[j].Get();
        room = bubble->sceneNames[j];
      }
    ASSERT_TRUE(offer);
    h.Tap(PointOf(offer->GetObject()));
    ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == room && !Loading(); }, 15));
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

TEST_F(BedroomTest, TheSleepLevelFollowsProgressAndADisturbanceLasts1point5s) {
  BedRoomPetItemCtrl* pet = Pet();
  auto* rock = pet->rotateAnimArray.front().Get();
  struct Case {
    float progress;
    int level;
  };
  pet->SetSleepLv(2);
  for (const Case& c : {Case{0.2f, 2}, Case{0.95f, 3}, Case{0.9f, 2}, Case{0.6f, 1}, Case{0.4f, 0}, Case{0.3f, 0},
                        Case{0.71f, 2}}) {
    SCOPED_TRACE(c.progress);
    pet->UpdatePetDisplay(c.progress);
    EXPECT_EQ(pet->sleepLv, c.level);
    EXPECT_EQ(rock->durationMin, BedRoomPetItemCtrl::RockTime(c.level));
    EXPECT_EQ(pet->biPao->ActiveSelf(), c.level > 0);
    EXPECT_EQ(pet->biYanPack->GetObject()->ActiveSelf(), c.level > 0);
    for (int k = 0; k < 3 && c.level > 0; ++k)
      EXPECT_EQ(pet->biYanImgArray[k]->GetObject()->ActiveSelf(), k == c.level - 1) << k;
  }
  EXPECT_EQ(BedRoomPetItemCtrl::RockTime(3), 15);

  // Two disturbances 1 s apart: one upset sound; the normal look back 1.5 s after each.
  pet->SetSleepLv(1);
  pet->BeAttacked();
  EXPECT_TRUE(PetUpset());
  EXPECT_EQ(rock->durationMin, 0.25f);
  h.Seconds(1);
  pet->BeAttacked();
  EXPECT_EQ(Count("4小狗害怕"), 1);
  h.Seconds(0.55);
  EXPECT_FALSE(PetUpset());
  EXPECT_TRUE(pet->biPao->ActiveSelf());
  h.Seconds(1);
  EXPECT_FALSE(PetUpset());
  EXPECT_EQ(rock->durationMin, 1.0f);

  // A rig with two closed-eye pictures says so once and keeps its look at the deepest level.
  pet->biYanImgArray.resize(2);
  pet->SetSleepLv(3);
  pet->UpdatePetDisplay(0.95f);
  EXPECT_EQ(h.Logs().Count("no closed eyes for sleep level 3"), 1);
  EXPECT_EQ(rock->durationMin, 15);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(BedroomTest, AGameButtonPressedTwiceStartsItsGameOnce) {
  auto* button = h.Find("Canvas/GamePanel/MusicBtn")->GetComponent<Button>();
  int presses = 0;
  button->onClick.AddListener([&] { ++presses; });
  ASSERT_TRUE(h.Tap("Canvas/GamePanel/MusicBtn"));
  h.Seconds(0.1);
  h.Tap(PointOf(button->GetObject()));
  EXPECT_EQ(presses, 2);
  ASSERT_TRUE(FramesUntil(h, [&] { return !Notes(h).empty(); }, 1));
  // A second start would clear the notes and begin again.
  Ref<MusicItemCtrl> first(Notes(h).front());
  h.Seconds(0.5);
  EXPECT_TRUE(first);
  EXPECT_FALSE(DisplayShowing(h, "Canvas/GamePanel"));
}

TEST_F(BedroomTest, TheGhostHintWithoutAGhostIsSkipped) {
  auto* game = GhostGame::Instance();
  game->ghostPrefabsTran.Reset(game->ghostParent.Get());  // nothing to copy: no ghost comes
  StartGame(h, "GhostBtn");
  h.Seconds(5);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.001f);
  EXPECT_EQ(h.Logs().Count("GhostGame: no ghost template"), 1);
  EXPECT_EQ(h.Logs().Count("GhostGame: no guide, hammer or ghost to show the way to"), 1);
  EXPECT_FALSE(Shown(h, "Canvas/Guide/Hand"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The hammer let go in the teaching freeze, off the screen or beside a ghost, is back at its place
// at once, not crawling home at a thousandth of the speed; it still knocks out the taught ghost.
TEST_F(BedroomTest, AHammerLetGoInTheFreezeIsBackAtOnce) {
  auto* game = GhostGame::Instance();
  auto* hammer = game->dragItem.Get();
  SceneObject* icon = hammer->GetTransform()->Find("Icon")->GetObject();
  StartGame(h, "GhostBtn");
  ASSERT_TRUE(FramesUntil(h, [] { return Clock::TimeScale() < 0.01f; }, 6));
  const Vec3 home = hammer->GetTransform()->Position();
  const auto w = static_cast<float>(Screen::Width());
  struct Throw {
    const char* where;
    std::vector<Vec2> path;  // along the bottom, below the ghosts' way to the pet
  };
  for (const Throw& t : {Throw{"past the right edge", {{w - 100, 60}, {w + 150, 60}}},
                         Throw{"below the bottom edge", {{400, -150}}},
                         Throw{"past the left edge", {{-150, 60}}},
                         Throw{"past the bottom right corner", {{w - 100, 60}, {w + 200, -200}}},
                         Throw{"in the room, near no ghost", {{w / 2, 150}}}}) {
    SCOPED_TRACE(t.where);
    h.Press(PointOf(icon));
    for (Vec2 p : t.path) h.DragTo(p, 6);
    ASSERT_TRUE(hammer->isPickUp);
    h.Release();
    h.Seconds(0.5);
    EXPECT_LT(Vec3::Distance(hammer->GetTransform()->Position(), home), 0.01f) << "half a second after";
    EXPECT_TRUE(WhollyOnScreen(hammer->GetObject()));
    ASSERT_LT(Clock::TimeScale(), 0.01f) << "still in the freeze";
  }

  GhostItemCtrl* ghost = Floating(h);
  ASSERT_TRUE(ghost);
  h.Press(PointOf(icon));
  h.DragTo(PointOf(ghost->moveItem->GetObject()), 6);
  ASSERT_TRUE(FramesUntil(h, [&] { return hammer->isInAction; }, 0.5)) << "the press missed the hammer";
  EXPECT_EQ(Clock::TimeScale(), 1);
  h.Release();
  ASSERT_TRUE(FramesUntil(h, [&] { return game->score == 1; }, 3));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The soak's watch judges a let-go by a second on the wall's clock: a game slowed a thousandfold
// would otherwise give a lost hammer some seventeen minutes before it is looked at.
TEST_F(BedroomTest, TheSoakWatchLooksAtALetGoARealSecondLater) {
  SoakWatch watch;
  watch.Install(h);
  StartGame(h, "GhostBtn");
  h.Seconds(1);
  Clock::SetTimeScale(0.001f);  // a freeze the game knows nothing of: the hammer crawls home
  h.Press(PointOf(GhostGame::Instance()->dragItem->GetTransform()->Find("Icon")->GetObject()));
  h.DragTo(Vec2(400, -150), 6);
  h.Release();
  h.Seconds(1.2);
  Clock::SetTimeScale(1);
  std::string all;
  for (const std::string& f : watch.Findings()) all += "\n  " + f;
  ASSERT_EQ(watch.Findings().size(), 1u) << all;
  EXPECT_NE(watch.Findings().front().find("Hammer let go at (400, -150)"), std::string::npos) << all;
  EXPECT_NE(watch.Findings().front().find("not wholly on the screen"), std::string::npos) << all;
  h.BeforeEachFrame({});
}

// On a 4:3 screen, where the sheep waits near the edge: its praise is read whole along its flight,
// and notes hit in a row show one praise word at a time, never one over another.
TEST(BedroomWordsTest, OnePraiseAtATimeEachWholeOnTheScreen) {
  PlayHarness h;
  h.SetScreenSize(1024, 768);
  OpenBedroom(h, 0);
  // The live copies of the praise and oops words, and whether each lies wholly on the screen.
  auto words = [] {
    std::vector<WordFlowEffect*> out;
    for (auto* w : WordFlowEffectManager::Instance()->GetObject()->GetComponentsInChildren<WordFlowEffect>())
      if (w->GetObject()->ActiveInHierarchy()) out.push_back(w);
    return out;
  };
  StartGame(h, "SheepBtn");
  YangItemCtrl* sheep = WaitingSheep(h, 8);
  ASSERT_TRUE(sheep);
  h.Tap(PointOf(sheep->moveItem->GetObject()));
  ASSERT_TRUE(sheep->isSuccess);
  int seen = 0;
  for (int f = 0; f < 90; ++f) {
    h.Frame();
    for (auto* w : words()) {
      Rect shown;
      if (!ShownBounds(w->MoveItem->GetObject(), shown)) continue;
      ++seen;
      ASSERT_TRUE(WhollyOnScreen(shown)) << "frame " << f;
    }
  }
  EXPECT_GT(seen, 0) << "the sheep's praise";

  ASSERT_TRUE(h.LoadScene("卧室"));
  h.Seconds(1.5);
  StartGame(h, "MusicBtn");
  auto* game = h.Find(std::string(kRoom) + "MusicGame")->GetComponent<MusicGame>();
  int most = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    if (f % 6 == 0) h.Tap(std::string(kRoom) + "MusicGame/CentreMark");
    h.Frame();
    most = std::max(most, static_cast<int>(words().size()));
  }
  EXPECT_GE(game->score, 4) << "notes hit in a row";
  EXPECT_EQ(most, 1);
}

// A sheep tapped on its picture as it waits by the trampoline, on every screen the game serves (on a
// 4:3 one its praise is held in from the left edge, over the trampoline's side): the praise's plate
// rises from the sheep clear of the trampoline, which springs under it, all along its flight.
TEST(BedroomWordsTest, TheSheepsPraiseRisesClearOfTheTrampoline) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    OpenBedroom(h, 0);
    StartGame(h, "SheepBtn");
    YangItemCtrl* sheep = WaitingSheep(h, 8);
    ASSERT_TRUE(sheep);
    // Tapped where the sheep shows, its picture, as a child taps it.
    h.Tap(PointOf(sheep->jumpItem->GetObject()));
    ASSERT_TRUE(sheep->isSuccess) << "a tap on the sheep's picture missed it";
    SceneObject* trampoline = h.Find(std::string(kRoom) + "YangGame/Trampoline");
    int seen = 0;
    for (int f = 0; f < 90; ++f) {
      h.Frame();
      for (auto* word : WordFlowEffectManager::Instance()->GetObject()->GetComponentsInChildren<WordFlowEffect>()) {
        Transform* plate = word->GetObject()->ActiveInHierarchy() ? word->MoveItem->Find("Plate") : nullptr;
        Rect shown, under;
        if (!plate || !ShownBounds(plate->GetObject(), shown) || !ShownBounds(trampoline, under)) continue;
        ++seen;
        ASSERT_FALSE(shown.Overlaps(under)) << "frame " << f;
      }
    }
    EXPECT_GT(seen, 0) << "the sheep's praise";
  }
}

// The lullaby's notes pass along the wall above the window and the portrait, zoomed in as the game is
// and on a 4:3 screen too: none comes over the portrait, its face included, nor under the top bar's
// home button; the game panel hangs clear of the portrait as well.
TEST(BedroomLayout, TheLullabysNotesPassAboveThePortrait) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{750, 1334}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h(WindowOf(w, hgt));
    OpenBedroom(h, 0);
    EXPECT_FALSE(OnScreen(h.Find("Canvas/GamePanel")).Overlaps(OnScreen(h.Find(std::string(kRoom) + "Portrait"))));
    StartGame(h, "MusicBtn");
    auto* game = h.Find(std::string(kRoom) + "MusicGame")->GetComponent<MusicGame>();
    const Rect home = OnScreen(h.Find("Canvas/HomeBtn"));
    int looks = 0;
    for (int i = 0; i < 40; ++i) {
      // The taught note is tapped when it freezes the game; the rest go by.
      for (auto* n : Notes(h))
        if (game->isTeaching && n->isActive) h.Tap(PointOf(n->moveItem->GetObject()));
      h.Seconds(0.2);
      const Rect portrait = OnScreen(h.Find(std::string(kRoom) + "Portrait"));
      for (auto* n : Notes(h)) {
        const Rect note = OnScreen(n->moveItem->GetObject());
        if (note.width <= 0) continue;
        ++looks;
        EXPECT_FALSE(note.Overlaps(portrait)) << "a note over the portrait at " << note.x << ", " << note.y;
        EXPECT_FALSE(note.Overlaps(home)) << "a note under the home button";
      }
    }
    EXPECT_GT(looks, 20);
  }
}
