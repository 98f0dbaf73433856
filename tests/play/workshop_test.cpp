#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/tracing/Arrow.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/interaction/steps/UIButtonChange.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/play/ArrowPlay.h"
#include "tests/play/PlaySupport.h"

// The toy workshop played from its scene file by touches through the real event path.
namespace {

using namespace play;

Vec2 Screen(Vec3 w) { return {667 + 100 * w.x, 375 + 100 * w.y}; }

class WorkshopTest : public StepSceneTest {
 protected:
  WorkshopTest() : StepSceneTest("Workshop") {}
  // A list cell's item, by its own name (the cells all share the name "ButtonPack").
  Vec3 Cell(const std::string& name) {
    SceneObject* o = h.FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetTransform()->Position() : Vec3{};
  }
  // Carries a tool from its shelf place along the points, then lifts.
  void Carry(const std::string& tool, std::initializer_list<Vec3> path, int steps_ = 10) {
    SCOPED_TRACE(tool);
    ASSERT_TRUE(FramesUntil(h, [&] { return At(tool)->GetComponent<DragItem>()->isActive; }, 3));
    h.Press(Screen(W(tool)));
    for (Vec3 p : path) h.DragTo(Screen(p), steps_);
  }
  // The colour drawn now at a world point.
  Color32 PixelAt(Vec3 world) {
    Texture frame(1, 1);
    EXPECT_TRUE(h.ReadFrame(frame));
    Vec2 p = Screen(world);
    return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void PullWheel(int i, const std::string& slot) {
    Vec3 cell = Cell("Wheel" + std::to_string(i));
    h.Press(Screen(cell));
    h.MoveTo(Screen(cell) + Vec2{30, 2});
    h.DragTo(Screen(W(slot)), 12);
    h.Release();
    h.Frame();
  }
};

}  // namespace

// The victory view lies over everything of the level: the tools at home and the sticker on the car
// are dimmed by it like the rest.
TEST_F(WorkshopTest, FromTheWheelsToTheLastLineAndTheVictoryView) {
  // 1. Two wheels pulled out of the list land on the car.
  EXPECT_EQ(Step(), 0);
  h.Seconds(0.6);
  const Vec3 penHome = W("PenSlot/Pen"), brushHome = W("Brush");
  const Color32 pen = PixelAt(penHome), brush = PixelAt(brushHome);
  PullWheel(0, "Car/WheelSlots/Slot0");
  EXPECT_EQ(Alpha("Car/WheelSlots/Slot0/Wheel"), 1);
  EXPECT_TRUE(DragBtn::ActiveDragBtns().empty()) << "a copy that lands is used up";
  // A copy dropped beside the car flies home and changes nothing.
  Vec3 cell1 = Cell("Wheel1");
  h.Press(Screen(cell1));
  h.MoveTo(Screen(cell1) + Vec2{30, 2});
  ASSERT_EQ(DragBtn::ActiveDragBtns().size(), 1u);
  Shot("workshop-pulled");
  h.DragTo(Screen({-2, 2.5f, 0}), 8);
  h.Release();
  h.Seconds(0.8);
  EXPECT_TRUE(DragBtn::ActiveDragBtns().empty());
  EXPECT_EQ(Alpha("Car/WheelSlots/Slot1/Wheel"), 0);
  PullWheel(1, "Car/WheelSlots/Slot1");
  EXPECT_EQ(Alpha("Car/WheelSlots/Slot1/Wheel"), 1);
  h.Seconds(1.4);
  EXPECT_EQ(Step(), 0);
  h.Seconds(0.2);
  ASSERT_EQ(Step(), 1) << "1.5 s after the second wheel";

  // 2. The screwdriver to the screw, then the ring traced the way its arrows point, from the top.
  Carry("Screwdriver", {W("Car/Screw")});
  h.Release();
  h.Seconds(1.5);
  auto* ring = At("ArrowOrbitRoundBtn");
  ASSERT_NE(ring, nullptr);
  h.Seconds(0.6);
  int clicks = Heard("箭头音效");
  const std::vector<SceneObject*> ringArrows = ChildrenOf(At("ArrowOrbitRoundBtn/Btns"));
  h.Press(Screen(W("ArrowOrbitRoundBtn/Btns/Arrow0")));
  EXPECT_EQ(FollowArrows(h, ringArrows, ringArrows.front(), 7).size(), 8u);
  EXPECT_EQ(Heard("箭头音效") - clicks, 8);
  ASSERT_EQ(Step(), 2);
  h.Release();
  h.Seconds(0.6);

  // 3. The paint button plays the spray sequence; the sprayed car turns blue.
  h.Tap(Screen(W("PaintBtn")));
  EXPECT_FALSE(At("TopUI")->GetComponent<ViewDisplay>() == nullptr);
  Carry("SprayCan", {W("Car")});
  h.Release();
  h.Seconds(1.5);
  ASSERT_EQ(Step(), 3);
  EXPECT_EQ(At("Colours")->GetComponent<UIButtonChange>()->index, 1);
  h.Seconds(1.5);
  EXPECT_NEAR(Alpha("Car/CarBlue"), 1, 0.01f);

  // 4. A page turn, then a sticker pulled up from the table onto the car.
  auto* table = At("StickerTable/Stickers")->GetComponent<ScrollRectTable>();
  h.Tap(Screen(W("StickerTable/Right")));
  EXPECT_EQ(table->currentIndex, 1);
  h.Seconds(0.6);
  h.Tap(Screen(W("StickerTable/Left")));
  EXPECT_EQ(table->currentIndex, 0);
  h.Seconds(0.6);
  Vec3 cell = W("StickerTable/Stickers/Strip/Page0/Row/Cell0");
  h.Press(Screen(cell));
  h.MoveTo(Screen(cell) + Vec2{2, 30});
  ASSERT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems().size(), 1u);
  h.DragTo(Screen(W("Car/StickerSpots/Spot")), 10);
  h.Release();
  h.Frames(2);
  Vec3 dropped = ScrollViewDragItem::ActiveScrollViewDragItems()[0]->GetTransform()->Position();
  EXPECT_NEAR(dropped.x, W("Car/StickerSpots/Spot").x, 0.05f) << "the sticker stays where it is dropped";
  const Color32 sticker = PixelAt(dropped);
  h.Seconds(1.6);
  ASSERT_EQ(Step(), 4);

  // 5. The pen along the wire the way its arrows point: each segment lights with a crackle. Nothing
  // lies over the wire before; traced, it leaves a cable from the battery's edge to the lamp's.
  h.Seconds(0.3);
  const Vec3 gap = (W("Wire/Seg1") + W("Wire/Seg2")) * 0.5f;
  EXPECT_EQ(PixelAt(gap), PixelAt(gap + Vec3{0, 0.35f, 0})) << "something drawn across the wire before it is traced";
  Carry("PenSlot/Pen", {W("Wire/Seg0") + Vec3{0, -0.6f, 0}});
  int crackles = Heard("电流");
  h.DragTo(Screen(W("Wire/Seg0")), 6);
  const std::vector<SceneObject*> wireArrows = ChildrenOf(At("Wire"));
  EXPECT_EQ(FollowArrows(h, wireArrows, wireArrows.front(), 4).size(), 5u);
  EXPECT_EQ(Heard("电流") - crackles, 5);
  ASSERT_EQ(Step(), 5);
  h.Release();
  h.Seconds(0.7);
  {
    const auto c = At("CableImage")->GetTransform()->AsRect()->WorldCorners();
    float left = c[0].x, right = c[0].x;
    for (const Vec3& p : c) left = std::min(left, p.x), right = std::max(right, p.x);
    EXPECT_NEAR(left, W("Battery").x + 0.45f, 0.03f) << "the cable starts at the battery";
    EXPECT_NEAR(right, W("Lamp").x - 0.45f, 0.03f) << "the cable reaches the lamp";
    EXPECT_NEAR(c[0].y, W("Battery").y, 0.1f) << "where the wire was";
    EXPECT_GT(Alpha("CableImage"), 0.99f);
  }

  // 6. Six dots joined by the finger and closed.
  h.Press(Screen(W("Figure/Dots/Dot0")));
  for (int i : {1, 2, 3, 4, 5, 0}) h.DragTo(Screen(W("Figure/Dots/Dot" + std::to_string(i))), 8);
  h.Release();
  h.Seconds(0.6);
  ASSERT_EQ(Step(), 6);

  // 7. The curve with the brush.
  h.Seconds(0.7);
  Carry("Brush", {W("Curve/P0")});
  for (int i = 1; i < 5; ++i) h.DragTo(Screen(W("Curve/P" + std::to_string(i))), 8);
  h.Release();
  ASSERT_EQ(Step(), 7);

  // 8. Two strokes with the pen, then the victory view.
  h.Seconds(0.7);
  Carry("PenSlot/Pen", {W("Strokes/StrokeA/P0"), W("Strokes/StrokeA/P1"), W("Strokes/StrokeA/P2")});
  h.Release();
  h.Seconds(0.25);
  EXPECT_FLOAT_EQ(At("LineA")->GetComponent<Image>()->FillAmount(), 1);
  h.Seconds(0.6);
  Carry("PenSlot/Pen", {W("Strokes/StrokeB/P0"), W("Strokes/StrokeB/P1"), W("Strokes/StrokeB/P2")});
  h.Release();
  EXPECT_TRUE(steps->isFinish);
  ASSERT_TRUE(FramesUntil(h, [&] { return At("Victory")->GetComponent<ViewDisplay>()->isShowing(); }, 3));
  h.Seconds(1.5);
  ASSERT_LT(Vec3::Distance(W("PenSlot/Pen"), penHome), 0.01f) << "the pen is back in its slot";
  EXPECT_FALSE(PixelAt(penHome) == pen) << "the pen over the victory view";
  EXPECT_FALSE(PixelAt(brushHome) == brush) << "the brush over the victory view";
  EXPECT_FALSE(PixelAt(dropped) == sticker) << "the sticker over the victory view";
  Shot("workshop-victory");
  h.Tap(Screen(W("Victory/group_1_Scale/Panel/NextBtn")));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 10));
}

// What a child picks up is drawn as itself: no tool on the shelf wears the picture of the arrows
// that show the strokes, nor of the guiding hand's arrow.
TEST_F(WorkshopTest, TheToolsDoNotLookLikeHints) {
  const auto& arrow = At("ArrowOrbitRoundBtn/Btns/Arrow0/Image")->GetComponent<Image>()->GetSprite();
  ASSERT_TRUE(arrow);
  int tools = 0;
  for (auto* item : At("")->GetComponentsInChildren<DragItem>(true)) {
    SCOPED_TRACE(item->Name());
    auto* icon = item->UIIcon ? item->UIIcon->GetObject()->GetComponent<Image>() : nullptr;
    ASSERT_TRUE(icon && icon->GetSprite());
    EXPECT_NE(icon->GetSprite()->Name(), arrow->Name());
    ++tools;
  }
  EXPECT_EQ(tools, 4);
}
