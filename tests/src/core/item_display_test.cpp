/*
 * Drives ViewItemDisplay through shows and hides in a test scene and checks what is visible at
 * chosen moments: scale, alpha, colliders, particles, sounds and the finish delegate. A display
 * runs one animation at a time and keeps one waiting request, which starts when the running one
 * ends. Separate timers start the particles 1 s after a show and switch the object off 1.5 s after
 * a hide. Most waits sit just before or just after such a moment, so changing a duration means
 * redoing the sums in these tests.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/DefaultUIAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "tests/src/core/CoreScene.h"

namespace {

// A pop-up with the scale preset, a particle child and a collider, plus a child panel of its own.
const char* kPopup = R"(
  {"name": "Popup", "rect": {"size": [300, 200]},
   "components": [{"Image": {}}, {"BoxCollider": {"size": [3, 2]}}, {"ViewItemDisplay": {"ChangeGOActive": true}}],
   "children": [
     {"name": "Fx", "components": [{"ParticleSystem": {"looping": true, "rateOverTime": 20}}]},
     {"name": "Inner", "rect": {}, "components": [{"BoxCollider": {}}, {"ViewDisplay": {"HideAtStart": false}}],
      "children": [{"name": "Deep", "components": [{"BoxCollider": {}}]}]}]},
  {"id": 30, "name": "List", "rect": {"size": [400, 100]},
   "components": [{"ViewItemDisplay": {"displayAnimType": "DIY", "delayTime": 0.2, "SoundDelayTime": -1,
     "viewItem": {"itemGameObjects": [{"ref": 31}, {"ref": 32}],
                  "inAnim": {"kind": "In", "scale": {"enabled": true, "scale": [0.001, 0.001, 0.001], "duration": 0.3}},
                  "outAnim": {"kind": "Out", "scale": {"enabled": true, "scale": [0.001, 0.001, 0.001], "duration": 0.3}}}}}],
   "children": [{"id": 31, "name": "I1", "rect": {"size": [50, 50]}}, {"id": 32, "name": "I2", "rect": {"size": [50, 50]}}]},
  {"name": "Mover", "rect": {"size": [100, 100]}, "components": [{"ViewItemDisplay": {"displayAnimType": "Move", "inAnimTime": 1}}]},
  {"name": "Mover2", "rect": {"size": [100, 100]}, "components": [{"ViewItemDisplay": {"displayAnimType": "Move"}}]},
  {"name": "Fader", "rect": {"size": [100, 100]}, "components": [{"ViewItemDisplay": {"displayAnimType": "Fade"}}],
   "children": [{"name": "Btn", "rect": {"size": [50, 50]}, "components": [{"Image": {}}, {"Button": {}}]}]})";

class ItemDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(kPopup)));
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    popup = Display("Popup");
    h.Frame();
  }
  // FindAny also reaches Popup while it is switched off. The result is used unchecked, so the name
  // must exist under Canvas and carry a ViewItemDisplay.
  ViewItemDisplay* Display(const std::string& name) {
    return h.FindAny("Canvas/" + name)->GetComponent<ViewItemDisplay>();
  }
  float Alpha(const std::string& path) { return h.FindAny("Canvas/" + path)->GetComponent<CanvasGroup>()->Alpha(); }
  // One axis is enough, because the scale records in the scene text use the same factor on all
  // three. It is the local scale, so a shrunken parent does not change a child's reading.
  float ScaleOf(const std::string& path) { return h.FindAny("Canvas/" + path)->GetTransform()->LocalScale().x; }
  PlayHarness h{CoreAssets()};
  ViewItemDisplay* popup = nullptr;
};

}  // namespace

TEST_F(ItemDisplayTest, StartsHiddenAndShowsWithSoundParticlesAndColliders) {
  SceneObject* o = h.FindAny("Canvas/Popup");
  EXPECT_FALSE(o->ActiveSelf());  // hidden at creation, and switched off with ChangeGOActive
  EXPECT_FALSE(popup->isShowing());
  EXPECT_FALSE(o->GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(h.FindAny("Canvas/Popup/Inner")->GetComponent<BoxCollider>()->Enabled());  // its own panel's
  ParticleSystem* fx = h.FindAny("Canvas/Popup/Fx")->GetComponent<ParticleSystem>();
  ASSERT_EQ(popup->particles.size(), 1u);

  int finished = 0;
  popup->finishDelegate.AddListener([&] { ++finished; });
  // Emptied so that Played() lists only the sounds of the show that follows.
  Audio::Silent()->ClearEvents();
  popup->Show();
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_TRUE(popup->isShowing());
  EXPECT_TRUE(o->GetComponent<CanvasGroup>()->blocksRaycasts);
  // The default entry sound is delayed: silent at 0.05 s, played by 0.15 s. The show itself has
  // ended by 0.35 s, when the delegate has fired once.
  h.Seconds(0.05);
  EXPECT_TRUE(Played().empty());
  h.Seconds(0.1);
  EXPECT_EQ(Played(), std::vector<std::string>{"物品入场"});
  h.Seconds(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(popup->IsBusy());
  EXPECT_TRUE(o->GetComponent<BoxCollider>()->Enabled());
  EXPECT_FALSE(fx->IsPlaying());
  h.Seconds(0.7);  // one second after the show
  EXPECT_TRUE(fx->IsPlaying());

  popup->Hide();
  EXPECT_FALSE(fx->IsPlaying());
  // The hide has ended here, with alpha 0 and rays off, but the object is still active; the next
  // wait brings the total to 1.55 s, past the switch-off.
  h.Seconds(0.35);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_FALSE(o->GetComponent<CanvasGroup>()->blocksRaycasts);
  EXPECT_FALSE(o->GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(h.FindAny("Canvas/Popup/Inner/Deep")->GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(o->ActiveSelf());
  h.Seconds(1.2);
  EXPECT_FALSE(o->ActiveSelf());  // 1.5 s after the hide
}

TEST_F(ItemDisplayTest, OnlyTheNewestWaitingRequestRuns) {
  popup->Show();
  popup->Hide();  // waits for the show
  h.Seconds(0.2);
  EXPECT_TRUE(popup->isShowing());
  // At 0.35 s in all the first show is over and the hide has just begun; isShowing turns false
  // when a hide starts, not when it ends.
  h.Seconds(0.15);
  EXPECT_FALSE(popup->isShowing());  // the hide began when the show ended
  h.Seconds(0.35);
  EXPECT_FLOAT_EQ(Alpha("Popup"), 0);

  popup->Show();
  popup->Hide();
  // Replaces the waiting hide. At 0.32 s the first show is over, and had the hide been kept,
  // isShowing would be false by then.
  popup->Show();  // only this one runs after the running show
  h.Seconds(0.32);
  EXPECT_TRUE(popup->isShowing());
  EXPECT_LT(ScaleOf("Popup"), 0.5f);  // the show again from the preset's hidden state
  h.Seconds(0.35);
  EXPECT_FALSE(popup->IsBusy());
  EXPECT_FLOAT_EQ(ScaleOf("Popup"), 1);
  EXPECT_TRUE(popup->isShowing());

  // Show while showing replays; Show(true) does nothing.
  popup->Show(true);
  EXPECT_FALSE(popup->IsBusy());
  popup->Show();
  EXPECT_TRUE(popup->IsBusy());
  // The replay puts the scale back to its hidden value inside the Show call, before a frame has
  // run.
  EXPECT_LT(ScaleOf("Popup"), 0.01f);
}

TEST_F(ItemDisplayTest, CheckedHideOfAHiddenDisplayDoesNothing) {
  popup->ShowImmediately();
  popup->HideImmediately();
  // Switched on by hand so that a deactivation would be noticed; the 2 s wait below is longer than
  // the 1.5 s after which a hide switches the object off.
  popup->GetObject()->SetActive(true);
  popup->Hide(true);
  EXPECT_FALSE(popup->IsBusy());
  h.Seconds(2);
  EXPECT_TRUE(popup->GetObject()->ActiveSelf());  // no deactivation was scheduled
}

TEST_F(ItemDisplayTest, DiyItemsStaggerAndTheObjectItselfComesLast) {
  ViewItemDisplay* list = Display("List");
  // The scene text names two items; the display adds its own object as the third and last entry.
  ASSERT_EQ(list->viewItem.itemInfos.size(), 3u);
  EXPECT_EQ(list->viewItem.itemInfos.back().go.Get(), list->GetObject());
  int finished = 0;
  list->finishDelegate.AddListener([&] { ++finished; });
  Audio::Silent()->ClearEvents();
  list->Show();
  // Starts at 0.2, 0.4 and 0.6 s; the object (0.6 s) ends last.
  const std::pair<double, std::vector<bool>> checks[] = {
      {0.18, {false, false, false}}, {0.25, {true, false, false}}, {0.45, {true, true, false}}, {0.65, {true, true, true}}};
  double t = 0;
  for (auto& [at, started] : checks) {
    // The times in the table count from the show, so only the difference from the previous row is
    // stepped: 0.18, then 0.07, then 0.2 and 0.2 s.
    h.Seconds(at - t);
    t = at;
    EXPECT_EQ(ScaleOf("List/I1") > 0.001f, started[0]) << at;
    EXPECT_EQ(ScaleOf("List/I2") > 0.001f, started[1]) << at;
    EXPECT_EQ(ScaleOf("List") > 0.001f, started[2]) << at;
  }
  // The object starts at 0.6 s and takes 0.3 s, so it ends at 0.9 s: at 0.85 s the delegate has
  // not fired, at 0.95 s it has.
  h.Seconds(0.2);
  EXPECT_EQ(finished, 0);
  h.Seconds(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Played().empty());  // no entry sound with SoundDelayTime below 0

  // At hide every item waits the same delay.
  list->Hide();
  h.Seconds(0.18);
  EXPECT_FLOAT_EQ(ScaleOf("List/I1"), 1);
  h.Seconds(0.1);
  EXPECT_LT(ScaleOf("List/I1"), 1);
  EXPECT_LT(ScaleOf("List/I2"), 1);
  EXPECT_LT(ScaleOf("List"), 1);
}

TEST_F(ItemDisplayTest, FinActionRunsLaterEvenBehindARunningHideAndDiesWithTheScene) {
  popup->ShowImmediately();
  popup->Hide();
  int ran = 0;
  popup->Show([&] { ++ran; });
  h.Seconds(0.28);
  EXPECT_EQ(ran, 0);
  // The action has run 0.33 s after the call, while the waiting show, which could start only after
  // the 0.3 s hide, is still under way. So it does not wait for that show to end.
  h.Seconds(0.05);
  EXPECT_EQ(ran, 1);
  popup->Show([&] { ++ran; });
  h.Seconds(0.1);
  // Loaded 0.1 s after the request, while the second action is still pending. The old scene's
  // displays go with it, so popup must not be used below.
  ASSERT_TRUE(h.LoadSceneText("Next", CoreScene("")));
  h.Seconds(0.5);
  EXPECT_EQ(ran, 1);
}

TEST_F(ItemDisplayTest, ImmediateShowAfterAScaleHideKeepsTheScale) {
  popup->ShowImmediately();
  popup->Hide();
  h.Seconds(0.4);
  // An immediate show sets the alpha to 1 but leaves the scale where the hide ended, at 0.001.
  popup->ShowImmediately();
  EXPECT_FLOAT_EQ(Alpha("Popup"), 1);
  EXPECT_NEAR(ScaleOf("Popup"), 0.001f, 1e-6);
  EXPECT_TRUE(popup->isShowing());
}

TEST_F(ItemDisplayTest, ImmediateShowAfterAFadingHideTakesTapsAgain) {
  ViewItemDisplay* fader = Display("Fader");
  auto* btn = h.FindAny("Canvas/Fader/Btn")->GetComponent<Button>();
  fader->ShowImmediately();
  EXPECT_TRUE(btn->IsInteractable());
  fader->Hide();
  h.Seconds(0.5);
  EXPECT_FALSE(btn->IsInteractable());
  fader->ShowImmediately();
  EXPECT_TRUE(btn->IsInteractable());
}

TEST_F(ItemDisplayTest, TheDefaultSoundOrTheNamedOne) {
  popup->SoundName = "good";
  Audio::Silent()->ClearEvents();
  popup->Show();
  // A named sound plays within the Show call, without the delay of the default one, and the
  // default is not added later.
  EXPECT_EQ(Played(), std::vector<std::string>{"good"});
  h.Seconds(0.3);
  EXPECT_EQ(Played(), std::vector<std::string>{"good"});
}

// Faults that left displays busy or acting on stale timers, and presets shared between displays.
TEST_F(ItemDisplayTest, ADeactivationOrParticleStartOfAnEarlierStepDoesNotActOnALaterOne) {
  SceneObject* o = popup->GetObject();
  ParticleSystem* fx = h.FindAny("Canvas/Popup/Fx")->GetComponent<ParticleSystem>();
  popup->ShowImmediately();
  popup->Hide();
  h.Seconds(0.5);
  popup->Show();  // shown again before the hide's 1.5 s are up
  // Ends 2 s after the hide, past the moment at which its switch-off was due.
  h.Seconds(1.5);
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_TRUE(popup->isShowing());

  popup->Hide();
  h.Seconds(0.4);
  popup->Show();
  h.Seconds(0.4);
  popup->Hide();  // hidden before the show's particle start
  // The show's particle start was due 1 s after it, which is 0.6 s into this wait; the hide has
  // cancelled it.
  h.Seconds(1);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ItemDisplayTest, AnimationTimesBelongToTheirOwnDisplay) {
  ViewItemDisplay* mover = Display("Mover");
  ViewItemDisplay* other = Display("Mover2");
  EXPECT_FLOAT_EQ(mover->viewItem.inAnim.move.duration, 1);
  EXPECT_FLOAT_EQ(other->viewItem.inAnim.move.duration, 0.3f);
  // Mover sets inAnimTime to 1, yet a newly fetched preset still says 0.3, so the override went to
  // Mover's own copy.
  EXPECT_FLOAT_EQ(DefaultUIAnim::MoveInAnim2().move.duration, 0.3f);
  other->Show();
  h.Seconds(0.35);
  EXPECT_FALSE(other->IsBusy());
  mover->Show();
  h.Seconds(0.35);
  EXPECT_TRUE(mover->IsBusy());
  h.Seconds(0.7);
  EXPECT_FALSE(mover->IsBusy());
}

TEST_F(ItemDisplayTest, ADisplayNeverStaysBusy) {
  ViewItemDisplay* list = Display("List");
  // A record with no enabled part gives no tween to end on: the end step runs at once.
  list->viewItem.inAnim = UIAnimation(UIAnimationKind::In);
  int finished = 0;
  list->finishDelegate.AddListener([&] { ++finished; });
  list->Show();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(list->IsBusy());
  EXPECT_TRUE(h.Logs().Contains("has no tween to end on"));
  list->Hide();
  // Only the entry record was emptied; the hide still uses outAnim, with 0.2 s of delay and 0.3 s
  // of scaling.
  h.Seconds(0.5);
  EXPECT_EQ(finished, 2);

  // An immediate show during an animation releases the queue, and the newest waiting request runs.
  popup->Show();
  popup->Hide();
  h.Seconds(0.1);
  // Stops the show 0.1 s in and starts the waiting hide within the same call, so the display is
  // busy again on return and already counts as not showing.
  popup->ShowImmediately();
  EXPECT_TRUE(popup->IsBusy());  // the waiting hide is running now
  EXPECT_FALSE(popup->isShowing());
  h.Seconds(0.35);
  EXPECT_FALSE(popup->IsBusy());
  popup->Show();
  EXPECT_TRUE(popup->isShowing());
}
