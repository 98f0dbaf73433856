/*
 * Plays the story screens (black transition, screen show, dialogue, comic, slide show) against the
 * game clock and checks what is visible or sent at given moments. Load builds a scene from JSON
 * fragments whose ref numbers tie components to objects, and Flag adds targets that a Show message
 * makes visible, so Raised tells whether it arrived. Timing tests note a start with Now and use
 * StepTo to look shortly before and after the moment a step is due. Authoring tests run a setup
 * method on a template prototype found by Authored, and two of them go on to play a copy.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/screens/ComicShow.h"
#include "src/core/presentation/screens/MyScreenShowCtrl.h"
#include "src/core/presentation/screens/PlotDialogueDisplayCreater.h"
#include "src/core/presentation/screens/SlideProjector.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "tests/src/core/CoreScene.h"

namespace {

// Objects whose ViewItemDisplay a message shows ("Show"), so a test sees which messages arrived.
std::string Flag(const std::string& name, int id) {
  // Yields one JSON object without a trailing comma; callers put the commas between fragments. The
  // id must be free in the scene, since refs find the flag by it.
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "rect": {}, "components": [{"ViewItemDisplay": {"SoundDelayTime": -1}}]})";
}

class StoryScreensTest : public ::testing::Test {
 protected:
  void Load(const std::string& canvasChildren, const std::string& moreRoots = "") {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(canvasChildren, moreRoots)));
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    // One frame lets the loaded components start before the test touches them; clearing the log
    // after it leaves out sounds made during loading.
    h.Frame();
    Audio::Silent()->ClearEvents();
  }
  // Finds inactive objects too, which the tests need in order to look at a panel after it was
  // switched off.
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  // Accepts paths below Canvas, such as Talk/T1, and not only flags. The object must exist and
  // carry a ViewItemDisplay, because both pointers are used unchecked.
  bool Raised(const std::string& flag) { return At(flag)->GetComponent<ViewItemDisplay>()->isShowing(); }
  int Count(const std::string& name) {
    int n = 0;
    // Adds 1 or 0, since == binds tighter than +=; the comma operator then makes the callback
    // return true whether or not the name matched.
    ForEachObject([&](SceneObject* o) { return n += o->Name() == name, true; }, true);
    return n;
  }
  double Now() const { return Clock::Time(); }
  // The prototype of a fixture template, as an authoring tool sees a scene it has built without running.
  Component* Authored(const std::string& path, const std::string& type) {
    SceneObject* root = Assets::LoadTemplate(path);
    if (!root) return nullptr;
    Component* found = nullptr;
    MethodExtensionForEngine::walk(root, [&](SceneObject* o) {
      // The callback may run again after a match, so the test on found keeps the first one.
      // Changes made through the result alter the prototype, not an object in a scene.
      if (!found) found = o->GetComponentByName(type);
    });
    return found;
  }
  PlayHarness h{CoreAssets()};
};

// ---- transitions ----

const char* kPanels = R"(
  {"id": 10, "name": "Old", "rect": {}, "components": [{"Image": {}}],
   "children": [{"name": "Fx", "components": [{"ParticleSystem": {"looping": true, "rateOverTime": 20}}]}]},
  {"id": 11, "name": "New", "active": false, "rect": {}, "components": [{"Image": {}}, {"CanvasGroup": {"alpha": 0}}]},
  {"name": "Swap", "rect": {}, "components": [{"BlackViewTransition": {"canvasOld": {"ref": 10}, "canvasNew": {"ref": 11},
     "beforeOpenMsg": {"TargetGO": {"ref": 12}, "MessageName": "Show"},
     "afterOpenMsg": {"TargetGO": {"ref": 13}, "MessageName": "Show"}}}]})";

TEST_F(StoryScreensTest, TheTransitionSwapsPanelsBehindTheBlack) {
  Load(std::string(kPanels) + "," + Flag("Before", 12) + "," + Flag("After", 13));
  auto* swap = At("Swap")->GetComponent<BlackViewTransition>();
  ParticleSystem* fx = At("Old/Fx")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(fx->IsPlaying());
  const double t0 = Now();
  // One run lasts 1 s: the black fades in until 0.5 s, the panels swap there, and it fades out
  // until 1 s. The looks at 0.45 and 0.52, and at 0.98 and 1.04, bracket those two moments.
  swap->Play();
  SceneObject* black = At("blackGO");
  ASSERT_TRUE(black);
  // Later siblings are drawn over earlier ones, so the black has to be the last child to cover
  // both panels.
  EXPECT_EQ(black->GetTransform()->SiblingIndex(), h.Find("Canvas")->GetTransform()->ChildCount() - 1);
  StepTo(h, t0, 0.45);
  EXPECT_GT(CanvasGroup::GroupAlpha(black), 0.85f);
  EXPECT_TRUE(At("Old")->ActiveSelf());
  EXPECT_FALSE(Raised("Before"));
  StepTo(h, t0, 0.52);
  EXPECT_FALSE(At("Old")->ActiveSelf());
  // The scene gives Old no CanvasGroup, so the transition must have added one by now.
  EXPECT_FLOAT_EQ(At("Old")->GetComponent<CanvasGroup>()->Alpha(), 0);
  // The effect loops, so it would not run out by itself; the swap has to stop it.
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(At("New")->ActiveSelf());
  EXPECT_FLOAT_EQ(At("New")->GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_TRUE(At("New")->GetComponent<CanvasGroup>()->blocksRaycasts);
  EXPECT_TRUE(Raised("Before"));
  EXPECT_FALSE(Raised("After"));
  StepTo(h, t0, 0.98);
  EXPECT_LT(CanvasGroup::GroupAlpha(black), 0.1f);
  StepTo(h, t0, 1.04);
  EXPECT_EQ(Count("blackGO"), 0);
  EXPECT_TRUE(Raised("After"));

  // Cleared, a transition only fades through black.
  At("Before")->GetComponent<ViewItemDisplay>()->HideImmediately();
  At("After")->GetComponent<ViewItemDisplay>()->HideImmediately();
  swap->Clear();
  swap->Play();
  h.Seconds(1.2);
  EXPECT_FALSE(Raised("Before"));
  EXPECT_FALSE(Raised("After"));
  EXPECT_TRUE(At("New")->ActiveSelf());
  EXPECT_EQ(Count("blackGO"), 0);
}

TEST_F(StoryScreensTest, WithNoTransitionPlacedTheBlackGetsACanvasOfItsOwnOnTop) {
  Load(R"({"name": "Picture", "rect": {"size": [600, 400]}, "components": [{"Image": {"color": [1, 1, 1, 1]}}]},
          {"name": "High", "rect": {"size": [200, 200]},
           "components": [{"Canvas": {"overrideSorting": true, "sortingOrder": 88}}, {"Image": {"color": [1, 0, 0, 1]}}]})");
  // The scene holds no BlackViewTransition, so this call has to make one.
  BlackViewTransition* made = BlackViewTransition::GetActiveBlackView();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "BlackView");
  EXPECT_EQ(BlackViewTransition::GetActiveBlackView(), made);  // found, not made again
  int centre = 0, fin = 0;
  const double t0 = Now();
  Texture frame(1, 1);
  // Both start at values that would fail their checks, so a colour that was never read cannot
  // pass.
  float centreRed = 1, finRed = 0;
  made->Play(
      [&] {
        ++centre;
        // The frame is read inside the callback, at the moment the black should be full. One read
        // after the next StepTo could already show it fading out.
        ASSERT_TRUE(h.ReadFrame(frame));
        centreRed = frame.GetPixel(frame.Width() / 2, frame.Height() / 2).r;
        h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-black-own-canvas.png");
      },
      [&] { ++fin; });
  SceneObject* black = h.FindAny("blackGO");
  ASSERT_TRUE(black);
  Canvas* own = black->GetComponent<Canvas>();
  ASSERT_TRUE(own);
  // High sorts at 88, above the ordinary canvas, so the black's own canvas must sort higher still
  // to hide it.
  EXPECT_GT(own->EffectiveSortingOrder(), 88);
  StepTo(h, t0, 0.47);
  EXPECT_EQ(centre, 0);
  StepTo(h, t0, 0.52);
  EXPECT_EQ(centre, 1);
  EXPECT_LT(centreRed, 0.05f);  // the red square under it is covered
  StepTo(h, t0, 1.04);
  EXPECT_EQ(fin, 1);
  ASSERT_TRUE(h.ReadFrame(frame));
  finRed = frame.GetPixel(frame.Width() / 2, frame.Height() / 2).r;
  EXPECT_GT(finRed, 0.9f);
  EXPECT_EQ(Count("blackGO"), 0);
}

// An owner that goes before the black, while it is black, or after the transition: its actions stop
// where it went, while the black and the swap run to their end.
TEST_F(StoryScreensTest, ATransitionsActionsDieWithTheirOwner) {
  Load(std::string(kPanels) + "," + Flag("Before", 12) + "," + Flag("After", 13));
  auto* swap = At("Swap")->GetComponent<BlackViewTransition>();
  // One owner's lifetime and how often its two actions ran. The actions hold references into the
  // cases array, so that array must stay in place until the last step has run.
  struct Case {
    double goneAt;  // when the owner is destroyed; 0: never
    int centre = 0, fin = 0;
    SceneObject* owner = nullptr;
  };
  Case cases[] = {{0.25}, {0.75}, {1.5}, {0}};
  const double t0 = Now();
  for (Case& c : cases) {
    c.owner = SceneObject::Create("Owner");
    // All these runs start at the same time, so their middle is due at 0.5 s and their end at 1 s.
    swap->Play(c.owner, [&c] { ++c.centre; }, [&c] { ++c.fin; });
  }
  int orphanCentre = 0;
  swap->Play(nullptr, [&] { ++orphanCentre; }, nullptr);  // no owner: nothing to run for
  for (double at : {0.25, 0.75, 1.5})
    for (Case& c : cases)
      if (c.goneAt == at) {
        StepTo(h, t0, at);
        Destroy(c.owner);
      }
  StepTo(h, t0, 2);
  // Rows follow the cases: 0.25 is before both actions, 0.75 is between the middle and the end,
  // 1.5 is after both, and the last owner stays.
  const int expect[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].centre, expect[i][0]) << "owner gone at " << cases[i].goneAt;
    EXPECT_EQ(cases[i].fin, expect[i][1]) << "owner gone at " << cases[i].goneAt;
  }
  EXPECT_EQ(orphanCentre, 0);
  EXPECT_FALSE(At("Old")->ActiveSelf());
  EXPECT_TRUE(At("New")->ActiveSelf());
  EXPECT_TRUE(Raised("After"));
  EXPECT_EQ(Count("blackGO"), 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// ---- screen shows ----

const char* kScreens = R"(
  {"name": "Told", "rect": {}, "components": [{"ViewDisplay": {}},
     {"MyScreenShowCtrl": {"BeforeShowMsg": {"TargetGO": {"ref": 20}, "MessageName": "Show"},
                           "AfterHideMsg": {"TargetGO": {"ref": 21}, "MessageName": "Show"}}}],
   "children": [{"name": "Panel", "rect": {}, "components": [{"Image": {}}]}]},
  {"name": "Quiet", "rect": {}, "components": [{"ViewDisplay": {}}, {"MyScreenShowCtrl": {}}],
   "children": [{"name": "Panel", "rect": {}, "components": [{"Image": {}}]}]})";

TEST_F(StoryScreensTest, ScreenShowsOpenAfterTheirMessageAndCloseWithTheirs) {
  Load(std::string(kScreens) + "," + Flag("Opening", 20) + "," + Flag("Closed", 21));
  auto* told = At("Told")->GetComponent<MyScreenShowCtrl>();
  auto* toldView = At("Told")->GetComponent<ViewDisplay>();
  auto* quiet = At("Quiet")->GetComponent<MyScreenShowCtrl>();
  // A message that reaches someone: the screen follows 1 s later; without one, at the next step.
  double t0 = Now();
  told->Play();
  quiet->Play();
  // No frame has run since Play, so the message goes out within the call itself.
  EXPECT_TRUE(Raised("Opening"));
  h.Frame();
  EXPECT_TRUE(At("Quiet")->GetComponent<ViewDisplay>()->isShowing());
  StepTo(h, t0, 0.97);
  EXPECT_FALSE(toldView->isShowing());
  StepTo(h, t0, 1.02);
  EXPECT_TRUE(toldView->isShowing());
  told->Play();  // ignored while showing
  // Gives the opening time to finish before the closing part takes its own start time.
  h.Seconds(2);

  // Closing: the message 1 s after; a Play at once afterwards is taken and shows the screen again.
  t0 = Now();
  told->End();
  // End and Play fall in the same step, so the closing message is still waiting when Play arrives.
  // It must go out at 1 s all the same, and the screen must end up shown.
  told->Play();
  StepTo(h, t0, 0.97);
  EXPECT_FALSE(Raised("Closed"));
  StepTo(h, t0, 1.02);
  EXPECT_TRUE(Raised("Closed"));
  h.Seconds(2);
  EXPECT_TRUE(toldView->isShowing());
  EXPECT_TRUE(told->isShowing);
}

TEST_F(StoryScreensTest, EndingAScreenBeforeItOpensKeepsItShut) {
  Load(std::string(kScreens) + "," + Flag("Opening", 20) + "," + Flag("Closed", 21));
  auto* told = At("Told")->GetComponent<MyScreenShowCtrl>();
  const double t0 = Now();
  told->Play();
  h.Seconds(0.5);
  // At 0.5 s the opening due at 1 s is still waiting, so End has to cancel it. The closing message
  // goes out even though the screen never opened.
  told->End();
  h.Seconds(2);
  EXPECT_FALSE(At("Told")->GetComponent<ViewDisplay>()->isShowing());
  EXPECT_FALSE(told->isShowing);
  EXPECT_TRUE(Raised("Closed"));
  // Confirms that the clock went past the 1 s at which the screen would have opened: 0.5 + 2 =
  // 2.5.
  EXPECT_GT(Now() - t0, 2);
}

// ---- dialogue ----

TEST_F(StoryScreensTest, AuthoringSortsTheDialoguesChildrenByName) {
  // A static_cast is enough because Authored looked the component up by this same type name. A
  // null result stays null and is caught by the next line.
  auto* dialogue = static_cast<PlotDialogueDisplayCreater*>(Authored("story/Dialogue", "PlotDialogueDisplayCreater"));
  ASSERT_TRUE(dialogue);
  ASSERT_TRUE(InvokeMethod(dialogue, "EditorInit", {}));
  auto names = [](const std::vector<Ref<Transform>>& list) {
    std::vector<std::string> out;
    for (auto& t : list) out.push_back(t->Name());
    return out;
  };
  EXPECT_EQ(names(dialogue->characters), std::vector<std::string>{"Cloud"});
  // Title lands with text2, and bg with BGhill, so upper or lower case at the start of a name
  // makes no difference here.
  EXPECT_EQ(names(dialogue->texts), (std::vector<std::string>{"Title", "text2"}));
  EXPECT_EQ(names(dialogue->bgs), (std::vector<std::string>{"bg", "BGhill"}));
  Transform* root = dialogue->GetTransform();
  ASSERT_TRUE(dialogue->nextBtn);
  // As the last child the button lies over its siblings and gets the taps; with alpha 0 it does so
  // without being seen.
  EXPECT_EQ(dialogue->nextBtn->GetTransform(), root->GetChild(root->ChildCount() - 1));
  EXPECT_EQ(dialogue->nextBtn->GetObject()->GetComponent<Image>()->GetColor().a, 0);
  EXPECT_EQ(root->AsRect()->AnchorMax(), Vec2(1, 1));
  EXPECT_TRUE(dialogue->GetObject()->GetComponent<CanvasGroup>());
  struct Part {
    Transform* part;
    DisplayAnimType kind;
  };
  // The kind of part decides its animation: characters move, backgrounds fade, bubbles scale and
  // the button fades fast.
  for (Part p : {Part{dialogue->characters[0], DisplayAnimType::Move}, Part{dialogue->bgs[0], DisplayAnimType::Fade},
                 Part{dialogue->texts[0], DisplayAnimType::Scale},
                 Part{dialogue->nextBtn->GetTransform(), DisplayAnimType::FadeFast}}) {
    auto* d = p.part->GetObject()->GetComponent<ViewItemDisplay>();
    ASSERT_TRUE(d) << p.part->Name();
    EXPECT_EQ(d->displayAnimType, p.kind) << p.part->Name();
    EXPECT_EQ(d->SoundDelayTime, -1) << p.part->Name();
  }
  // Run a second time, the button stays the one made, and stays last.
  ASSERT_TRUE(InvokeMethod(dialogue, "EditorInit", {}));
  // Eight includes the one button; a second button would make nine.
  EXPECT_EQ(root->ChildCount(), 8);

  // The authored screen plays in a scene: with no characters the first bubble comes at the next step.
  Load("");
  // A copy is played, so clearing the characters below leaves the prototype's own list as it was.
  SceneObject* copy = CreateCopy(dialogue->GetObject(), h.Find("Canvas")->GetTransform());
  auto* live = copy->GetComponent<PlotDialogueDisplayCreater>();
  live->characters.clear();
  h.Frame();
  live->Play();
  h.Frame();
  EXPECT_TRUE(live->texts[0]->GetObject()->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_EQ(PlayCount("dianji"), 1);
  EXPECT_EQ(PlayCount("chuxian"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(StoryScreensTest, DialogueWithOnlyBubblesEndsHalfASecondAfterTheLast) {
  Load(R"({"id": 30, "name": "Talk", "rect": {}, "components": [{"PlotDialogueDisplayCreater": {
            "texts": [{"ref": 31}, {"ref": 32}], "nextBtn": {"ref": 33}, "peopleStay": true}}],
           "children": [
             {"id": 31, "name": "T1", "rect": {}, "components": [{"Image": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}]},
             {"id": 32, "name": "T2", "rect": {}, "components": [{"Image": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}]},
             {"id": 33, "name": "nextBtn", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"Image": {"color": [1, 1, 1, 0]}}, {"Button": {}},
                             {"ViewItemDisplay": {"displayAnimType": "FadeFast", "SoundDelayTime": -1}}]}]})");
  auto* talk = At("Talk")->GetComponent<PlotDialogueDisplayCreater>();
  int finished = 0;
  talk->finEvent.AddListener([&] { ++finished; });
  // The scene text lists no CanvasGroup on Talk, so the dialogue supplies one. Until it plays, the
  // group lets taps through to whatever lies behind.
  EXPECT_FALSE(At("Talk")->GetComponent<CanvasGroup>()->blocksRaycasts);
  talk->Play();
  h.Frame();
  EXPECT_TRUE(Raised("Talk/T1"));
  h.Seconds(1.1);
  ASSERT_TRUE(h.Tap("Canvas/Talk/nextBtn"));
  // T1 goes with the tap itself, while T2 only has to be there 2.1 s later.
  EXPECT_FALSE(Raised("Talk/T1"));
  h.Seconds(2.1);
  EXPECT_TRUE(Raised("Talk/T2"));
  ASSERT_TRUE(h.Tap("Canvas/Talk/nextBtn"));
  // The looks at 1.45 and 1.55 s lie either side of the 1.5 s at which finEvent is due.
  const double tapped = Now();
  StepTo(h, tapped, 1.45);  // the end begins 1 s after the tap; Finish 0.5 s later
  EXPECT_EQ(finished, 0);
  StepTo(h, tapped, 1.55);
  EXPECT_EQ(finished, 1);
  // Once finished, the dialogue must let taps through again, or its full-size invisible button
  // would go on catching them.
  EXPECT_FALSE(At("Talk")->GetComponent<CanvasGroup>()->blocksRaycasts);
}

// ---- comic ----

TEST_F(StoryScreensTest, AuthoringGivesTheComicAFullScreenCloseButton) {
  auto* comic = static_cast<ComicShow*>(Authored("story/Comic", "ComicShow"));
  ASSERT_TRUE(comic);
  ASSERT_TRUE(InvokeMethod(comic, "EditorInit", {}));
  EXPECT_EQ(comic->GetObject()->GetComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Fade);
  ASSERT_TRUE(comic->wenZiViewCloseBtn);
  EXPECT_EQ(comic->wenZiViewCloseBtn->Name(), "nextBtn");
  EXPECT_TRUE(comic->wenZiViewCloseBtn->GetObject()->GetComponent<Button>());
  EXPECT_EQ(comic->wenZiViewCloseBtn->AsRect()->AnchorMax(), Vec2(1, 1));
  EXPECT_TRUE(comic->wenZiView->GetObject()->GetComponent<ViewItemDisplay>());

  // Played: two quick taps close it once; the comic goes 0.5 s after its caption, finMsg at 1 s.
  Load(Flag("Done", 40));
  SceneObject* copy = CreateCopy(comic->GetObject(), h.Find("Canvas")->GetTransform());
  auto* live = copy->GetComponent<ComicShow>();
  // The target lives in this scene, so the message is filled in on the copy and not on the
  // template.
  live->finMsg.TargetGO = At("Done");
  live->finMsg.MessageName = "Show";
  h.Frame();
  live->Play();
  auto* caption = live->wenZiView->GetObject()->GetComponent<ViewItemDisplay>();
  // The caption is due 0.5 s after Play: 0.45 is before it and 0.45 + 0.1 = 0.55 after it.
  h.Seconds(0.45);
  EXPECT_FALSE(caption->isShowing());
  h.Seconds(0.1);
  EXPECT_TRUE(caption->isShowing());
  h.Seconds(1);
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Comic(Clone)/nextBtn"));
  const double tapped = Now();
  h.Seconds(0.3);
  // This tap comes while the comic is still closing; the single click sound below shows that it
  // was not taken.
  ASSERT_TRUE(h.Tap("Canvas/Comic(Clone)/nextBtn"));
  EXPECT_EQ(PlayCount("click_btn"), 1);
  EXPECT_FALSE(caption->isShowing());
  auto* own = copy->GetComponent<ViewItemDisplay>();
  StepTo(h, tapped, 0.45);
  EXPECT_TRUE(own->isShowing());
  StepTo(h, tapped, 0.55);
  EXPECT_FALSE(own->isShowing());
  StepTo(h, tapped, 0.97);
  EXPECT_FALSE(Raised("Done"));
  StepTo(h, tapped, 1.03);
  EXPECT_TRUE(Raised("Done"));
  // Lowered and then watched for 3 s: a second finMsg would raise the flag again.
  At("Done")->GetComponent<ViewItemDisplay>()->HideImmediately();
  h.Seconds(3);
  EXPECT_FALSE(Raised("Done"));
}

// ---- slide projector ----

const char* kProjector = R"(
  {"id": 50, "name": "Projector", "rect": {}, "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}},
     {"SlideProjector": {"content": {"ref": 51}, "items": [{"ref": 52}, {"ref": 53}], "texts": ["Hello"],
       "durationTimes": [2, 1], "messageTxt": {"ref": 54}, "finMsg": {"TargetGO": {"ref": 55}, "MessageName": "Show"}}}],
   "children": [{"id": 51, "name": "Strip", "rect": {}, "children": [
                  {"id": 52, "name": "S1", "rect": {"position": [1334, 0]}}, {"id": 53, "name": "S2", "rect": {"position": [2668, 0]}}]},
                {"id": 54, "name": "Caption", "rect": {}, "components": [{"Text": {}}]},
                {"name": "Skip", "rect": {"size": [100, 60]}, "components": [{"Image": {}}, {"Button": {"onClick": [
                  {"target": {"ref": 50}, "method": "Skip"}]}}]}]})";

TEST_F(StoryScreensTest, TheSlideShowScrollsTypesAndEndsOnce) {
  Load(std::string(kProjector) + "," + Flag("Next", 55));
  auto* show = At("Projector")->GetComponent<SlideProjector>();
  Text* caption = At("Projector/Caption")->GetComponent<Text>();
  Transform* strip = At("Projector/Strip")->GetTransform();
  const double t0 = Now();
  show->Play();
  EXPECT_TRUE(At("Projector")->GetComponent<ViewItemDisplay>()->isShowing());
  // Slide 1 runs from 1 s to 4 s and slide 2 from 4 s to 6 s; the moments checked below follow
  // from that.
  StepTo(h, t0, 1.0);
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 1);
  h.Frames(3);
  EXPECT_EQ(caption->GetText(), "H");  // a letter every two ticks, at most one tick a frame
  StepTo(h, t0, 2.6);
  // S1 sits at x = 1334 inside the strip, so the strip moves to -1334 to bring it to the middle.
  // At 2.6 s the scroll is over and the slide is being held.
  EXPECT_FLOAT_EQ(strip->LocalPosition().x, -1334);
  EXPECT_EQ(caption->GetText(), "Hello");
  // Slide 2 has no caption in the list: an empty one, logged once.
  StepTo(h, t0, 4.05);
  // Indices count from 0, so 1 is the second slide, just after the change at 4 s.
  EXPECT_EQ(show->currentIndex, 1);
  EXPECT_EQ(caption->GetText(), "");
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  StepTo(h, t0, 5.95);
  EXPECT_FALSE(Raised("Next"));
  StepTo(h, t0, 6.05);
  EXPECT_TRUE(Raised("Next"));  // 1 s lead-in, then (1 + 2) and (1 + 1)
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 0);
  EXPECT_FALSE(show->isShowing);
  // isShowing has dropped already, but the view itself is given another half second to hide.
  h.Seconds(0.5);
  EXPECT_FALSE(At("Projector")->GetComponent<ViewItemDisplay>()->isShowing());
}

// The projector shows before its show begins (the scene starts it a moment later): a child's Skip
// then skips the show when it begins, once, and a later show plays whole.
TEST_F(StoryScreensTest, ASkipBeforeTheShowBeginsSkipsIt) {
  Load(std::string(kProjector) + "," + Flag("Next", 55));
  auto* show = At("Projector")->GetComponent<SlideProjector>();
  auto* next = At("Next")->GetComponent<ViewItemDisplay>();
  int sent = 0;
  // Counts how often Next was shown to the end, which finMsg starts; Raised could tell only
  // whether it was showing.
  next->finishDelegate.AddListener([&] { ++sent; });
  show->Show();
  h.Frames(2);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  // Two taps before the show must count as one skip, not as two that would use up a later show as
  // well.
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  EXPECT_EQ(sent, 0);
  show->Play();
  h.Seconds(2);
  // finMsg has gone out within 2 s, where a full show would need 6 s, so the remembered skip took
  // effect.
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 0);
  // A PlayNext still waiting would move the slides on after the show had ended.
  EXPECT_FALSE(show->HasPendingCall("PlayNext"));
  show->Play();
  // 1.2 s is past the 1 s lead-in, so the projector sound shows that the skip was used up by the
  // show before.
  h.Seconds(1.2);
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 1) << "the next show plays";
}

TEST_F(StoryScreensTest, SkipEndsTheShowForGood) {
  Load(std::string(kProjector) + "," + Flag("Next", 55));
  auto* show = At("Projector")->GetComponent<SlideProjector>();
  auto* next = At("Next")->GetComponent<ViewItemDisplay>();
  int sent = 0;
  next->finishDelegate.AddListener([&] { ++sent; });
  show->Play();
  h.Seconds(0.5);
  show->Play();  // a replay drops the first run's steps
  h.Seconds(1.5);
  // The replay began 1.5 s ago, so its first slide is running when Skip arrives.
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 0);
  // Longer than the 6 s of a full show, so a step left over from either run would have sent finMsg
  // again by now.
  h.Seconds(8);
  EXPECT_EQ(sent, 1);  // one show of Next: finMsg went once
  // A later Play shows the projector again.
  show->Play();
  EXPECT_TRUE(show->isShowing);
  EXPECT_TRUE(At("Projector")->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST_F(StoryScreensTest, AuthoringLaysTheSlidesOutOneScreenApart) {
  auto* show = static_cast<SlideProjector*>(Authored("story/Slides", "SlideProjector"));
  ASSERT_TRUE(show);
  ASSERT_TRUE(InvokeMethod(show, "Init", {}));
  ASSERT_EQ(show->items.size(), 3u);
  // Expects x = 1000, 2000 and 3000: the first slide stands one width to the right of the origin,
  // not on it, as in the projector scene above with its 1334 and 2668.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(show->items[static_cast<size_t>(i)]->AsRect()->AnchoredPosition(), Vec2(1000.0f * (i + 1), 0)) << i;
}

}  // namespace

// Indices a scene file can set point nowhere: the step does nothing, or ends its screen.
TEST_F(StoryScreensTest, IndicesFromTheSceneThatPointNowhereAreHarmless) {
  // Two bad indices come from the scene text, -2 for the dialogue and -3 for the histogram; the
  // projector gets -4 in code below.
  Load(std::string(kProjector) + "," + Flag("Next", 55) + R"(,
    {"id": 60, "name": "Talk", "rect": {}, "components": [{"PlotDialogueDisplayCreater": {"index": -2, "texts": [{"ref": 61}]}}],
     "children": [{"id": 61, "name": "T1", "rect": {}, "components": [{"ViewItemDisplay": {}}]}]},
    {"name": "Bar", "rect": {}, "components": [{"ScoreboardHistogram": {"showItemIndex": -3, "items": [{"ref": 61}]}}]})");
  auto* show = At("Projector")->GetComponent<SlideProjector>();
  show->currentIndex = -4;
  // Called by name without a Play first, so the method meets the index -4 just as it was set.
  EXPECT_TRUE(InvokeMethod(show, "MoveTo", {}));
  EXPECT_TRUE(InvokeMethod(show, "PlayNext", {}));
  EXPECT_TRUE(CallByName(At("Bar"), "ShowItem"));
  auto* talk = At("Talk")->GetComponent<PlotDialogueDisplayCreater>();
  int finished = 0;
  talk->finEvent.AddListener([&] { ++finished; });
  EXPECT_TRUE(CallByName(At("Talk"), "ShowItem"));
  h.Seconds(1);
  // For the dialogue an index that points nowhere ends the screen: finEvent comes once within 1 s,
  // and T1 is not shown.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Raised("Talk/T1"));
}
