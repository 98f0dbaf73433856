/*
 * Plays a JSON list of steps against the engine as driver input, frames and checks. LoadFile hands
 * a file's text to Parse, which checks each step and keeps the list once all of them pass. Run
 * relies on that check: it reads the values without testing their types again. Within Run time
 * moves by calls to the caller's frame function, so checks, screenshots and screen sizes take
 * effect between two frames. The first step that fails ends the run.
 */
#include "engine/host/desktop/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A step holds exactly one of these. A name added here also needs a branch in Run, or its step
// passes the check and does nothing.
const std::set<std::string>& Actions() {
  static const std::set<std::string> a = {"press", "move", "drag", "release", "tap", "keyDown", "keyUp",
                                          "keyPress", "keyHold", "screen", "wait", "frame", "screenshot",
                                          "expectScene", "expectActive", "expectVisible", "expectKey",
                                          "expectText"};
  return a;
}

// Accepted beside any action, whether or not it reads them: a "wait" with a "finger" passes, and
// the finger has no effect.
const std::set<std::string>& Modifiers() {
  static const std::set<std::string> m = {"finger", "steps", "seconds", "active", "visible", "value", "absent"};
  return m;
}

bool IsTarget(const Json& j) {
  return j.is_string() || (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number());
}

// Finds the one action of a step and checks its value and modifiers; Run calls it again to get the
// action's name. The returns use the comma operator: the reason is stored in error, then false is
// returned.
bool CheckStep(const Json& s, std::string& action, std::string& error) {
  if (!s.is_object()) return error = "a step is not an object", false;
  action.clear();
  for (auto& [k, v] : s.items()) {
    if (Actions().count(k)) {
      if (!action.empty()) return error = "a step has two actions: " + action + " and " + k, false;
      action = k;
    } else if (!Modifiers().count(k)) {
      return error = "unknown entry \"" + k + "\"", false;
    }
  }
  if (action.empty()) return error = "a step has no action", false;
  const Json& v = s[action];
  bool ok = true;
  if (action == "press" || action == "move" || action == "drag" || action == "tap") ok = IsTarget(v);
  else if (action == "release") ok = v.is_null() || IsTarget(v);
  else if (action.rfind("key", 0) == 0) ok = v.is_string() && KeyCodeFromName(v.get<std::string>()) != KeyCode::None;
  else if (action == "screen") ok = v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() && v[0].get<long long>() > 0 && v[1].get<long long>() > 0;
  else if (action == "wait" || action == "frame") ok = v.is_number() && v.get<double>() >= 0;
  else ok = v.is_string() && !v.get<std::string>().empty();
  if (!ok) return error = "\"" + action + "\" has a value it cannot use: " + v.dump(), false;
  // The sides are compared as long long, so a huge number is refused here before Run reads them as
  // int.
  if (action == "screen" && !ScreenSizeAllowed(v[0].get<long long>(), v[1].get<long long>()))
    return error = "\"screen\" " + v.dump() + " is larger than a screen may be (" + std::to_string(kMaxScreenSide) +
                   " a side, " + std::to_string(kMaxScreenPixels) + " pixels)", false;
  // For a "wait" this bounds the frame count too: 3600 seconds at 1/60 make 216000 frames.
  if ((action == "wait" || action == "frame") && v.get<double>() > kMaxSeconds)
    return error = "\"" + action + "\" " + v.dump() + " is longer than an hour", false;
  // contains() comes first in these tests because reading a missing key of a const object with []
  // is undefined.
  if (s.contains("finger") && !s["finger"].is_number_integer()) return error = "\"finger\" is not a whole number", false;
  if (s.contains("steps") && !(s["steps"].is_number_integer() && s["steps"].get<long long>() >= 1))
    return error = "\"steps\" is not a count", false;
  if (s.contains("steps") && s["steps"].get<long long>() > kMaxSteps)
    return error = "\"steps\" " + s["steps"].dump() + " is more than " + std::to_string(kMaxSteps), false;
  if (s.contains("seconds") && !(s["seconds"].is_number() && s["seconds"].get<double>() >= 0))
    return error = "\"seconds\" is not a duration", false;
  if (s.contains("seconds") && s["seconds"].get<double>() > kMaxSeconds)
    return error = "\"seconds\" " + s["seconds"].dump() + " is longer than an hour", false;
  if (s.contains("active") && !s["active"].is_boolean()) return error = "\"active\" is not true or false", false;
  if (s.contains("visible") && !s["visible"].is_boolean()) return error = "\"visible\" is not true or false", false;
  if (s.contains("absent") && !s["absent"].is_boolean()) return error = "\"absent\" is not true or false", false;
  // "value" is demanded for this action alone. "expectKey" can do without it, and there its JSON
  // type selects how the stored value is read.
  if (action == "expectText" && !(s.contains("value") && s["value"].is_string()))
    return error = "\"expectText\" needs the words as a text \"value\"", false;
  return true;
}

}  // namespace

// The sides are tested before the product, so the multiplication cannot overflow. 7680 x 4320
// passes in either orientation; 7680 x 7680 has sides within the bound but too many pixels.
bool ScreenSizeAllowed(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxScreenSide && height <= kMaxScreenSide &&
         width * height <= kMaxScreenPixels;
}

// Parsing is asked not to throw, so bad text comes back as a discarded value. steps_ is replaced
// only at the end: after a failure the former script is still there. An empty list is accepted,
// and Run then succeeds at once.
bool ScriptRunner::Parse(const std::string& text, std::string& error) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return error = "the script is not JSON", false;
  if (!j.is_array()) return error = "the script is not a list of steps", false;
  for (size_t i = 0; i < j.size(); ++i) {
    std::string action;
    if (!CheckStep(j[i], action, error)) {
      // Steps are counted from 1, as in the messages of Run.
      error = "step " + std::to_string(i + 1) + ": " + error;
      return false;
    }
  }
  steps_ = std::move(j);
  return true;
}

// Puts the path before Parse's reason, giving "path: step 3: ...". An empty file opens well and
// then fails as not being JSON.
bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = "cannot read " + path, false;
  std::stringstream ss;
  ss << in.rdbuf();
  if (!Parse(ss.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// step must be above zero, since the waits divide by it. A failure returns at once without lifting
// anything, so fingers and keys that the script holds at that point stay down.
bool ScriptRunner::Run(PlayDriver& driver, const FrameFn& frameFn, double step, const std::function<bool()>& ended) {
  auto fail = [](size_t i, const std::string& what) {
    Log::Error("script: step " + std::to_string(i + 1) + ": " + what);
    return false;
  };
  // Each frame unless the run has ended (the caller's window closed, a quit signal came).
  bool over = false;
  auto frame = [&](double dt) {
    // The assignment in the return sets the flag and yields false. Once it is set, ended() is not
    // asked again and later calls run no frame, so a long step runs out quickly.
    if (over || (ended && ended())) return !(over = true);
    frameFn(dt);
    return true;
  };
  auto frames = [&](double seconds) {
    // Rounds up to whole frames: 0.51 s at 1/60 is 30.6, so 31 frames. The small subtraction keeps
    // a quotient a hair above 30 from becoming 31. Zero seconds give no frame.
    const long long n = static_cast<long long>(std::ceil(seconds / step - 1e-9));
    for (long long k = 0; k < n; ++k)
      if (!frame(step)) return false;
    return true;
  };
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Json& s = steps_[i];
    std::string action, error;
    // The result is not looked at because Parse let the step through; the call is for the action's
    // name.
    CheckStep(s, action, error);
    const Json& v = s[action];
    int finger = s.value("finger", 0);
    // A path is looked up when its step runs, so it gives the point the object has by then.
    auto target = [&](const Json& t, Vec2& out) {
      if (t.is_array()) {
        out = {t[0].get<float>(), t[1].get<float>()};
        return true;
      }
      return PlayDriver::ScreenPointOf(t.get<std::string>(), out);
    };
    Vec2 p;
    if (action == "press" || action == "move" || action == "tap") {
      if (!target(v, p)) return fail(i, "no target " + v.dump());
      if (action == "move")
        driver.MoveTo(p, finger);
      else
        driver.Press(p, finger);
      // The frame between press and release makes a tap span two frames, one with the finger down
      // and one with it lifted.
      frame(step);
      if (action == "tap") {
        driver.Release(finger);
        frame(step);
      }
    } else if (action == "drag") {
      if (!target(v, p)) return fail(i, "no target " + v.dump());
      int n = s.value("steps", 10);
      // The start is read once, before the loop, so the moves are even: from x 0 to 100 in 4 steps
      // they are 25, 50, 75 and 100. The drag neither presses nor lifts the finger; steps before
      // and after it do that.
      Vec2 from = driver.Position(finger);
      for (int k = 1; k <= n; ++k) {
        driver.MoveTo(Vec2::LerpUnclamped(from, p, static_cast<float>(k) / n), finger);
        frame(step);
      }
    } else if (action == "release") {
      if (!v.is_null()) {
        if (!target(v, p)) return fail(i, "no target " + v.dump());
        driver.MoveTo(p, finger);
      }
      driver.Release(finger);
      frame(step);
    } else if (action == "keyDown" || action == "keyUp" || action == "keyPress" || action == "keyHold") {
      KeyCode key = KeyCodeFromName(v.get<std::string>());
      // keyUp skips this half and keyDown the second one. A keyHold of 0.5 s at 1/60 has the key
      // down for 31 frames, this one and the 30 of the hold; a keyPress for one.
      if (action != "keyUp") {
        driver.KeyDown(key);
        frame(step);
      }
      if (action == "keyHold") frames(s.value("seconds", 0.0));
      if (action != "keyDown") {
        driver.KeyUp(key);
        frame(step);
      }
    } else if (action == "screen") {
      Screen::SetWindowSize(v[0].get<int>(), v[1].get<int>());
      // No frame runs in this step, so the canvases are updated here for the next step to meet the
      // new size.
      Canvas::ForceUpdateCanvases();
    } else if (action == "wait") {
      frames(v.get<double>());
    } else if (action == "frame") {
      // One frame of the given length, where "wait" splits its time into frames of step. So 0 runs
      // a single frame of no length here, and none in a "wait".
      frame(v.get<double>());
    } else if (action == "screenshot") {
      std::string why;
      if (!SaveScreenPng(v.get<std::string>(), why)) return fail(i, why);
      Log::Info("script: saved " + v.get<std::string>());
    } else if (action == "expectScene") {
      std::string now = Scenes::ActiveSceneName();
      if (now != v.get<std::string>()) return fail(i, "expected scene \"" + v.get<std::string>() + "\", found \"" + now + "\"");
    } else if (action == "expectActive") {
      bool want = s.value("active", true);
      // A null result covers an inactive object and a missing one alike, so "active": false also
      // passes for a path that names nothing.
      bool is = FindObject(v.get<std::string>()) != nullptr;
      if (is != want)
        return fail(i, "expected \"" + v.get<std::string>() + "\" to be " + (want ? "active" : "inactive or absent"));
    } else if (action == "expectVisible") {
      const bool want = s.value("visible", true);
      std::string why;
      // The search takes in inactive objects, leaving the verdict and its reason to IsSeen.
      const bool seen = IsSeen(FindObjectIncludingInactive(v.get<std::string>()), why);
      if (seen != want)
        return fail(i, "expected \"" + v.get<std::string>() + "\" to be " + (want ? "seen, but " + why : "out of sight, but it is seen"));
    } else if (action == "expectText") {
      const std::string path = v.get<std::string>();
      const SceneObject* o = FindObject(path);
      const Text* text = o ? o->GetComponent<Text>() : nullptr;
      if (!text) return fail(i, "expected words at \"" + path + "\", but it " + (o ? "has no text" : "is not active"));
      const std::string want = s["value"].get<std::string>();
      if (text->GetText() != want)
        return fail(i, "expected \"" + path + "\" to read \"" + want + "\", it reads \"" + text->GetText() + "\"");
    } else if (action == "expectKey") {
      std::string key = v.get<std::string>();
      bool absent = s.value("absent", false);
      if (absent) {
        if (KeyValueStore::HasKey(key)) return fail(i, "expected no stored \"" + key + "\"");
        // Passing over the check at the loop's end loses nothing: an expectation runs no frame, so
        // over cannot have changed in this step.
        continue;
      }
      if (!KeyValueStore::HasKey(key)) return fail(i, "expected a stored \"" + key + "\"");
      if (!s.contains("value")) continue;
      const Json& want = s["value"];
      bool same = false;
      std::string found;
      // The JSON type picks the getter: 5 reads an int, 5.0 a float, "5" a string. Integers are
      // tested first because is_number() holds for them too. A value of another type matches
      // nothing and fails.
      if (want.is_number_integer()) {
        int x = KeyValueStore::GetInt(key);
        same = x == want.get<int>();
        found = std::to_string(x);
      } else if (want.is_number()) {
        float x = KeyValueStore::GetFloat(key);
        same = std::fabs(x - want.get<float>()) < 1e-5f;
        found = std::to_string(x);
      } else if (want.is_string()) {
        found = KeyValueStore::GetString(key);
        same = found == want.get<std::string>();
      }
      if (!same) return fail(i, "expected \"" + key + "\" = " + want.dump() + ", found " + found);
    }
    // Most branches ignore what frame() returns; a frame refused anywhere in the step is caught
    // here.
    if (over) return fail(i, "the run ended before the script did (the window closed or a quit signal came)");
  }
  return true;
}

}  // namespace engine
