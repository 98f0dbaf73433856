/*
 * Scenes built from text check painted cards, a brush on a canvas and a sticker's frame. Cards and
 * Painting load a scene, run one frame and keep pointers into it; the tests then paint through
 * world points or simulated presses and read back map alpha, pixel counts and flags. A card is
 * chosen when its painted pixels reach a tenth of it, and then its whole picture appears and cards
 * with other names are cleared. Where a part of the scene is missing, log lines are counted to see
 * that repeats stay silent.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/HuaBuItem.h"
#include "src/dressup/ImageChange2.h"
#include "src/dressup/MulImageChangeCreater.h"
#include "src/dressup/TipEnable.h"
#include "src/dressup/TipQuanBtn.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/story/LV1.h"
#include "tests/src/dressup/DressupScene.h"

namespace {

// One square card as scene JSON. The same w sets the rect and the painted map, so one map pixel
// covers one canvas unit and a map position turns into a local point by subtraction alone.
std::string Card(int id, const std::string& name, int x, int w, int range) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"position": [)" +
         std::to_string(x) + R"(, 0], "size": [)" + std::to_string(w) + ", " + std::to_string(w) +
         R"(]}, "components": [{"Image": {}}, {"ImageChange2": {"width": )" + std::to_string(w) + R"(, "height": )" +
         std::to_string(w) + R"(, "drawRange": )" + std::to_string(range) + "}}]}";
}

// Three cards (the middle one shares its name with the first) and a label under one parent.
struct Cards {
  PlayHarness h;
  // These point into the scene that h loaded, so they are of use only while it stays loaded.
  ImageChange2 *a, *b, *twin;
  explicit Cards(int w = 100, int range = 30) {
    // EXPECT rather than ASSERT, because a gtest ASSERT returns from the function and cannot be
    // used in a constructor. A scene that fails to load is therefore recorded here but does not
    // stop the lookups below.
    EXPECT_TRUE(h.LoadSceneText("Cards", DressupScene(R"({"name": "Row", "rect": {"size": [800, 200]}, "children": [)" +
                                                       Card(10, "A", -300, w, range) + ", " + Card(11, "A", 0, w, range) +
                                                       ", " + Card(12, "B", 300, w, range) +
                                                       R"(, {"name": "Label", "rect": {}}]})")));
    // Two cards are named A, so a path cannot tell them apart and they are taken by child index.
    a = h.Find("Canvas/Row")->GetTransform()->GetChild(0)->GetObject()->GetComponent<ImageChange2>();
    twin = h.Find("Canvas/Row")->GetTransform()->GetChild(1)->GetObject()->GetComponent<ImageChange2>();
    b = h.Find("Canvas/Row/B")->GetComponent<ImageChange2>();
    h.Frame();
  }
  // Paints one dab centred on map pixel x, y; the card's own drawRange sets the radius. The map
  // counts from its corner but the local point from the card's centre, so half the size comes off:
  // pixel 90 of 100 becomes local 40.
  static void StrokeAt(ImageChange2* c, int x, int y) {
    c->DisplayOriginColor(c->GetTransform()->TransformPoint(Vec3(static_cast<float>(x - c->width / 2),
                                                                 static_cast<float>(y - c->height / 2), 0)),
                          nullptr, true);
  }
};

}  // namespace

// The map is 200 x 200, so a tenth is 4000 pixels and the 2819 of one disc leave the card
// unchosen. The second stroke covers only pixels already counted, so rightCount must not move.
TEST(ColourCardTest, AStrokeCountsEachPixelOnceAndATenthChoosesTheCard) {
  Cards s(200, 30);
  Cards::StrokeAt(s.b, 100, 100);
  EXPECT_EQ(s.b->rightCount, 2819);  // radius 30 with its leftmost and lowest points
  Cards::StrokeAt(s.b, 100, 100);
  EXPECT_EQ(s.b->rightCount, 2819);
  EXPECT_FALSE(s.b->isFinish);

  struct Case {
    int before;
    bool chosen;
  };
  for (Case c : {Case{996, false}, Case{997, true}}) {  // 3 more pixels with radius 1; 1000 of 10000 is a tenth
    SCOPED_TRACE(c.before);
    Cards t(100, 1);
    // Seeding the count saves painting a thousand pixels. 996 + 3 is 999 and misses the tenth, 997
    // + 3 is 1000 and reaches it, so the limit itself already chooses the card.
    t.b->rightCount = c.before;
    Cards::StrokeAt(t.b, 50, 50);
    EXPECT_EQ(t.b->isFinish, c.chosen);
    // Pixel (0, 0) is far from the dab of radius 1, so it turns opaque only when the whole picture
    // is shown.
    EXPECT_EQ(t.b->map->GetPixel32(0, 0).a, c.chosen ? 255 : 0);
  }
}

// Without a story level the card's own flag stands for the level's: the chosen card clears its
// siblings (not its namesake, not the label) and a cleared card is chosen again by one stroke.
TEST(ColourCardTest, ChoosingClearsTheOtherCards) {
  Cards s(100, 30);
  int finished = 0;
  s.b->finishEvent.AddListener([&] { ++finished; });
  // Radius 3 paints about 30 pixels, well below the 1000 needed, so the twin holds paint without
  // being chosen and can show whether it gets cleared.
  s.twin->drawRange = 3;
  Cards::StrokeAt(s.twin, 50, 50);
  Cards::StrokeAt(s.a, 50, 50);
  ASSERT_TRUE(s.a->isFinish);
  EXPECT_EQ(s.twin->map->GetPixel32(50, 50).a, 255);  // same name as the chosen card: left alone
  EXPECT_FALSE(s.b->isFinish);
  // One dab of radius 30 covers more than 1000 pixels here, so it chooses the card at once. The
  // name B differs from both A cards, so both lose their paint.
  Cards::StrokeAt(s.b, 50, 50);
  EXPECT_TRUE(s.b->isFinish);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(s.a->isFinish);
  EXPECT_FLOAT_EQ(s.a->completion, 0);
  EXPECT_EQ(s.a->map->GetPixel32(50, 50).a, 0);
  EXPECT_EQ(s.twin->map->GetPixel32(50, 50).a, 0);
  EXPECT_GE(s.a->rightCount, 1000);  // kept, not reset
  Cards::StrokeAt(s.a, 90, 90);  // the old count is already a tenth
  EXPECT_TRUE(s.a->isFinish);
  EXPECT_FALSE(s.b->isFinish);
  EXPECT_EQ(s.b->map->GetPixel32(0, 0).a, 0);
  EXPECT_EQ(s.h.Logs().ErrorCount(), 0);
}

TEST(ColourCardTest, TheChooserCompletesAHalfPaintedCardWhenTheChildMovesOn) {
  // Radius 10 paints a little over 300 pixels a dab, so one stroke leaves a card begun but short
  // of the 1000 that would choose it.
  Cards s(100, 10);
  auto* chooser = s.h.Find("Canvas/Row")->AddComponent<MulImageChangeCreater>();
  chooser->imageDisplayArray = {Ref<ImageChange2>(s.a), Ref<ImageChange2>(s.b)};
  int started = 0, completed = 0;
  chooser->startNewEvent.AddListener([&] { ++started; });
  chooser->completionEvent.AddListener([&] { ++completed; });
  // Neither the first choice nor a repeat of the same index counts as a new start; the event waits
  // for a move to another card.
  chooser->ChangeImage(0);
  chooser->ChangeImage(0);
  EXPECT_EQ(started, 0);
  Cards::StrokeAt(s.a, 50, 50);
  ASSERT_GT(s.a->completion, 0);
  chooser->ChangeImage(1);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(s.a->completion, 1);
  EXPECT_TRUE(s.a->GetObject()->ActiveSelf());  // the last card stays under the new one
  EXPECT_EQ(s.b->GetTransform()->SiblingIndex(), s.b->GetTransform()->Parent()->ChildCount() - 1);
  // Dabs 15 apart with radius 10 overlap and add about 270 pixels each after the first, so the
  // tenth is passed on the fourth. The single completion is counted over the whole test, including
  // the move that completed the first card.
  for (int i = 0; i < 6; ++i) Cards::StrokeAt(s.b, 15 + 15 * i, 50);
  EXPECT_EQ(completed, 1);
}

namespace {

// A canvas of w x h with a brush; colours red and green, buttons none.
struct Painting {
  PlayHarness h;
  HuaBiGame* brush;
  HuaBuItem* canvas;
  explicit Painting(bool reveal = true) {
    EXPECT_TRUE(h.LoadSceneText("Paint", DressupScene(
        R"({"id": 10, "name": "HuaBu", "rect": {"size": [400, 300]}, "components": [{"Image": {}},
             {"HuaBuItem": {"width": 400, "height": 300, "drawRange": 10, "Hide2Display": )" +
        std::string(reveal ? "true" : "false") + R"(}}, {"BoxCollider": {"size": [400, 300], "isTrigger": true}}]},
           {"id": 11, "name": "Cursor", "rect": {"size": [20, 20]}, "components": [{"Image": {"raycastTarget": false}}]},
           {"name": "Brush", "rect": {}, "components": [{"HuaBiGame": {"Colors": [[1, 0, 0, 1], [0, 1, 0, 0.5]],
             "huaBuGO": {"ref": 10}, "dragItem": {"ref": 11}}}]})")));
    brush = h.Find("Canvas/Brush")->GetComponent<HuaBiGame>();
    canvas = h.Find("Canvas/HuaBu")->GetComponent<HuaBuItem>();
    // The scene text names no picture, so one of the map's size is set before the first frame
    // runs.
    canvas->originTexture = engine::Texture::Create(400, 300);
    h.Frame();
  }
  // The offset from the canvas centre is added as screen pixels, which holds only while one canvas
  // unit is one screen pixel.
  Vec2 Screen(int x, int y) { return h.ScreenPointOf("Canvas/HuaBu") + Vec2(static_cast<float>(x), static_cast<float>(y)); }
  // The map counts from a corner, so half of 400 x 300 is added: offset (-100, 0) reads pixel
  // (100, 150).
  uint8_t Alpha(int x, int y) { return canvas->map->GetPixel32(200 + x, 150 + y).a; }
};

}  // namespace

// The distance is given in radii and turned into the units GapDiscs takes, 0.01 per pixel. Up to
// one radius needs no extra disc; beyond it the number is rounded, with halves going to the even
// side: 2.5 gives 2 and 3.5 gives 4.
TEST(BrushTest, GapFillingPaintsAboutOneDiscPerRadius) {
  struct Case {
    float radii;
    int extra;
  };
  for (Case c : {Case{0.5f, 0}, Case{1.0f, 0}, Case{1.2f, 1}, Case{2.5f, 2}, Case{3.5f, 4}, Case{4.0f, 4}}) {
    EXPECT_EQ(HuaBiGame::GapDiscs(c.radii * 0.01f * 30, 30), c.extra) << c.radii;
  }
}

TEST(BrushTest, PaintsOnlyWithAColourAndStartsANewStrokeOnEachPress) {
  Painting p;
  p.brush->Play();
  p.h.Press(p.Screen(-100, 0));
  p.h.Frame();
  EXPECT_FALSE(p.h.Find("Canvas/Cursor") && p.h.Find("Canvas/Cursor")->ActiveSelf());
  EXPECT_LT(p.Alpha(-100, 0), 10);  // no colour chosen
  p.h.Release();
  p.brush->SelectColor(0);
  p.h.Press(p.Screen(-100, 0));
  p.h.MoveTo(p.Screen(100, 0));  // one frame, 200 units: the gap is filled
  EXPECT_TRUE(p.h.FindAny("Canvas/Cursor")->ActiveSelf());
  // Sampling every 5 units, half the radius of 10, would catch a gap between the discs that fill
  // the 20 radii of this move.
  for (int x = -100; x <= 100; x += 5) EXPECT_EQ(p.Alpha(x, 0), 255) << x;
  p.h.Release();
  p.h.Frame();
  EXPECT_FALSE(p.h.FindAny("Canvas/Cursor")->ActiveSelf());
  p.h.Press(p.Screen(-100, 100));  // elsewhere: no line from the last stroke
  p.h.Frame();
  p.h.Release();
  EXPECT_EQ(p.Alpha(-100, 100), 255);
  // (0, 50) lies halfway between the last release at (100, 0) and this press at (-100, 100), where
  // a joining line would have left paint.
  EXPECT_LT(p.Alpha(0, 50), 10);
}

TEST(BrushTest, EraseModeKeepsTheDiscEdgesAndAColourPastTheListLogsOnce) {
  Painting p(false);
  p.canvas->DisplayOriginColor(p.canvas->GetTransform()->Position(), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(p.Alpha(0, 0), 3);     // 0.01
  EXPECT_EQ(p.Alpha(0, -10), 128);  // the lowest point keeps the colour's alpha
  p.brush->Play();
  // The scene lists two colours, so index 5 is out of range. Holding for three frames and pressing
  // again gives the message several chances to repeat.
  p.brush->SelectColor(5);
  p.h.Press(p.Screen(50, 50));
  p.h.Frames(3);
  p.h.Release();
  p.h.Press(p.Screen(60, 60));
  p.h.Frame();
  p.h.Release();
  EXPECT_EQ(p.h.Logs().Count("HuaBiGame: no colour 5"), 1);
}

TEST(DecorationFrameTest, MissingPiecesOfTheFrameLogOnce) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Frame", DressupScene(
      R"({"id": 10, "name": "Sticker", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"TipEnable": {}}]},
         {"id": 11, "name": "Frame", "rect": {"size": [120, 120]}, "components": [{"TipQuanBtn": {"parent": {"ref": 10}}}]})")));
  h.Frame();
  EXPECT_EQ(h.Logs().Count("TipQuanBtn: no \"add\" button"), 1);
  auto* frame = h.Find("Canvas/Frame")->GetComponent<TipQuanBtn>();
  frame->_Ok();
  frame->_Ok();
  EXPECT_EQ(h.Logs().Count("TipQuanBtn: no item display"), 1);
  SceneObject* sticker = h.Find("Canvas/Sticker");
  for (int i = 0; i < 2; ++i) {
    sticker->SetActive(false);
    sticker->SetActive(true);
  }
  EXPECT_EQ(h.Logs().Count("TipEnable: no frame object"), 1);
  EXPECT_FALSE(TipEnable::OpenFrameOf(h.Find("Canvas/Sticker")));
  // The messages above are expected, yet none of them may count as an error.
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// With a live first story level the level's flag and index stand for the choice, and the first
// stroke on the signing canvas brings the level's close button.
TEST(ColourCardTest, WithTheStoryLevelItsFlagAndIndexHoldTheChoice) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Cards", DressupScene(
      R"({"name": "Row", "rect": {"size": [800, 200]}, "children": [)" + Card(10, "A", -300, 100, 30) + ", " +
      Card(11, "B", 0, 100, 30) + R"(]},
         {"id": 20, "name": "Popup", "rect": {}, "children": [{"name": "guanbi", "rect": {"size": [50, 50]},
           "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {}}]}]},
         {"id": 21, "name": "Controls", "active": false, "rect": {}},
         {"name": "Level", "rect": {}, "components": [{"LV1": {"tanchukuang": {"ref": 20}, "zhuangshiguanbi": {"ref": 21}}}]},
         {"id": 30, "name": "HuaBu", "rect": {"size": [200, 100]}, "components": [{"Image": {}},
           {"HuaBuItem": {"width": 200, "height": 100, "drawRange": 5}}]})")));
  auto* a = h.Find("Canvas/Row/A")->GetComponent<ImageChange2>();
  auto* b = h.Find("Canvas/Row/B")->GetComponent<ImageChange2>();
  h.Frame();
  LV1* level = LV1::instance.Get();
  ASSERT_TRUE(level);
  // The index is the card's place under Row: B is the second child and gives 1, A gives 0.
  Cards::StrokeAt(b, 50, 50);
  EXPECT_TRUE(level->isfinish);
  EXPECT_EQ(level->currentColorIndex, 1);
  EXPECT_FALSE(b->isFinish);  // the level's flag, not the card's
  // The corner is about 70 pixels from this dab of radius 30, so its alpha tells a full reveal
  // from mere paint.
  Cards::StrokeAt(a, 50, 50);
  EXPECT_EQ(a->map->GetPixel32(0, 0).a, 0);  // no second choice until the level clears its flag
  EXPECT_EQ(level->currentColorIndex, 1);
  level->isfinish = false;
  Cards::StrokeAt(a, 20, 20);
  EXPECT_EQ(level->currentColorIndex, 0);
  EXPECT_EQ(b->map->GetPixel32(0, 0).a, 0);

  auto* close = h.Find("Canvas/Popup/guanbi")->GetComponent<ViewItemDisplay>();
  EXPECT_FALSE(close->isShowing());
  auto* canvas = h.Find("Canvas/HuaBu")->GetComponent<HuaBuItem>();
  canvas->DisplayOriginColor(canvas->GetTransform()->Position(), Color(1, 0, 0, 1));
  EXPECT_TRUE(close->isShowing());

  // Placing a decoration records the object and switches on the controls, which the scene starts
  // inactive.
  h.Find("Canvas/Level")->GetComponent<LV1>()->DecorationPlaced(h.Find("Canvas/Row/A"));
  EXPECT_TRUE(h.FindAny("Canvas/Controls")->ActiveSelf());
  EXPECT_EQ(level->zhuangshi_go.Get(), h.Find("Canvas/Row/A"));
}
