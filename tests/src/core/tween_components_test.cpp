/*
 * Drives the UI animation components on a small canvas scene and checks the pose, alpha, sounds
 * and live tweens they leave. A test adds a component to a scene object, sets its fields, lets a
 * frame pass so that it starts, then advances game time and compares. Frames run at sixty a
 * second, so the starting frame plus 59 more make one second of animation. Where tweens are
 * counted, the count also ends them, so a check that still needs motion has to start the animation
 * again.
 */
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/presentation/anim/ItemFadeChange.h"
#include "src/core/presentation/anim/ItemShowAnim.h"
#include "src/core/presentation/anim/MoveItemAnim.h"
#include "src/core/presentation/anim/UIBGLoopMoveBack.h"
#include "src/core/presentation/anim/UIFadeAnim.h"
#include "src/core/presentation/anim/UIFlowWord.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/anim/UILoopRotateAnim.h"
#include "src/core/presentation/anim/UIMoveAnim.h"
#include "src/core/presentation/anim/UIPunchRotationAnim.h"
#include "src/core/presentation/anim/UIRotate.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "tests/src/core/CoreScene.h"

namespace {

class TweenComponentsTest : public ::testing::Test {
 protected:
  // Obj rests at (100, 50), and the expected positions in the tests are worked out from that.
  // LiZiAt is a child of Obj and so moves along with it. The other branches serve one test apiece:
  // Strip has four frames, Belt two pieces and Walker four facings.
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(R"(
      {"name": "Holder", "rect": {}, "children": [
        {"name": "Obj", "rect": {"position": [100, 50], "size": [80, 80]}, "components": [{"Image": {}}],
         "children": [{"name": "LiZiAt", "rect": {"position": [0, -40]}}]}]},
      {"name": "Strip", "rect": {}, "children": [{"name": "f0", "rect": {}}, {"name": "f1", "rect": {}},
                                                {"name": "f2", "rect": {}}, {"name": "f3", "rect": {}}]},
      {"name": "Belt", "rect": {}, "children": [{"name": "Holder", "rect": {}, "children": [
        {"name": "p0", "rect": {}}, {"name": "p1", "rect": {}}]}]},
      {"name": "Walker", "rect": {}, "children": [{"name": "up", "rect": {}}, {"name": "down", "rect": {}},
                                                 {"name": "left", "rect": {}}, {"name": "right", "rect": {}}]})")));
    obj = h.Find("Canvas/Holder/Obj");
  }
  Transform* T() { return obj->GetTransform(); }
  // Live tweens on the object's transform, ended by the count.
  int TweensOnObj() { return Tweens::Kill(T(), false); }
  PlayHarness h{CoreAssets()};
  SceneObject* obj = nullptr;
};

}  // namespace

TEST_F(TweenComponentsTest, JumpLoopsWithSoundAndParticleAndStopEndsTheLoop) {
  auto* jump = obj->AddComponent<UIJumpAnim>();
  jump->jumpSoundName = "jump";
  jump->startLiZiPrefab = Assets::LoadTemplate("fx/shine_star");
  jump->liZiExportPos = h.Find("Canvas/Holder/Obj/LiZiAt")->GetTransform();
  // Taken before the first hop starts: the export point hangs under the jumping object, so a later
  // reading would include the height of the hop.
  Vec3 landing = jump->liZiExportPos->Position();
  Audio::Silent()->ClearEvents();
  h.Frame();
  EXPECT_EQ(PlayCount("jump"), 1);
  h.Seconds(0.5);
  EXPECT_GT(T()->LocalPosition().y, 50 + 10);  // mid-hop, up to jumpPower above the rest
  Transform* holderParent = h.Find("Canvas")->GetTransform();
  int before = holderParent->ChildCount();
  // The clock is now about 1.05 s past the start, just beyond the end of the first hop, so both
  // the landing particle and the second hop's sound are due.
  h.Seconds(0.55);
  EXPECT_EQ(PlayCount("jump"), 2);  // the next hop began with its sound
  EXPECT_EQ(holderParent->ChildCount(), before + 1);  // the particle at the landing, under the parent's parent
  // Child indexes start at 0, so the old count is the index of the child added since. With 3
  // children before, the particle is child 3.
  Transform* fx = holderParent->GetChild(before);
  EXPECT_EQ(fx->Name(), "shine_star");
  EXPECT_NEAR(Vec3::Distance(fx->Position(), landing), 0, 1e-3);

  // Play again replaces the hop; Stop ends the loop at the landing.
  jump->Play();
  EXPECT_EQ(PlayCount("jump"), 3);
  h.Seconds(0.3);
  // Called 0.3 s into a hop. The height is back at 50 with no frame in between, so Stop settles
  // the hop at its end and does not freeze it in the air.
  jump->Stop();
  EXPECT_NEAR(T()->LocalPosition().y, 50, 1e-3);
  h.Seconds(3);
  EXPECT_EQ(PlayCount("jump"), 3);
  EXPECT_NEAR(T()->LocalPosition().y, 50, 1e-3);
  EXPECT_EQ(TweensOnObj(), 0);

  // One silent hop, the particle at the take-off.
  int count = holderParent->ChildCount();
  jump->PlayOneTime();
  EXPECT_EQ(holderParent->ChildCount(), count + 1);
  h.Seconds(2.2);
  EXPECT_EQ(PlayCount("jump"), 3);
  EXPECT_EQ(holderParent->ChildCount(), count + 1);
  // With the loop off, 2.2 s gives one more sound (3 to 4); a looping hop would have sounded again
  // after about a second.
  jump->isLoop = false;
  jump->Play();
  h.Seconds(2.2);
  EXPECT_EQ(PlayCount("jump"), 4);
}

TEST_F(TweenComponentsTest, PunchAndFadeKeepOneChainAndStopEndsThem) {
  auto* punch = obj->AddComponent<UIPunchRotationAnim>();
  h.Frame();
  punch->Punch(0);
  punch->Punch(0);
  // The component starts a wobble of its own on its first frame, and the two calls above replace
  // it in turn. Kill returns how many tweens it ended, so 1 proves that no replaced wobble stayed
  // alive. It also leaves nothing running, which is why Punch is called again below.
  EXPECT_EQ(Tweens::Kill(T(), false), 1);  // one wobble, not three
  punch->Punch(0);
  h.Seconds(0.5);
  punch->Stop();
  EXPECT_NEAR(T()->LocalEulerAngles().z, 0, 1e-3);
  h.Seconds(6);
  EXPECT_NEAR(T()->LocalEulerAngles().z, 0, 1e-3);  // no repeat after Stop

  auto* fade = obj->AddComponent<UIFadeAnim>();
  h.Frame();
  // The scene gives Obj only an Image, so this group exists only because a component added it. It
  // must be fetched after the starting frame.
  CanvasGroup* g = obj->GetComponent<CanvasGroup>();
  h.Frames(59);
  EXPECT_NEAR(g->Alpha(), 0, 0.02f);
  h.Frames(30);
  EXPECT_NEAR(g->Alpha(), 0.5f, 0.02f);  // linear back up
  fade->Fade();
  fade->Show();
  // The fade tweens hang on the CanvasGroup, not on the transform, so they are counted there.
  // Fade, then Show, must leave just the later one.
  EXPECT_EQ(Tweens::Kill(g, false), 1);
  fade->durationMin = 0;  // one bound 0: the duration stays
  fade->duration = 0.2f;
  fade->isLoop = false;
  fade->Fade();
  h.Seconds(0.25);
  EXPECT_NEAR(g->Alpha(), 0, 1e-3);
  h.Seconds(1);
  EXPECT_NEAR(g->Alpha(), 0, 1e-3);
}

TEST_F(TweenComponentsTest, MoveDriftsOnTwoChainsAndStopEndsBoth) {
  auto* move = obj->AddComponent<UIMoveAnim>();
  move->OffsetX = 20;
  move->StartLeft = false;
  move->turnChangeAngle = true;
  // Equal bounds leave the random duration no choice but 1 s, which lets the frame counts below
  // predict the pose.
  move->timeMin = move->timeMax = 1;
  h.Frame();
  // The drift spans 25 units on both sides of the rest height: 50 + 25 = 75 and 50 - 25 = 25.
  EXPECT_FLOAT_EQ(move->startY, 75);
  EXPECT_FLOAT_EQ(move->endY, 25);
  EXPECT_NEAR(T()->LocalEulerAngles().y, 180, 1e-3);  // FlowRight first
  h.Frames(59);
  EXPECT_NEAR(T()->LocalPosition().y, 75, 1);
  EXPECT_NEAR(T()->LocalPosition().x, 80, 1);  // defLocalPos.x - OffsetX
  h.Frames(30);
  EXPECT_NEAR(T()->LocalEulerAngles().y, 0, 1e-3);  // FlowLeft faces the way it was set up
  h.Frames(30);
  // 120 frames, or 2 s, have passed: one second to the right-hand flow's end at 100 - 20 = 80,
  // then one to the other end at 100 + 20 = 120.
  EXPECT_NEAR(T()->LocalPosition().x, 120, 1);
  move->Play();
  move->Play();
  h.Frame();
  // Play ran twice, so Stop has to end the latest horizontal and vertical chains with none left
  // from the earlier runs. The object stays where it was caught; only BackDefPos returns it to its
  // rest position.
  move->Stop();
  Vec3 at = T()->LocalPosition();
  h.Seconds(2);
  EXPECT_EQ(T()->LocalPosition(), at);
  EXPECT_EQ(TweensOnObj(), 0);
  move->BackDefPos();
  EXPECT_EQ(T()->LocalPosition(), Vec3(100, 50, 0));
}

TEST_F(TweenComponentsTest, ScalePulseReplacesItselfAndStopsBackAtOne) {
  auto* pulse = obj->AddComponent<UIScaleAnim>();
  h.Frame();
  // The flag is still false after the first frame, yet the scale reaches 1.1 a second later
  // without a call to Play. Don't read isPlaying as a sign that the automatic pulse is off.
  EXPECT_FALSE(pulse->isPlaying);
  h.Seconds(1.02);
  EXPECT_NEAR(T()->LocalScale().x, 1.1f, 0.01f);
  pulse->Play();
  pulse->Play();
  EXPECT_TRUE(pulse->isPlaying);
  h.Frame();
  pulse->Stop();
  EXPECT_FALSE(pulse->isPlaying);
  h.Seconds(1.05);
  EXPECT_NEAR(T()->LocalScale().x, 1, 1e-4);
  h.Seconds(2);
  EXPECT_NEAR(T()->LocalScale().x, 1, 1e-4);
}

TEST_F(TweenComponentsTest, SpinAndRock) {
  auto* spin = obj->AddComponent<UIRotate>();
  h.Frame();
  h.Seconds(0.5);
  float z = T()->LocalEulerAngles().z;
  // Adding 3600 keeps the argument of fmod positive for a negative angle: -150 becomes 3450, and
  // 3450 mod 360 is 210, the expected 360 - 150. The tolerance of 8 covers the starting frame,
  // worth 5 degrees at this speed.
  EXPECT_NEAR(std::fmod(z + 3600.0f, 360.0f), 360 - 150, 8);  // 300 degrees a second towards decreasing Z
  // The spin must be over before the rocking component joins, since both turn the same transform.
  spin->Stop();
  h.Seconds(0.2);
  EXPECT_NEAR(T()->LocalEulerAngles().z, z, 1e-3);

  auto* rock = obj->AddComponent<UILoopRotateAnim>();
  rock->angle1 = {0, 0, 20};
  rock->angle2 = {0, 0, -20};
  h.Frame();
  h.Frames(29);
  EXPECT_NEAR(T()->LocalEulerAngles().z, 20, 0.5);
  h.Frames(30);
  // Euler angles read back between 0 and 360, so -20 appears as 340.
  EXPECT_NEAR(T()->LocalEulerAngles().z, 340, 0.5);
  rock->Stop();
  rock->ResetAngle();
  h.Seconds(1);
  // Compared with the component's saved angle and not with 0, because the spin had already turned
  // the object when this component was added.
  EXPECT_NEAR(T()->LocalEulerAngles().z, rock->defLocalEulerAngles.z, 1e-3);
}

TEST_F(TweenComponentsTest, FrameStripPlaysOnceAndGuardsAnEmptyStrip) {
  SceneObject* strip = h.Find("Canvas/Strip");
  auto* anim = strip->AddComponent<UIFrameAnim>();
  anim->EditorInit();
  anim->autoStart = false;
  h.Frame();
  // Gives the index of the last frame whose alpha is above one half, or -1 if none is. If two
  // frames were visible it would report the higher one.
  auto shown = [&] {
    int n = -1;
    for (int i = 0; i < 4; ++i)
      if (anim->imgs[i]->GetObject()->GetComponent<CanvasGroup>()->Alpha() > 0.5f) n = i;
    return n;
  };
  EXPECT_EQ(shown(), 0);
  anim->Play1Time();
  std::vector<int> seen;
  // The limit of 40 frames turns a strip that never stops into a failed check instead of an
  // endless loop. An index held over several frames is recorded once, so the list shows the order
  // and not the timing.
  for (int i = 0; i < 40 && anim->isPlaying; ++i) {
    h.Frame();
    if (seen.empty() || seen.back() != anim->index) seen.push_back(anim->index);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_FALSE(anim->isPlaying);
  EXPECT_EQ(shown(), 0);
  anim->ShowLast();
  h.Frame();
  EXPECT_EQ(shown(), 3);

  auto* empty = SceneObject::Create("Empty")->AddComponent<UIFrameAnim>();
  h.Frame();
  empty->Play();
  empty->ShowNext();
  EXPECT_FALSE(empty->isPlaying);
  EXPECT_TRUE(h.Logs().Contains("UIFrameAnim: no frames"));
}

TEST_F(TweenComponentsTest, BeltAddsPiecesUpToSixThenRecyclesTheLast) {
  SceneObject* belt = h.Find("Canvas/Belt");
  auto* b = belt->AddComponent<UIBGLoopMoveBack>();
  b->chuanSongDaiSlot = belt->GetTransform();
  b->chuanSongDaiDiZuoSlot = h.Find("Canvas/Belt/Holder")->GetTransform();
  b->chuanSongDaiDiZuoItemPrefab = h.Find("Canvas/Belt/Holder/p0")->GetTransform();
  // Pieces are 1370 units apart, so at this speed the belt moves by one piece in a second.
  b->speed = 1370;  // one move a second
  h.Frame();
  EXPECT_EQ(b->diZuoItemCount, 2);
  b->Play();
  EXPECT_EQ(b->diZuoItemCount, 3);
  Transform* holder = b->chuanSongDaiDiZuoSlot.Get();
  EXPECT_EQ(holder->ChildCount(), 3);
  EXPECT_EQ(holder->GetChild(0)->AsRect()->AnchoredPosition(), Vec2(-1370 * 3, 0));
  for (int moves = 1; moves <= 3; ++moves) h.Seconds(1.0);
  EXPECT_EQ(b->diZuoItemCount, 6);
  EXPECT_EQ(holder->ChildCount(), 6);
  // Three moves of 1370 make 4110. The tolerance of 30 allows for about one frame of travel, 1370
  // / 60 or nearly 23 units.
  EXPECT_NEAR(belt->GetRect()->AnchoredPosition().x, 1370 * 3, 30);
  Transform* last = holder->GetChild(5);
  h.Seconds(1.0);
  // This number counts placements, not live pieces: it goes on to 7 while the holder keeps 6
  // children. The position of the recycled piece comes from it, -1370 * 7.
  EXPECT_EQ(b->diZuoItemCount, 7);
  EXPECT_EQ(holder->ChildCount(), 6);  // moved, not made
  EXPECT_EQ(holder->GetChild(0), last);
  EXPECT_EQ(last->AsRect()->AnchoredPosition(), Vec2(-1370 * 7, 0));
  EXPECT_EQ(b->chuanSongDaiDiZuoList.size(), 6u);
}

TEST_F(TweenComponentsTest, FacingFollowsTheMoveAndMissingFacingsAreGuarded) {
  SceneObject* w = h.Find("Canvas/Walker");
  auto* m = w->AddComponent<MoveItemAnim>();
  for (auto [f, name] : {std::pair{&m->up, "up"}, {&m->down, "down"}, {&m->left, "left"}, {&m->right, "right"}})
    *f = h.Find(std::string("Canvas/Walker/") + name)->GetTransform();
  h.Frame();
  auto active = [&](const char* name) { return h.FindAny(std::string("Canvas/Walker/") + name)->ActiveSelf(); };
  Transform* t = w->GetTransform();
  const float z = t->Position().z;
  t->SetPosition({0, 0, z});
  // Sets the starting point by hand, so that the next frame measures just the move made below and
  // not the jump to the origin.
  m->lastPos = t->Position();
  t->SetPosition({10 * CoordinateConversion::UIDistance2World, 0, z});  // exactly 10 UI units: no change
  h.Frame();
  EXPECT_EQ(m->lastDirection, Direction::Null);
  t->SetPosition({0.25f, 0, z});
  h.Frame();
  EXPECT_EQ(m->lastDirection, Direction::Right);
  EXPECT_TRUE(active("right"));
  EXPECT_FALSE(active("up"));
  // From (0.25, 0) to (0, -0.25) both axes change by -0.25; the tie goes to the vertical one,
  // giving Down and not Left.
  t->SetPosition({0, -0.25f, z});  // equal magnitudes count as vertical
  h.Frame();
  EXPECT_EQ(m->lastDirection, Direction::Down);
  EXPECT_TRUE(active("down"));
  EXPECT_FALSE(active("right"));

  m->left = nullptr;
  // With its facing gone the call changes nothing: the direction stays Down, and two calls give a
  // single log line.
  m->MoveLeft();
  m->MoveLeft();
  EXPECT_EQ(m->lastDirection, Direction::Down);
  EXPECT_EQ(h.Logs().Count("MoveItemAnim: a facing is missing"), 1);
}

TEST_F(TweenComponentsTest, WordsFloatPicturesCrossFadeAndLevelUpsSpin) {
  SceneObject* word = SceneObject::Create("Word", h.Find("Canvas")->GetTransform(), true);
  word->AddComponent<UIFlowWord>();
  // The Ref turns false once the word has destroyed itself, which the raw pointer could not show.
  Ref<SceneObject> keep(word);
  float y0 = word->GetTransform()->Position().y;
  h.Frame();
  h.Seconds(1.5);
  EXPECT_NEAR(word->GetTransform()->Position().y, y0 + 2.5f, 0.1f);
  h.Seconds(1.1);
  EXPECT_LT(word->GetComponent<CanvasGroup>()->Alpha(), 1);
  h.Seconds(0.5);
  EXPECT_FALSE(keep);

  SceneObject* pair = SceneObject::Create("Pair", h.Find("Canvas")->GetTransform(), true);
  SceneObject::Create("new", pair->GetTransform(), true);
  SceneObject::Create("old", pair->GetTransform(), true);
  auto* change = pair->AddComponent<ItemFadeChange>();
  change->EditorInit();
  EXPECT_FLOAT_EQ(change->itemNew->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);
  CallByName(pair, "AnimPlay");
  h.Seconds(0.55);
  EXPECT_FLOAT_EQ(change->itemNew->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_FLOAT_EQ(change->itemOld->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);

  auto* spin = obj->AddComponent<UIRotate>();
  // Keeps the spin from starting by itself, so that a changed angle after Show proves that the
  // level-up started it.
  spin->AutoStart = false;
  auto* show = obj->AddComponent<ItemShowAnim>();
  show->image = h.Find("Canvas/Holder/Obj/LiZiAt")->GetTransform();
  h.Frame();
  Audio::Silent()->ClearEvents();
  show->Show();
  h.Seconds(0.5);
  EXPECT_NEAR(show->image->LocalPosition().y, 150, 1);
  EXPECT_NE(T()->LocalEulerAngles().z, 0);
  // 0.5 + 1.45 = 1.95 s, just short of the 2 s at which the sound is due; the next step of 0.1 s
  // crosses it.
  h.Seconds(1.45);
  EXPECT_EQ(PlayCount("小升级"), 0);
  h.Seconds(0.1);
  EXPECT_EQ(PlayCount("小升级"), 1);
  float z = T()->LocalEulerAngles().z;
  h.Seconds(0.2);
  EXPECT_EQ(T()->LocalEulerAngles().z, z);  // the spin stopped
  EXPECT_NEAR(show->image->LocalPosition().y, 0, 1);
}
