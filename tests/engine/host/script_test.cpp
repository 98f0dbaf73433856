#include <gtest/gtest.h>

#include <string>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/host/desktop/ScriptRunner.h"
#include "tests/engine/ui/UITestScenes.h"

using namespace engine;

// A script that asks more than a run can give is refused at once, with one line naming the value:
// a screen larger than any device's, a hold, wait or frame longer than an hour, a drag of more steps
// than an hour of frames. The largest allowed still reads.
TEST(ScriptBounds, ValuesPastTheBoundsAreRefusedWithOneLine) {
  struct Case {
    const char* text;
    const char* why;  // empty: the script reads
  };
  const Case cases[] = {
      {R"([{"screen": [16384, 16384]}])", "\"screen\" [16384,16384] is larger than a screen may be"},
      {R"([{"screen": [7681, 100]}])", "\"screen\" [7681,100] is larger"},
      {R"([{"screen": [7000, 7000]}])", "\"screen\" [7000,7000] is larger"},
      {R"([{"screen": [99999999999, 1]}])", "is larger"},
      {R"([{"keyHold": "Space", "seconds": 1e12}])", "\"seconds\" 1000000000000.0 is longer than an hour"},
      {R"([{"wait": 3601}])", "\"wait\" 3601 is longer than an hour"},
      {R"([{"frame": 1e9}])", "\"frame\" 1000000000.0 is longer than an hour"},
      {R"([{"drag": [1, 2], "steps": 100000}])", "\"steps\" 100000 is more than 3600"},
      {R"([{"screen": [7680, 4320]}, {"keyHold": "Space", "seconds": 3600}, {"drag": [1, 2], "steps": 3600}])", ""},
  };
  for (const Case& c : cases) {
    ScriptRunner s;
    std::string error;
    const bool reads = s.Parse(c.text, error);
    EXPECT_EQ(reads, *c.why == 0) << c.text << " -> " << error;
    if (*c.why) {
      EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
  }
}

// expectVisible passes for what a child sees (a text where its letters are), and names why otherwise;
// expectActive passes for all of these but the inactive one.
TEST(ScriptExpectVisible, PassesForWhatAChildSeesAndSaysWhyNot) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Sights", ui_test::CanvasScene(R"(
    {"name": "Shown", "rect": {"position": [-400, 200], "size": [160, 80]}, "components": [{"Image": {}}, {"Button": {}}],
     "children": [{"name": "Label", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                   "components": [{"Text": {"text": "Go", "fontSize": 30, "color": [0, 0, 0, 1]}}]}]},
    {"name": "Faded", "rect": {"position": [-200, 200], "size": [100, 80]}, "components": [{"Image": {}}, {"CanvasGroup": {"alpha": 0}}]},
    {"name": "Shrunk", "rect": {"position": [0, 200], "size": [100, 80], "scale": [0, 0, 1]}, "components": [{"Image": {}}]},
    {"name": "Away", "rect": {"position": [900, 0], "size": [100, 80]}, "components": [{"Image": {}}]},
    {"name": "Under", "rect": {"position": [-400, -100], "size": [100, 80]}, "components": [{"Image": {}}]},
    {"name": "Sheet", "rect": {"position": [-400, -100], "size": [200, 160]}, "components": [{"Image": {"color": [1, 0, 0, 1], "raycastTarget": false}}]},
    {"name": "Off", "active": false, "rect": {"position": [200, -100], "size": [100, 80]}, "components": [{"Image": {}}]},
    {"name": "Gap", "rect": {"position": [250, 200], "size": [300, 60]},
     "components": [{"Text": {"text": "ab    ba", "fontSize": 30, "alignment": "MiddleCenter", "color": [0, 0, 0, 1]}}]},
    {"name": "Hidden", "rect": {"position": [250, -250], "size": [200, 50]},
     "components": [{"Text": {"text": "under", "fontSize": 30, "alignment": "MiddleCenter", "color": [0, 0, 0, 1]}}]},
    {"name": "Cover", "rect": {"position": [250, -250], "size": [260, 80]},
     "components": [{"Image": {"color": [0, 0, 1, 1], "raycastTarget": false}}]})")));
  h.Frames(2);
  struct Case {
    const char* path;
    const char* why;  // empty: seen
  };
  const Case cases[] = {
      {"Canvas/Shown", ""},  // its label on top at its centre is its own
      {"Canvas/Gap", ""},    // seen where its letters are, its centre between two words
      {"Canvas/Hidden", "0 of its 5 letters seen; Canvas/Cover is drawn over a letter's middle"},
      {"Canvas/Faded", "nothing of it is drawn"},
      {"Canvas/Shrunk", "shrunk to nothing"},
      {"Canvas/Away", "lies off the screen"},
      {"Canvas/Under", "Canvas/Sheet is drawn over its centre"},
      {"Canvas/Off", "it is inactive"},
      {"Canvas/Nowhere", "there is no such object"},
  };
  PlayDriver driver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const bool seen = *c.why == 0;
    ScriptRunner s;
    std::string error;
    ASSERT_TRUE(s.Parse(std::string(R"([{"expectVisible": ")") + c.path + R"("}])", error)) << error;
    h.Logs().Clear();
    EXPECT_EQ(s.Run(driver, [&](double dt) { h.Frame(dt); }), seen) << h.Logs().Dump();
    if (!seen) {
      EXPECT_TRUE(h.Logs().ContainsError(c.why)) << h.Logs().Dump();
    }
    ASSERT_TRUE(s.Parse(std::string(R"([{"expectVisible": ")") + c.path + R"(", "visible": false}])", error)) << error;
    EXPECT_EQ(s.Run(driver, [&](double dt) { h.Frame(dt); }), !seen) << h.Logs().Dump();
  }
}

// expectText passes when the active object's text reads the words exactly, and names what it found
// otherwise; a step without the words does not read.
TEST(ScriptExpectText, PassesForTheWordsShownAndSaysWhatItFound) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Words", ui_test::CanvasScene(R"(
    {"name": "Label", "rect": {"size": [200, 60]}, "components": [{"Text": {"text": "开始", "fontSize": 30}}]},
    {"name": "Plain", "rect": {"size": [200, 60]}, "components": [{"Image": {}}]},
    {"name": "Off", "active": false, "rect": {"size": [200, 60]}, "components": [{"Text": {"text": "开始"}}]})")));
  h.Frame();
  struct Case {
    const char* step;
    const char* why;  // empty: passes
  };
  const Case cases[] = {
      {R"({"expectText": "Canvas/Label", "value": "开始"})", ""},
      {R"({"expectText": "Canvas/Label", "value": "Play"})", "to read \"Play\", it reads \"开始\""},
      {R"({"expectText": "Canvas/Plain", "value": "开始"})", "it has no text"},
      {R"({"expectText": "Canvas/Off", "value": "开始"})", "it is not active"},
  };
  PlayDriver driver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ScriptRunner s;
    std::string error;
    ASSERT_TRUE(s.Parse(std::string("[") + c.step + "]", error)) << error;
    h.Logs().Clear();
    EXPECT_EQ(s.Run(driver, [&](double dt) { h.Frame(dt); }), *c.why == 0) << h.Logs().Dump();
    if (*c.why) {
      EXPECT_TRUE(h.Logs().ContainsError(c.why)) << h.Logs().Dump();
    }
  }
  ScriptRunner s;
  std::string error;
  EXPECT_FALSE(s.Parse(R"([{"expectText": "Canvas/Label"}])", error));
  EXPECT_NE(error.find("needs the words"), std::string::npos) << error;
}
