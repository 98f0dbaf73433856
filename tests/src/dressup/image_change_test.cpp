#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/dressup/ImageChange.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "tests/src/dressup/DressupScene.h"

namespace {

// One picture "Pic" (w x h canvas units, its map the same size) and a second one "Other" beside it.
struct PictureScene {
  PlayHarness h;
  ImageChange* pic = nullptr;
  ImageChange* other = nullptr;
  TriggerActivation* area = nullptr;
  std::vector<float> values;

  PictureScene(int w, int h, int border, bool reveal = true, int range = 30, bool firstDefault = false) {
    auto item = [&](int id, const std::string& name, int x) {
      return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"position": [)" +
             std::to_string(x) + R"(, 0], "size": [)" + std::to_string(w) + ", " + std::to_string(h) +
             R"(]}, "components": [{"Image": {}}, {"ImageChange": {"width": )" + std::to_string(w) +
             R"(, "height": )" + std::to_string(h) + R"(, "drawRange": )" + std::to_string(range) +
             R"(, "Hide2Display": )" + (reveal ? "true" : "false") + R"(, "firstDefault": )" +
             (firstDefault ? "true" : "false") + R"(}}, {"TriggerActivation": {}}]})";
    };
    EXPECT_TRUE(this->h.LoadSceneText("Pictures", DressupScene(item(10, "Pic", -300) + ", " + item(11, "Other", 300))));
    pic = this->h.Find("Canvas/Pic")->GetComponent<ImageChange>();
    other = this->h.Find("Canvas/Other")->GetComponent<ImageChange>();
    area = this->h.Find("Canvas/Pic")->GetComponent<TriggerActivation>();
    pic->originTexture = BorderedOrigin(w, h, border);
    other->originTexture = BorderedOrigin(w, h, border);
    pic->ValueChangeEvent.AddListener([this](float v) { values.push_back(v); });
    this->h.Frame();
    this->h.Seconds(0.5);  // past the first check interval of the game clock
  }
  // A contact of the trigger area at a map pixel of the picture.
  void Stroke(int x, int y) {
    area->Activation(pic->GetTransform()->TransformPoint(Vec3(static_cast<float>(x - pic->width / 2),
                                                              static_cast<float>(y - pic->height / 2), 0)),
                     nullptr);
  }
  static uint8_t Alpha(ImageChange* ic, int x, int y) { return ic->map->GetPixel32(x, y).a; }
};

constexpr uint8_t kRevealStart = 6;  // 0.025 as a byte
constexpr uint8_t kErased = 3;       // 0.01 as a byte

}  // namespace

TEST(ImageChangeTest, BuildsTheMapFromTheOriginInEitherMode) {
  PictureScene reveal(40, 30, 5);
  EXPECT_EQ(reveal.pic->checkPoints.size(), 30u * 20u);
  EXPECT_EQ(reveal.pic->checkPoints.front(), Point(5, 5));  // column-major from the lower left
  EXPECT_EQ(reveal.pic->checkPoints[1], Point(5, 6));
  EXPECT_EQ(PictureScene::Alpha(reveal.pic, 20, 15), kRevealStart);
  EXPECT_EQ(PictureScene::Alpha(reveal.pic, 2, 2), 0);
  ASSERT_TRUE(reveal.pic->displayImg);
  EXPECT_EQ(reveal.pic->displayImg->GetSprite()->GetTexture(), reveal.pic->map);

  PictureScene erase(40, 30, 5, false);
  EXPECT_EQ(PictureScene::Alpha(erase.pic, 20, 15), 255);
  EXPECT_FLOAT_EQ(erase.pic->completion, 0);
}

// Disc pixels and alphas per mode: the disc leaves out its leftmost column and lowest row, and a
// disc partly off the map still counts every pixel toward the check it asks for.
TEST(ImageChangeTest, StrokesPaintDiscsAndAskForACheckByTheirSize) {
  struct Case {
    const char* name;
    bool reveal;
    int range, x, y;
    int count;
    std::vector<std::pair<Point, uint8_t>> alphas;
  };
  const std::vector<Case> cases = {
      {"reveal r3", true, 3, 20, 15, 25, {{{20, 15}, 255}, {{22, 17}, 255}, {{17, 15}, kRevealStart}, {{20, 18}, kRevealStart}}},
      {"reveal r3 on the border", true, 3, 5, 5, 25, {{{5, 5}, 255}, {{4, 5}, 0}, {{3, 3}, 0}}},
      {"erase r3", false, 3, 20, 15, 25, {{{20, 15}, kErased}, {{18, 15}, kErased}, {{17, 15}, 255}}},
      {"erase r3 on transparent border", false, 3, 1, 1, 25, {{{1, 1}, kErased}, {{0, 0}, kErased}}},
      {"r4 corner off the map", true, 4, 0, 0, 45, {{{0, 0}, 0}, {{3, 3}, 0}}},
      {"r5", true, 5, 20, 15, 77, {{{24, 15}, 255}, {{16, 15}, 255}, {{15, 15}, kRevealStart}}},
      {"r30 default", true, 30, 20, 15, 2817, {{{0, 0}, 0}, {{39, 29}, 0}, {{30, 20}, 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureScene s(40, 30, 5, c.reveal, c.range);
    s.Stroke(c.x, c.y);
    EXPECT_EQ(s.pic->LastStrokeCount(), c.count);
    for (auto& [p, a] : c.alphas) EXPECT_EQ(PictureScene::Alpha(s.pic, p.x, p.y), a) << p.x << "," << p.y;
    EXPECT_TRUE(s.pic->HasPendingCall("FinishCheck"));
    // 45 pixels wait 3 s for their check, 77 and more 0.1 s.
    double start = Clock::Time();
    StepTo(s.h, start, 0.1 + 1.0 / 60);
    EXPECT_EQ(s.values.size(), c.count > 50 ? 1u : 0u);
    StepTo(s.h, start, 3.05);
    EXPECT_EQ(s.values.size(), 1u);
  }
}

TEST(ImageChangeTest, TheCheckWaitTurnsAtFiftyPixels) {
  const std::vector<std::pair<int, float>> waits = {{0, 0.0f}, {1, 3.0f}, {50, 3.0f}, {51, 0.1f}, {2817, 0.1f}};
  for (auto [count, wait] : waits) EXPECT_FLOAT_EQ(ImageChange::CheckDelay(count), wait) << count;
}

// A check within 0.2 s of the last one counts nothing then, but queues one for when the interval is
// over: the last stroke of a rubbing is counted without another touch.
TEST(ImageChangeTest, AThrottledCheckRunsOnceTheIntervalIsOver) {
  PictureScene s(40, 30, 5, true, 12);
  s.Stroke(12, 15);
  double start = Clock::Time();
  StepTo(s.h, start, 0.12);
  ASSERT_EQ(s.values.size(), 1u);
  float first = s.values[0];
  EXPECT_GT(first, 0.3f);
  EXPECT_LT(first, 0.95f);
  // The rest of the picture, checked 0.1 s later: inside the interval of the first check.
  s.pic->drawRange = 30;
  s.Stroke(20, 15);
  StepTo(s.h, start, 0.28);
  EXPECT_EQ(s.values.size(), 1u);
  EXPECT_TRUE(s.pic->HasPendingCall("FinishCheck"));
  StepTo(s.h, start, 0.36);
  ASSERT_EQ(s.values.size(), 2u);
  EXPECT_FLOAT_EQ(s.values[1], 1);
  EXPECT_TRUE(s.pic->isFinish);
  EXPECT_FALSE(s.pic->HasPendingCall("FinishCheck"));
}

// 20 check points: 18 revealed is 0.9, 19 is exactly the standard 0.95 and finishes once.
TEST(ImageChangeTest, FinishesAtExactlyTheStandardOnce) {
  PictureScene s(24, 7, 2, true, 1);  // inside: 20 x 3 = 60 points
  s.pic->checkPoints.resize(20);
  s.pic->finishMessage = MyMessage(s.h.Find("Canvas/Other"), "DisplayOriginColor", "", nullptr);
  auto reveal = [&](int n) {
    for (int i = 0; i < n; ++i) s.Stroke(s.pic->checkPoints[i].x, s.pic->checkPoints[i].y);
  };
  reveal(18);
  s.pic->lastCheckTime = -1;
  s.pic->FinishCheck();
  EXPECT_FLOAT_EQ(s.values.back(), 0.9f);
  EXPECT_FALSE(s.pic->isFinish);
  reveal(19);
  s.pic->lastCheckTime = -1;
  s.pic->FinishCheck();
  EXPECT_FLOAT_EQ(s.values.back(), 0.95f);  // the share itself, not clamped
  EXPECT_TRUE(s.pic->isFinish);
  EXPECT_FLOAT_EQ(s.pic->completion, 1);
  EXPECT_EQ(PictureScene::Alpha(s.pic, 23, 6), 0);   // the whole origin shows
  EXPECT_EQ(PictureScene::Alpha(s.pic, 21, 4), 255);
  EXPECT_EQ(PlayCount("小成功"), 1);
  EXPECT_FLOAT_EQ(s.other->completion, 1);  // the finish message
  s.other->completion = 0;
  s.pic->lastCheckTime = -1;
  s.pic->FinishCheck();
  EXPECT_EQ(s.values.size(), 3u);
  EXPECT_EQ(PlayCount("小成功"), 1);
  EXPECT_FLOAT_EQ(s.other->completion, 0);
}

TEST(ImageChangeTest, ErasingToTheEndLeavesEveryPixelNearlyTransparent) {
  PictureScene s(40, 30, 5, false, 30);
  s.Stroke(20, 15);
  s.h.Seconds(0.2);
  EXPECT_TRUE(s.pic->isFinish);
  for (Point p : {Point(0, 0), Point(20, 15), Point(39, 29)}) EXPECT_EQ(PictureScene::Alpha(s.pic, p.x, p.y), kErased);
}

// affectImg receives the same strokes; without isAffectSelf only it is painted and nothing is counted.
TEST(ImageChangeTest, StrokesReachTheAffectedPicture) {
  PictureScene s(40, 30, 5, true, 3);
  s.pic->affectImg.Reset(s.other);
  s.pic->isAffectSelf = false;
  s.Stroke(20, 15);
  EXPECT_EQ(s.pic->LastStrokeCount(), 0);
  EXPECT_FALSE(s.pic->HasPendingCall("FinishCheck"));
  EXPECT_EQ(PictureScene::Alpha(s.pic, 20, 15), kRevealStart);
  EXPECT_EQ(PictureScene::Alpha(s.other, 20, 15), 255);

  s.pic->isAffectSelf = true;
  s.pic->Hide2Display = false;
  s.Stroke(10, 10);
  EXPECT_EQ(PictureScene::Alpha(s.pic, 10, 10), kErased);
  EXPECT_EQ(PictureScene::Alpha(s.other, 10, 10), kErased);  // the replaced alpha goes on
}

TEST(ImageChangeTest, ManyStrokesUploadOncePerFrame) {
  PictureScene s(40, 30, 5, true, 3);
  uint64_t before = s.pic->map->Revision();
  auto sprite = s.pic->displayImg->GetSprite();
  for (int i = 0; i < 5; ++i) s.Stroke(8 + 5 * i, 15);
  EXPECT_EQ(s.pic->map->Revision(), before);
  EXPECT_EQ(s.pic->displayImg->GetSprite(), sprite);
  s.h.Frame();
  EXPECT_EQ(s.pic->map->Revision(), before + 1);
  EXPECT_NE(s.pic->displayImg->GetSprite(), sprite);
  s.h.Frame();
  EXPECT_EQ(s.pic->map->Revision(), before + 1);
}

TEST(ImageChangeTest, EdgeStatesOfThePicture) {
  {
    SCOPED_TRACE("no check points: never finishes, one log line");
    PictureScene s(10, 10, 5, true, 3);
    EXPECT_TRUE(s.pic->checkPoints.empty());
    s.Stroke(5, 5);
    s.h.Seconds(3.5);
    s.Stroke(5, 5);
    s.h.Seconds(3.5);
    EXPECT_EQ(s.values, (std::vector<float>{0, 0}));
    EXPECT_FALSE(s.pic->isFinish);
    EXPECT_EQ(s.h.Logs().Count("no check points"), 1);
  }
  {
    SCOPED_TRACE("firstDefault starts whole; the first check finishes it");
    PictureScene s(40, 30, 5, true, 3, true);
    EXPECT_EQ(PictureScene::Alpha(s.pic, 20, 15), 255);
    s.Stroke(20, 15);
    s.h.Seconds(3.1);
    EXPECT_TRUE(s.pic->isFinish);
  }
  {
    SCOPED_TRACE("an inactive picture ignores contacts; ChangeImage paints the new origin into the old map");
    PictureScene s(40, 30, 5, true, 3);
    s.pic->GetObject()->SetActive(false);
    s.Stroke(20, 15);
    EXPECT_EQ(PictureScene::Alpha(s.pic, 20, 15), kRevealStart);
    s.pic->GetObject()->SetActive(true);
    auto blue = engine::Texture::Create(40, 30);
    blue->Fill(engine::Color32{0, 0, 255, 255});
    s.other->displayImg->SetSprite(Sprite::FromTexture(blue));
    s.pic->ChangeImage(s.other->displayImg.Get());
    EXPECT_EQ(s.pic->checkPoints.size(), 1200u);
    s.Stroke(20, 15);
    EXPECT_EQ(s.pic->map->GetPixel32(20, 15), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(s.pic->map->GetPixel32(2, 2).a, 0);
  }
}
