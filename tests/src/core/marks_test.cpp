/*
 * Checks the reward and feedback effects in one scene: stars that fly into a mark, the crown's
 * progress bar, the selection highlight, floating words and smoke. Each test triggers an effect,
 * steps the game clock and looks at parents, positions, alpha and played sounds on both sides of
 * an expected moment. The effects create their objects at run time, so the tests find them by
 * parent and name or by child index. A pointer to such an object is valid only until the effect
 * removes it.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/effects/BtnClickEffect.h"
#include "src/core/presentation/effects/DisplayWithSmoke.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/effects/SmokeOcclude.h"
#include "src/core/presentation/anim/UILoopRotateAnim.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "tests/src/core/CoreScene.h"

namespace {

// The ids join the parts: the star effect takes its centre and its two points from 11, 12 and 13
// and its default target from 20, the Mark. Puff reveals the same Mark, plays particle 31 and ends
// by sending "Stop" to the Rocker, 32. The crown's bar begins at 0.8, so that its filling can be
// seen.
const char* kMarks = R"(
  {"id": 10, "name": "Stars", "rect": {}, "components": [{"MarkDisplayEffect": {
     "screenCenterPos": {"ref": 11}, "pos1": {"ref": 12}, "pos2": {"ref": 13}, "prefab": {"asset": "marks/Star"},
     "parent": {"ref": 20}}}],
   "children": [{"id": 11, "name": "centre", "rect": {}}, {"id": 12, "name": "p1", "rect": {}},
                {"id": 13, "name": "p2", "rect": {"position": [-500, -300]}}]},
  {"id": 20, "name": "Mark", "rect": {"position": [500, 300], "size": [80, 80]}, "components": [{"Image": {}}]},
  {"name": "Crown", "rect": {}, "components": [{"HuangGuanJinDu": {}}],
   "children": [{"name": "2", "rect": {}, "children": [{"name": "24", "rect": {},
     "components": [{"Image": {"type": "Filled", "fillAmount": 0.8}}]}]}]},
  {"name": "Fx", "rect": {}, "components": [{"ParticleManager": {"particlePathArray": ["fx/Sparkle", "fx/shine_star"]}}]},
  {"name": "List", "rect": {"position": [-300, 0], "size": [400, 200]}, "children": [
     {"name": "ItemA", "rect": {"position": [-100, 0], "size": [120, 120]},
      "components": [{"Image": {}}, {"Button": {}}, {"ItemSelectEffectBtn": {}}]},
     {"name": "ItemB", "rect": {"position": [100, 0], "size": [120, 120]},
      "components": [{"Image": {}}, {"ItemSelectEffectBtn": {"ShowOnParent": false}}]}]},
  {"name": "Words", "rect": {}, "components": [{"WordFlowEffectManager": {
     "successItems": [{"asset": "words/Good"}], "failItems": [{"asset": "words/Oops"}]}}]},
  {"name": "Under", "rect": {"position": [300, -200], "size": [150, 150]},
   "components": [{"Image": {}}, {"Button": {}}, {"BtnClickEffect": {}}]},
  {"name": "Smoke", "rect": {"position": [300, -200], "size": [400, 400]}, "components": [{"Image": {}}, {"SmokeOcclude": {}}]},
  {"name": "Puff", "rect": {}, "components": [{"DisplayWithSmoke": {"targetTran": {"ref": 20}, "smokeParticle": {"ref": 31},
     "finMsg": {"TargetGO": {"ref": 32}, "MessageName": "Stop"}}}],
   "children": [{"id": 31, "name": "smoke", "components": [{"ParticleSystem": {"playOnAwake": false}}]}]},
  {"id": 32, "name": "Rocker", "rect": {}, "components": [{"UILoopRotateAnim": {"AutoStart": false}}]})";

class MarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(kMarks)));
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    stars = MarkDisplayEffect::Instance();
    mark = h.Find("Canvas/Mark")->GetTransform();
    h.Frame();
  }
  // Looks at direct children only, in child order, so a star counts for the canvas until it is
  // moved under its target and for the target afterwards.
  std::vector<Transform*> StarsUnder(Transform* t) {
    std::vector<Transform*> out;
    for (int i = 0; i < t->ChildCount(); ++i)
      if (t->GetChild(i)->Name() == "Star") out.push_back(t->GetChild(i));
    return out;
  }
  // An object without a CanvasGroup counts as fully opaque.
  static float AlphaOf(Transform* t) {
    CanvasGroup* g = t->GetObject()->GetComponent<CanvasGroup>();
    return g ? g->Alpha() : 1;
  }
  // Steps whole frames until the clock reaches the given time after start. Times count from one
  // fixed start, so overshoot does not add up from call to call; the 1e-9 keeps rounding from
  // costing an extra frame, and a time already past runs none.
  void At(double start, double at) {
    while (Clock::Time() + 1e-9 < start + at) h.Frame();
  }
  PlayHarness h{CoreAssets()};
  MarkDisplayEffect* stars = nullptr;
  Transform* mark = nullptr;
};

}  // namespace

TEST_F(MarksTest, ThreeStarsPopSpinAndFlyIntoTheMark) {
  Transform* canvas = h.Find("Canvas")->GetTransform();
  Vec3 centre = h.Find("Canvas/Stars/centre")->GetTransform()->Position();
  Audio::Silent()->ClearEvents();
  double start = Clock::Time();
  stars->Create(mark, 3);
  EXPECT_EQ(Played(), std::vector<std::string>{"daojuchuxian"});
  // The stars start under the canvas at a tenth of their size, all on the centre point, and are
  // taken here because they change parent later.
  std::vector<Transform*> flying = StarsUnder(canvas);
  ASSERT_EQ(flying.size(), 3u);
  EXPECT_NEAR(flying[0]->LocalScale().x, 0.1f, 1e-6);
  EXPECT_NEAR(Vec3::Distance(flying[0]->Position(), centre), 0, 1e-4);
  At(start, 0.35);
  // The places after the pop, in order of creation: left, right and top.
  const Vec3 offsets[] = {{-1, 0.5f, 0}, {1, 0.5f, 0}, {0, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Vec3::Distance(flying[i]->Position(), centre + offsets[i]), 0, 1e-3) << i;
    EXPECT_NEAR(flying[i]->LocalScale().x, 1, 1e-4);
  }
  At(start, 0.75);
  EXPECT_EQ(PlayCount("变身音效"), 0);
  // Between 0.75 and 0.85 s the flight sound plays, and by then the stars are children of the
  // mark, though they reach its centre only by 2.35 s.
  At(start, 0.85);
  EXPECT_EQ(PlayCount("变身音效"), 1);
  EXPECT_EQ(StarsUnder(mark).size(), 3u);  // the mark's count: all three are on their way in
  At(start, 2.05);
  EXPECT_EQ(PlayCount("小成功"), 1);
  At(start, 2.25);
  EXPECT_FLOAT_EQ(AlphaOf(StarsUnder(mark)[0]), 1);
  At(start, 2.35);
  for (Transform* s : StarsUnder(mark)) EXPECT_NEAR(s->LocalPosition().Length(), 0, 1e-3);
  // Fading is separate from removal: the stars are partly transparent at 2.6 s, still present at
  // 3.25 s and gone by 3.4 s.
  At(start, 2.6);
  EXPECT_LT(AlphaOf(StarsUnder(mark)[0]), 1);
  At(start, 3.25);
  EXPECT_EQ(StarsUnder(mark).size(), 3u);
  At(start, 3.4);
  EXPECT_TRUE(StarsUnder(mark).empty());
}

TEST_F(MarksTest, StarCountsTargetsAndTheCompletionAction) {
  Transform* canvas = h.Find("Canvas")->GetTransform();
  // Pairs of stars asked for and stars made: the number is held between 1 and 3, so 0 and -3 give
  // one star and 5 gives three.
  const std::pair<int, size_t> counts[] = {{2, 2}, {1, 1}, {0, 1}, {-3, 1}, {5, 3}};
  for (auto& [asked, flown] : counts) {
    // No frame runs within the loop, so earlier stars are still under the canvas and only the
    // increase is counted.
    size_t before = StarsUnder(canvas).size();
    stars->Create(mark, asked);
    EXPECT_EQ(StarsUnder(canvas).size() - before, flown) << asked;
  }
  // Longer than the 3.4 s by which a star is gone, so the next part starts with none in flight.
  h.Seconds(4);
  // Two stars: the right and the top one.
  Vec3 centre = h.Find("Canvas/Stars/centre")->GetTransform()->Position();
  size_t before = StarsUnder(canvas).size();
  stars->Create(mark, 2);
  h.Seconds(0.4);
  auto two = StarsUnder(canvas);
  // New stars come after those already there, so the count taken before is the index of the first
  // new one.
  EXPECT_NEAR(Vec3::Distance(two[before]->Position(), centre + Vec3{1, 0.5f, 0}), 0, 1e-3);
  EXPECT_NEAR(Vec3::Distance(two[before + 1]->Position(), centre + Vec3{0, 1, 0}), 0, 1e-3);
  h.Seconds(4);

  // No end transform: into pos2.
  Transform* pos2 = h.Find("Canvas/Stars/p2")->GetTransform();
  stars->Create(Vec3{0, 0, 0}, static_cast<Transform*>(nullptr), 1);
  h.Seconds(1);
  EXPECT_EQ(StarsUnder(pos2).size(), 1u);
  h.Seconds(3);

  int done = 0;
  double start = Clock::Time();
  // With only an action given, three stars fly to the parent set in the scene text. The action
  // runs at about 2.5 s, after they have landed and before they are removed.
  stars->Create([&] { ++done; });
  At(start, 2.45);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(StarsUnder(mark).size(), 3u);  // into the effect's parent
  At(start, 2.55);
  EXPECT_EQ(done, 1);
}

TEST_F(MarksTest, TheCrownFillsAfterItsStarsAndEndsFull) {
  HuangGuanJinDu* crown = HuangGuanJinDu::instance();
  ASSERT_TRUE(crown);
  Image* bar = h.Find("Canvas/Crown/2/24")->GetComponent<Image>();
  int done = 0;
  crown->ShowJinDuTiao([&] { ++done; });
  // The bar keeps its 0.8 while the stars fly, is part way at 2.75 s, and is full at 3.05 s, by
  // when the action has run.
  h.Seconds(2.45);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.8f);
  h.Seconds(0.3);
  EXPECT_GT(bar->FillAmount(), 0.8f);
  EXPECT_EQ(done, 0);
  h.Seconds(0.3);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  EXPECT_EQ(done, 1);
}

TEST_F(MarksTest, TheHighlightGoesBehindTheChosenItem) {
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/List/ItemA"));
  ItemSelectEffectBG* bg = ItemSelectEffectBG::Instance();
  ASSERT_TRUE(bg);
  Transform* list = h.Find("Canvas/List")->GetTransform();
  EXPECT_EQ(bg->GetTransform()->Parent(), list);
  // Being the first child, the highlight is drawn before its siblings and so lies behind them;
  // with raycastTarget off it takes no taps from the items.
  EXPECT_EQ(list->GetChild(0), bg->GetTransform());
  EXPECT_EQ(bg->GetTransform()->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_FALSE(bg->GetObject()->GetComponent<Image>()->raycastTarget);
  EXPECT_EQ(PlayCount("click_btn"), 1);
  Transform* canvas = h.Find("Canvas")->GetTransform();
  // The particle is added as the canvas's last child between 0.05 and 0.15 s after the tap, so the
  // old child count is also its index.
  int before = canvas->ChildCount();
  h.Seconds(0.05);
  EXPECT_EQ(canvas->ChildCount(), before);
  h.Seconds(0.1);
  EXPECT_EQ(canvas->ChildCount(), before + 1);
  EXPECT_EQ(canvas->GetChild(before)->Name(), "shine_star(Clone)");  // "SmallSuccess" falls back to the star

  // Without a button the press of a PointerDown (added) chooses; as the item's own first child.
  ASSERT_TRUE(h.Tap("Canvas/List/ItemB"));
  Transform* b = h.Find("Canvas/List/ItemB")->GetTransform();
  EXPECT_EQ(ItemSelectEffectBG::Instance(), bg);  // the one highlight moves
  EXPECT_EQ(bg->GetTransform()->Parent(), b);
  EXPECT_EQ(b->GetChild(0), bg->GetTransform());
}

TEST_F(MarksTest, WordsFloatWithBothSoundsAndGo) {
  auto* words = WordFlowEffectManager::Instance();
  Transform* at = mark;
  Audio::Silent()->ClearEvents();
  words->ShowFail(at);
  EXPECT_EQ(Played(), (std::vector<std::string>{"呼啦圈成功", "错误音"}));
  Transform* word = h.Find("Canvas/Words")->GetTransform()->GetChild(0);
  // The word is removed by the effect itself; the Ref can be asked about it afterwards, when the
  // raw pointers word and moving are no longer valid.
  Ref<Transform> keep(word);
  h.Frame();
  EXPECT_FALSE(word->GetObject()->GetComponent<CanvasGroup>()->blocksRaycasts);
  Transform* moving = word->Find("Word");
  // The moving part reaches the "end" marker in about 1 s, has faded out by about 1.55 s, and the
  // whole word is gone by about 4 s.
  h.Seconds(1.05);
  EXPECT_NEAR(Vec3::Distance(moving->Position(), word->Find("end")->Position()), 0, 1e-3);
  h.Seconds(0.5);
  EXPECT_FLOAT_EQ(moving->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);
  h.Seconds(2.5);
  EXPECT_FALSE(keep);
}

TEST_F(MarksTest, SmokeNeverCatchesTouchesAndTheSmokeSwitchFinishes) {
  SmokeOcclude* smoke = SmokeOcclude::Instance();
  smoke->Show(1.5f);
  EXPECT_FLOAT_EQ(smoke->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(smoke->GetTransform()->LocalScale(), Vec3(1.5f, 1.5f, 1.5f));
  Transform* under = h.Find("Canvas/Under")->GetTransform();
  // The smoke is larger than the button and centred on the same spot, so the tap lands on both; a
  // changed scale proves that the button received it.
  ASSERT_TRUE(h.Tap("Canvas/Under"));  // through the smoke: the button springs
  h.Seconds(0.1);
  EXPECT_NE(under->LocalScale().x, 1);
  h.Seconds(0.5);
  EXPECT_NEAR(under->LocalScale().x, 1, 1e-4);

  auto* puff = h.Find("Canvas/Puff")->GetComponent<DisplayWithSmoke>();
  auto* rocker = h.Find("Canvas/Rocker")->GetComponent<UILoopRotateAnim>();
  // AutoStart is off in the scene text, so the rocker is started here; otherwise there would be no
  // running tween for "Stop" to end.
  rocker->Play();
  // Hidden first so that the reveal can be seen: alpha is 0 at 0.95 s and 1 by 1.25 s after
  // SmokeShow.
  MyUGUI::FadeImmediate(mark, 0);
  Audio::Silent()->ClearEvents();
  double start = Clock::Time();
  puff->SmokeShow();
  EXPECT_EQ(Played(), std::vector<std::string>{"光魔法"});
  EXPECT_TRUE(h.Find("Canvas/Puff/smoke")->GetComponent<ParticleSystem>()->IsPlaying());
  At(start, 0.95);
  EXPECT_FLOAT_EQ(mark->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);
  At(start, 1.25);
  EXPECT_FLOAT_EQ(mark->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
  At(start, 1.95);
  EXPECT_TRUE(rocker->tweener.IsActive());
  At(start, 2.05);
  EXPECT_FALSE(rocker->tweener.IsActive());  // finMsg "Stop" at 2 s
}
