/*
 * Checks the letter-by-letter caption by running frames and comparing the text after each one.
 * Game time makes ticks, every pace-th tick adds a letter, and letterIndex and tickCount hold the
 * position, so setting them moves or restarts the typing.
 */
#include <gtest/gtest.h>

#include "DeviceUITestSupport.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

using namespace engine;
using namespace deviceui;

namespace {

// The argument is the Typewriter's JSON object, pasted in as it is. The caption starts as
// "before", which tells text left alone from text cleared to nothing.
std::string CaptionScene(const std::string& typewriter) {
  return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}],
             "children": [{"name": "Caption", "rect": {"size": [600, 100]},
                           "components": [{"Text": {"text": "before"}}, {"Typewriter": )" +
         typewriter + "}]}]}]}";
}

// The caption after each of n frames of the given real length.
std::vector<std::string> Typed(PlayHarness& h, int frames, double delta = Harness::kStep) {
  auto* text = h.Find("Canvas/Caption")->GetComponent<Text>();
  std::vector<std::string> out;
  for (int i = 0; i < frames; ++i) {
    h.Frame(delta);
    out.push_back(text->GetText());
  }
  return out;
}

}  // namespace

TEST(Typewriter, TypesOneLetterEveryPaceTicksOnTheGameClock) {
  // The length of expected is also the number of frames run. With pace 2 the first frame has one
  // tick and shows nothing, and the second adds a letter. At a quarter of the speed a frame is
  // about 0.0042 s of game time, so 0.01 s takes three; the time left over is not carried on, or
  // the third letter would come at frame 6 and not 7.
  struct Case {
    const char* what;
    std::string fields;
    float timeScale;
    double delta;
    std::vector<std::string> expected;
  } cases[] = {
      {"pace 2: a letter every second frame, Chinese letters whole", R"({"text": "你好呀!", "pace": 2, "started": true})",
       1, Harness::kStep, {"", "你", "你", "你好", "你好", "你好呀", "你好呀", "你好呀!", "你好呀!", "你好呀!"}},
      {"pace 1: a letter a frame", R"({"text": "abc", "pace": 1, "started": true})", 1, Harness::kStep,
       {"a", "ab", "abc", "abc"}},
      {"pace 0 never advances", R"({"text": "abc", "pace": 0, "started": true})", 1, Harness::kStep,
       {"", "", "", "", "", ""}},
      {"switched off: the text is left alone", R"({"text": "abc", "pace": 1})", 1, Harness::kStep,
       {"before", "before", "before"}},
      {"a slow game clock: a tick once 0.01 s of game time has passed, here every third frame",
       R"({"text": "abc", "pace": 1, "started": true})", 0.25f, Harness::kStep, {"a", "a", "a", "ab", "ab", "ab", "abc"}},
      {"a long frame counts one tick, not several", R"({"text": "abcdef", "pace": 1, "started": true})", 1, 0.1,
       {"a", "ab", "abc"}},
      {"resumes from its letter index", R"({"text": "abcdef", "pace": 1, "started": true, "letterIndex": 3})", 1,
       Harness::kStep, {"abcd", "abcde", "abcdef", "abcdef"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = MakeHarness();
    ASSERT_TRUE(h->LoadSceneText("Caption", CaptionScene(c.fields)));
    Clock::SetTimeScale(c.timeScale);
    EXPECT_EQ(Typed(*h, static_cast<int>(c.expected.size()), c.delta), c.expected);
    EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
  }
}

TEST(Typewriter, ResettingIndexAndTicksStartsANewCaptionFromItsFirstLetter) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadSceneText("Caption", CaptionScene(R"({"text": "第一张", "pace": 1, "started": true})")));
  auto* tw = h->Find("Canvas/Caption")->GetComponent<Typewriter>();
  EXPECT_EQ(Typed(*h, 4), (std::vector<std::string>{"第", "第一", "第一张", "第一张"}));
  EXPECT_TRUE(tw->IsFinished());

  // What the slide projector does for its next slide: text, pace, start switch, position 0.
  tw->text = "第二张";
  tw->pace = 3;
  tw->started = true;
  tw->letterIndex = 0;
  // Ticks left from the last caption would bring the first letter early; from 0, pace 3 puts
  // letters on frames 3 and 6.
  tw->tickCount = 0;
  EXPECT_FALSE(tw->IsFinished());
  EXPECT_EQ(Typed(*h, 7), (std::vector<std::string>{"", "", "第", "第", "第", "第二", "第二"}));

  tw->Play("再见", 1);
  // Play empties the caption at once, before a frame has run.
  EXPECT_EQ(h->Find("Canvas/Caption")->GetComponent<Text>()->GetText(), "");
  EXPECT_EQ(Typed(*h, 3), (std::vector<std::string>{"再", "再见", "再见"}));
  // Letters are counted, not bytes: these two take six bytes in UTF-8.
  EXPECT_EQ(tw->LetterCount(), 2);
}
