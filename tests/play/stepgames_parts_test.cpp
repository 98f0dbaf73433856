#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/tracing/Arrow.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/scenes/stepgames/JianDaoWithArrowBtn.h"
#include "src/scenes/stepgames/LuoSiPiece.h"
#include "src/scenes/stepgames/YouQiTongGame.h"
#include "tests/play/ArrowPlay.h"
#include "tests/play/PlaySupport.h"

// The step-game pieces on small scene files: the four screw kinds, the paint bucket's process-wide
// report, and the lists the pieces check before they play.
namespace {

using namespace play;

float Alpha(SceneObject* o) {
  auto* g = o ? o->GetComponent<CanvasGroup>() : nullptr;
  return g ? g->Alpha() : -1.0f;
}

std::string ScrewScene(const std::string& kind) {
  const bool drawn = kind.rfind("Lv2", 0) == 0;
  std::string fields = R"("luoSiFuShi": {"ref": 3}, "luoSiCeShi": {"ref": 4}, "rotatingTouchControl": {"ref": 6})";
  fields += drawn ? R"(, "slot": {"ref": 5}, "luoSiDao": {"ref": 7})" : R"(, "dragItemSlot": {"ref": 5}, "dragItemRotateSlot": {"ref": 5})";
  return R"({"objects": [{"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {}}], "children": [
    {"id": 2, "name": "Screw", "rect": {}, "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {"HideAtStart": false}},
      {")" + kind + R"(": {)" + fields + R"(}}], "children": [
      {"id": 3, "name": "Top", "rect": {}, "components": [{"CanvasGroup": {}}]},
      {"id": 4, "name": "Side", "rect": {}, "components": [{"CanvasGroup": {}}]},
      {"id": 5, "name": "Slot", "rect": {}},
      {"id": 6, "name": "Pad", "rect": {}, "components": [{"CanvasGroup": {}}, {"RotatingTouchControl": {}}]},
      {"id": 7, "name": "Driver", "rect": {}, "components": [{"CanvasGroup": {}}]}]},
    {"id": 8, "name": "Tool", "rect": {}, "components": [{"CanvasGroup": {}}]}]}]})";
}

struct ScrewCase {
  const char* kind;
  std::pair<float, float> start, arrived, padEnd, arrowEnd;  // top and side alphas
  bool hiddenAtEnd;
};

class ScrewKinds : public ::testing::TestWithParam<ScrewCase> {
 protected:
  void Open() {
    ASSERT_TRUE(h.LoadSceneText("Screw", ScrewScene(GetParam().kind)));
    h.Frames(2);
    piece = static_cast<LuoSiPiece*>(h.Find("Canvas/Screw")->GetComponents<LuoSiPiece>().front());
  }
  std::pair<float, float> Views() { return {Alpha(h.Find("Canvas/Screw/Top")), Alpha(h.Find("Canvas/Screw/Side"))}; }
  PlayHarness h;
  LuoSiPiece* piece = nullptr;
};

}  // namespace

TEST_P(ScrewKinds, ViewsAtStartArrivalAndEitherEndingAndOneEndPerDrop) {
  const ScrewCase& c = GetParam();
  Open();
  ASSERT_TRUE(piece);
  EXPECT_EQ(Views(), c.start);
  piece->AnimPlay(h.Find("Canvas/Tool"));
  h.Seconds(0.75);
  EXPECT_EQ(Views(), c.arrived);
  const int back = Audio::Silent()->PlayCount("daojuchuxian");
  piece->HandleValueAction(1);
  piece->HandleValueAction(1.1f);
  h.Seconds(0.6);
  EXPECT_EQ(Views(), c.padEnd);
  EXPECT_EQ(Audio::Silent()->PlayCount("daojuchuxian"), back + 1) << "reports 1 then 1.1 end once";
  EXPECT_EQ(Alpha(h.Find("Canvas/Screw")) < 0.01f, c.hiddenAtEnd);
  piece->ArrowOrbitBtnEnd();
  h.Seconds(2.7);
  EXPECT_EQ(Audio::Silent()->PlayCount("daojuchuxian"), back + 1) << "the arrow after the pad's end does nothing";

  // A fresh drop arms the screw again; this time the arrow ends it, and the pad's later 1 does not.
  Open();
  piece->AnimPlay(h.Find("Canvas/Tool"));
  h.Seconds(0.75);
  const int back2 = Audio::Silent()->PlayCount("daojuchuxian");
  piece->ArrowOrbitBtnEnd();
  piece->HandleValueAction(1);
  h.Seconds(1.95);
  EXPECT_EQ(Views(), c.arrived) << "the views wait for 2 s";
  h.Seconds(0.65);
  EXPECT_EQ(Views(), c.arrowEnd);
  EXPECT_EQ(Audio::Silent()->PlayCount("daojuchuxian"), back2 + 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, ScrewKinds,
    ::testing::Values(ScrewCase{"BanShouLuoSiAnim", {1, 0}, {1, 0}, {0, 1}, {0, 1}, true},
                      ScrewCase{"BanShouLuoSiAnim2", {0, 1}, {1, 0}, {1, 0}, {1, 0}, false},
                      ScrewCase{"Lv2ShuGuiLuoSiAnim", {1, 0}, {1, 0}, {0, 1}, {0, 1}, true},
                      ScrewCase{"Lv2ShuGuiLuoSiAnim2", {0, 1}, {1, 0}, {1, 0}, {1, 0}, true}),
    [](const ::testing::TestParamInfo<ScrewCase>& p) { return std::string(p.param.kind); });

// The first colouring of the run is reported once, to the steps that still exist; a step that is
// gone hears nothing, and a later visit keeps its hint.
TEST(PaintBucket, TheFirstColouringIsReportedOncePerRunAndNeverToAGoneStep) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("Repairs"));
  h.Frames(2);
  SceneObject* step = h.Find("Canvas/PaintGame");
  auto* a = step->GetComponent<YouQiTongGame>();
  SceneObject* copy = CreateCopy(step, step->GetTransform()->Parent());
  h.Frame();
  const size_t listening = YouQiTongGame::changeColorEvent().ListenerCount();
  Destroy(copy);
  h.Frame();
  EXPECT_EQ(YouQiTongGame::changeColorEvent().ListenerCount(), listening - 1);
  EXPECT_EQ(YouQiTongGame::changeColorCount(), 0);
  a->Play();
  a->SelectColor(2);
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Picture/Part3"));
  EXPECT_EQ(YouQiTongGame::changeColorCount(), 1);
  EXPECT_TRUE(a->GuideIsOver);
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Picture/Part4"));
  EXPECT_EQ(YouQiTongGame::changeColorCount(), 1);
  // A picture shorter than the buttons: one line naming the part, and nothing coloured.
  auto* part = h.Find("Canvas/PaintGame/Picture/Part0")->GetComponent<YouQiItem>();
  part->ChangeColor(3);
  part->ChangeColor(3);
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("YouQiItem Part0"));

  // The next visit in the same run: the hint keeps coming after a colouring.
  ASSERT_TRUE(h.LoadScene("Repairs"));
  h.Frames(2);
  auto* again = h.Find("Canvas/PaintGame")->GetComponent<YouQiTongGame>();
  again->Play();
  again->SelectColor(0);
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Picture/Part3"));
  EXPECT_FALSE(again->GuideIsOver);
  EXPECT_EQ(YouQiTongGame::changeColorCount(), 1);
}

// Lists that do not fit say so once, naming the piece, and the step ends so the level goes on.
TEST(StrokeSteps, AnEmptyDoughListOrALineWithoutAPathSkipsTheStep) {
  PlayHarness h;
  const std::string scene = R"({"objects": [{"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {}}], "children": [
    {"id": 2, "name": "Roller", "rect": {}, "components": [{"GanMianCtrl": {}}]},
    {"id": 3, "name": "Cutter", "rect": {}, "components": [{"JianDaoWithArrowBtn": {"btns": [{"ref": 4}]}}]},
    {"id": 4, "name": "Arrow", "rect": {}, "components": [{"ArrowOrbitBtn": {}}]}]}]})";
  ASSERT_TRUE(h.LoadSceneText("Strokes", scene));
  h.Frames(2);
  int ended = 0;
  auto* roller = h.Find("Canvas/Roller")->GetComponent<GanMianCtrl>();
  auto* cutter = h.Find("Canvas/Cutter")->GetComponent<JianDaoWithArrowBtn>();
  roller->finEvent.AddListener([&] { ++ended; });
  cutter->finEvent.AddListener([&] { ++ended; });
  roller->Play();
  cutter->Play();
  h.Seconds(1.1);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(h.Logs().ErrorCount(), 2);
  EXPECT_TRUE(h.Logs().ContainsError("GanMianCtrl Roller"));
  EXPECT_TRUE(h.Logs().ContainsError("JianDaoWithArrowBtn Cutter"));
}

// Every arrow of the shipped step scenes points the way its stroke is taken: from each segment on to
// the next one in tracing order, the last one on from the one before it.
TEST(ArrowWays, EveryArrowPointsOnToTheNextSegment) {
  for (const char* scene : {"FruitCut", "Workshop", "Repairs"}) {
    SCOPED_TRACE(scene);
    PlayHarness h;
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(scene));
    h.Frames(2);
    std::vector<std::pair<std::string, std::vector<SceneObject*>>> paths;
    for (const auto& root : Scenes::ActiveScene()->Roots()) {
      for (auto* gesture : root->GetComponentsInChildren<ArrowOrbitBtn>(true))
        if (gesture->btnParent) paths.push_back({gesture->Name(), ChildrenOf(gesture->btnParent->GetObject())});
      for (auto* wire : root->GetComponentsInChildren<Arrow>(true)) {
        std::vector<SceneObject*> segs;
        for (auto& g : wire->gos)
          if (g) segs.push_back(g.Get());
        paths.push_back({wire->Name(), segs});
      }
    }
    for (const auto& [name, segs] : paths) {
      SCOPED_TRACE(name);
      ASSERT_GE(segs.size(), 2u);
      for (size_t i = 0; i + 1 < segs.size(); ++i) {
        SceneObject* to = Pointed(segs, segs[i]);
        EXPECT_EQ(to ? to->Name() : "nothing", segs[i + 1]->Name()) << "what " << segs[i]->Name() << " points at";
      }
      const Vec3 last = segs.back()->GetTransform()->Position() - segs[segs.size() - 2]->GetTransform()->Position();
      const Vec2 way = ArrowWay(segs.back());
      EXPECT_GT((last.x * way.x + last.y * way.y) / std::sqrt(last.x * last.x + last.y * last.y), 0.8f) << "the last";
    }
    EXPECT_FALSE(paths.empty());
  }
}
