/*
 * Traces strokes with a dragged pen and checks how far each line is filled, when the finish event
 * comes and where the pen ends up; a last test covers a wire stretched between two points. Strokes
 * writes the scene as text: a pen in its slot, then the points and a line image for each stroke.
 * The pen is named either by each stroke or by one manager that runs the strokes in turn. Where a
 * finger is used, the stroke or manager is played before the pen is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/interaction/tracing/DragDrawLine.h"
#include "src/interaction/tracing/DragDrawLineManager.h"
#include "src/interaction/tracing/DragLine.h"
#include "src/interaction/drags/DragItem.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

// A pen and strokes of points along y = 0 (x in canvas units), under a manager when asked.
std::string Strokes(const std::vector<std::vector<int>>& strokes, bool manager, bool penCanvas = true) {
  std::string items;
  int id = 100;
  for (size_t s = 0; s < strokes.size(); ++s) {
    std::string points;
    // Each stroke lies 150 units below the one before, so the second is at world y -1.5.
    for (size_t p = 0; p < strokes[s].size(); ++p, id += 2)
      points += std::string(p ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "name": "P)" + std::to_string(p) +
                R"(", "rect": {"position": [)" + std::to_string(strokes[s][p]) + ", " + std::to_string(-150 * static_cast<int>(s)) +
                R"(], "size": [60, 60]}, "components": [{"Image": {}}, {"DrawPointAnim": {"frameGO": {"ref": )" +
                std::to_string(id + 1) + R"(}}}], "children": [{"id": )" + std::to_string(id + 1) + R"(, "name": "Frame", "rect": {}}]})";
    int line = id++;
    // Without a manager the inserted piece closes the reference to the line and opens one to the
    // pen; the braces after it close whichever is open. With a manager the strokes name no pen, as
    // the manager holds it.
    items += std::string(s ? "," : "") + R"({"id": )" + std::to_string(id++) + R"(, "name": "Stroke)" + std::to_string(s) +
             R"(", "rect": {}, "components": [{"DragDrawLine": {"lineImg": {"ref": )" + std::to_string(line) +
             (manager ? "" : R"(}, "dragItem": {"ref": 30)") + R"(}}}], "children": [)" + points + "]}," +
             R"({"id": )" + std::to_string(line) + R"(, "name": "Line)" + std::to_string(s) +
             R"(", "rect": {"size": [600, 20]}, "components": [{"Image": {"type": "Filled"}}]})";
  }
  std::string pen = R"({"id": 20, "name": "Slot", "rect": {"position": [-500, -250]}, "children": [
      {"id": 30, "name": "Pen", "rect": {"size": [60, 60]},
       "components": [{"Image": {}}, )" + std::string(penCanvas ? R"({"Canvas": {}}, )" : "") +
                    R"({"DragItem": {}}, {"DragItemAnimReceiver": {}}],
       "children": [{"id": 31, "name": "Trigger", "rect": {}, "components": [{"ItemActionTrigger": {"IsTriggerInOrder": true}}]}]}]})";
  std::string body = manager ? R"({"id": 10, "name": "Strokes", "rect": {}, "components": [{"DragDrawLineManager": {"dragItem": {"ref": 30}}}],
                                 "children": [)" + items + "]}"
                             : items;
  return CanvasScene(pen + "," + body);
}

}  // namespace

TEST(Tracing, AFivePointStrokeFillsInQuartersAndFinishesOnce) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Trace", Strokes({{-400, -200, 0, 200, 400}}, false)));
  h.Frame();
  auto* stroke = h.Find("Canvas/Stroke0")->GetComponent<DragDrawLine>();
  auto* line = h.Find("Canvas/Line0")->GetComponent<Image>();
  int finished = 0;
  stroke->finEvent.AddListener([&] { ++finished; });
  stroke->Play();
  h.Frame();
  SceneObject* frame0 = h.FindAny("Canvas/Stroke0/P0/Frame");
  ASSERT_NE(frame0, nullptr);
  EXPECT_TRUE(frame0->ActiveSelf());
  ASSERT_TRUE(h.Press("Canvas/Slot/Pen"));
  std::vector<float> fills;
  for (int x : {-400, -200, 0, 200, 400}) {
    h.DragTo(ScreenOf({static_cast<float>(x) / 100, 0, 0}), 6);
    h.Seconds(0.25);
    fills.push_back(line->FillAmount());
  }
  // Five points leave four gaps, so each point after the first adds a quarter. The first one
  // begins the line and leaves it at 0.
  EXPECT_EQ(fills, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(finished, 1);
  ASSERT_NE(h.FindAny("Canvas/Stroke0/P4/Frame"), nullptr);
  EXPECT_FALSE(h.FindAny("Canvas/Stroke0/P4/Frame")->ActiveSelf());
  h.Release();
}

TEST(Tracing, AStrokeWithoutPointsFinishesAtOnceAndOnePointFillsWhole) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Trace", Strokes({{}, {0}}, false)));
  h.Frame();
  auto* empty = h.Find("Canvas/Stroke0")->GetComponent<DragDrawLine>();
  int finished = 0;
  empty->finEvent.AddListener([&] { ++finished; });
  empty->Play();
  // No time passes between Play and this check, so the finish has to come inside the call.
  EXPECT_EQ(finished, 1);
  auto* one = h.Find("Canvas/Stroke1")->GetComponent<DragDrawLine>();
  one->Play();
  // DrawPoint is called directly, so no finger is needed. A single point has no gap to share the
  // line over, and it must fill the line whole.
  one->DrawPoint();
  h.Seconds(0.25);
  EXPECT_FLOAT_EQ(h.Find("Canvas/Line1")->GetComponent<Image>()->FillAmount(), 1);
}

TEST(Tracing, APenWithoutItsOwnCanvasIsNamed) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Trace", Strokes({{0, 200}}, false, false)));
  h.Frame();
  // The drag item makes itself a canvas when it starts; a scene may still take it away.
  if (auto* c = h.Find("Canvas/Slot/Pen")->GetComponent<Canvas>()) DestroyNow(c);
  h.Find("Canvas/Stroke0")->GetComponent<DragDrawLine>()->Play();
  EXPECT_TRUE(h.Logs().Contains("the pen Pen has no canvas of its own"));
  EXPECT_TRUE(h.Find("Canvas/Slot/Pen")->GetComponent<DragItem>()->isActive) << "the stroke goes on";
}

// Played twice: a replay traces both strokes again and finishes once, after the second.
TEST(Tracing, TwoStrokesUnderAManagerThenThePenGoesHomeEachTimeItIsPlayed) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Trace", Strokes({{-200, 200}, {-200, 200}}, true)));
  h.Frame();
  auto* manager = h.Find("Canvas/Strokes")->GetComponent<DragDrawLineManager>();
  auto* pen = h.Find("Canvas/Slot/Pen")->GetComponent<DragItem>();
  int finished = 0;
  manager->finEvent.AddListener([&] { ++finished; });
  auto stroke = [&](float y) {
    h.Seconds(0.15);
    // A failed ASSERT leaves only this lambda, so the rest of the round still runs.
    ASSERT_TRUE(pen->isActive);
    ASSERT_TRUE(h.Press("Canvas/Slot/Pen"));
    h.DragTo(ScreenOf({-2, y, 0}), 6);
    h.DragTo(ScreenOf({2, y, 0}), 6);
  };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    manager->Play();
    stroke(0);
    h.Release();
    // The index is 1 in the second round too, so Play has to begin again at the first stroke.
    EXPECT_EQ(manager->index, 1);
    EXPECT_EQ(finished, round - 1) << "one stroke of two does not finish";
    h.Seconds(0.35);
    stroke(-1.5f);
    EXPECT_EQ(finished, round);
    h.Release();
    h.Seconds(0.6);
    EXPECT_EQ(pen->GetTransform()->Parent()->GetObject()->Name(), "Slot");
    EXPECT_NEAR(pen->GetTransform()->LocalPosition().x, 0, 0.01f);
    // Checked again once the pen is home, as its return must not raise a second finish.
    EXPECT_EQ(finished, round);
  }
}

TEST(Tracing, AWireStretchesUnseenAndShowsWhereItWasLeft) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Wire", CanvasScene(R"(
    {"id": 20, "name": "A", "rect": {"position": [-130, 0]}},
    {"id": 21, "name": "B", "rect": {"position": [130, 0]}},
    {"id": 22, "name": "Wire", "rect": {"size": [20, 10]}, "components": [{"Image": {}}]},
    {"id": 23, "name": "Line", "rect": {}, "components": [{"DragLine": {"image": {"ref": 22}, "startPos": {"ref": 20}, "endPos": {"ref": 21}}}]})")));
  h.Frame();
  auto* wire = h.Find("Canvas/Line")->GetComponent<DragLine>();
  wire->Show();
  h.Frames(2);
  SceneObject* image = h.Find("Canvas/Wire");
  // The ends are 260 units apart and the image is 60 shorter, 200 along its own y side. Its middle
  // lies halfway between them, at x 0.
  EXPECT_NEAR(image->GetRect()->SizeDelta().y, 200, 0.01f);
  EXPECT_NEAR(WorldOf(image).x, 0, 0.001f);
  Transform* end = h.Find("Canvas/B")->GetTransform();
  end->SetPosition({1.3f, 1.3f, 0});
  h.Frames(2);
  // Hide ends the following. With the end at (1.3, 1.3) the middle is at y 0.65; had the image
  // followed to (3, -2), it would read -1.
  wire->Hide();
  end->SetPosition({3, -2, 0});
  h.Frames(2);
  EXPECT_NEAR(WorldOf(image).y, 0.65f, 0.01f) << "no longer following once shown";
}
