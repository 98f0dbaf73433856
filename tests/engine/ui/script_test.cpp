/*
 * Runs JSON play scripts against a live menu scene and checks how unreadable ones are reported.
 * Parse turns the text into steps or fills in an error, then Run acts through a PlayDriver and
 * calls back with a time step whenever the game must advance. The button's listener stores its
 * click count under a key, which lets a script's own expectations see the result.
 */
#include <gtest/gtest.h>

#include "UITestScenes.h"
#include "engine/render/Screen.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/host/desktop/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"

using namespace engine;

TEST(PlayScript, StepsDriveTheSameInputPathAsTheHarness) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Menu", ui_test::CanvasScene(
      R"({"name": "Go", "rect": {"size": [200, 100]}, "components": [{"Image": {}}, {"Button": {}}]})")));
  int clicks = 0, heldFrames = 0;
  h.Find("Canvas/Go")->GetComponent<Button>()->onClick.AddListener([&] {
    ++clicks;
    KeyValueStore::SetInt("Clicks", clicks);
  });
  ScriptRunner script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"([
    {"tap": "Canvas/Go"}, {"press": "Canvas/Go", "finger": 1}, {"release": [5, 5], "finger": 1},
    {"keyHold": "Space", "seconds": 0.1}, {"screen": [750, 1334]},
    {"expectKey": "Clicks", "value": 1}, {"expectActive": "Canvas/Go"}, {"expectScene": "Menu"}])", error))
      << error;
  PlayDriver driver;
  // The key is read after the frame has run, so each frame that sees it held counts once.
  ASSERT_TRUE(script.Run(driver, [&](double dt) {
    h.Frame(dt);
    if (Input::GetKey(KeyCode::Space)) ++heldFrames;
  }));
  EXPECT_EQ(clicks, 1);  // the second press was released off the button
  EXPECT_EQ(heldFrames, 7);  // the frame it went down and six more
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

  // Parsing again replaces the earlier steps, or their tap would raise the count to 2. The tap
  // listed after the failing expectation would do so as well.
  ASSERT_TRUE(script.Parse(R"([{"expectKey": "Clicks", "value": 2}, {"tap": "Canvas/Go"}])", error));
  EXPECT_FALSE(script.Run(driver, [&](double dt) { h.Frame(dt); }));
  EXPECT_TRUE(h.Logs().ContainsError("expected \"Clicks\" = 2, found 1"));
  EXPECT_EQ(clicks, 1);  // it stopped at the failed expectation
}

TEST(PlayScript, ScriptsThatDoNotReadSayWhereAndWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Each text has one fault, and the second string need only occur somewhere in the error. Steps
  // are counted from 1, so the unknown "jump" is in step 2.
  const Case cases[] = {
      {"{", "not JSON"},
      {R"({"press": "A"})", "not a list"},
      {R"([{"press": "A"}, {"jump": 1}])", "step 2: unknown entry \"jump\""},
      {R"([{"press": "A", "tap": "B"}])", "two actions"},
      {R"([{"finger": 1}])", "no action"},
      {R"([{"keyDown": "Hyper"}])", "\"keyDown\""},
      {R"([{"screen": [0, 10]}])", "\"screen\""},
      {R"([{"wait": -1}])", "\"wait\""},
      {R"([{"drag": [1, 2], "steps": 0}])", "\"steps\""},
      {R"([{"press": [1]}])", "\"press\""},
  };
  for (const Case& c : cases) {
    ScriptRunner s;
    std::string error;
    EXPECT_FALSE(s.Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
}
