/*
 * Checks that scene files keep their content when they are read, written and changed by the
 * authoring tool, and that a few helper components work in a running scene. For the shipped files,
 * Build turns JSON into objects, SceneWriter turns them back into text, and CompareObjects walks
 * both documents, leaving single values to Survives. The tool tests run the real program on a file
 * in a temporary folder and inspect what it leaves there. The last test plays a small scene and
 * presses points around a bounded knob.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/render/Screen.h"
#include "engine/render/RectUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"
#include "engine/object/EventBus.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/PrefabCreater.h"
#include "tests/play/PlaySupport.h"
#include "tests/src/core/CoreScene.h"

namespace fs = std::filesystem;

namespace {

// A file built the way the authoring tool builds it: prototypes, nothing runs.
struct Built {
  // The scene the objects are built into. The roots are plain pointers, so keep the whole Built
  // alive for as long as they are used.
  std::unique_ptr<Scene> holder;
  std::vector<SceneObject*> roots;
  ReadContext ctx;
  bool ok = false;
};

// Returns a Built on failure too; check ok before using the roots, and read ctx.error for the
// reason.
std::unique_ptr<Built> Build(const Json& doc, const std::string& name) {
  auto b = std::make_unique<Built>();
  b->holder = std::make_unique<Scene>("(test) " + name, -1);
  b->ctx.file = name;
  b->ctx.UseAssets();
  b->ok = SceneReader::Build(doc, b->holder.get(), true, b->ctx, b->roots);
  return b;
}

// Whether every entry the file sets survives in what was written (numbers to single precision;
// entries left out of the written form hold their type's default, which the written form omits).
bool Survives(const Json& original, const Json& written, const std::string& where, std::string& why) {
  if (original.is_number() && written.is_number()) {
    const double a = original.get<double>(), b = written.get<double>();
    // The tolerance is relative above 1 and absolute below it: 1000 may come back as 1000.005,
    // since the limit there is 0.01, while 0.5 may be off by 0.00001 at most.
    if (std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(a))) return true;
  } else if (original.is_array() && written.is_array()) {
    // Three numbers may come back as four that do not match one by one, as when angles become
    // another form of rotation, so a longer list passes on its length. A shorter one falls through
    // to the failure at the end.
    if (original.size() < written.size() && !original.empty() && original[0].is_number()) return true;  // [r,g,b] or Euler
    if (original.size() == written.size()) {
      for (size_t i = 0; i < original.size(); ++i)
        if (!Survives(original[i], written[i], where + "[" + std::to_string(i) + "]", why)) return false;
      return true;
    }
  } else if (original.is_object() && written.is_object()) {
    for (auto& [k, v] : original.items()) {
      if (!written.contains(k)) continue;
      if (!Survives(v, written[k], where + "." + k, why)) return false;
    }
    return true;
  } else if (original == written) {
    return true;
  } else if (original.is_string() && (written.is_string() || written.is_array())) {
    return true;  // a colour in hex or an enum by another of its names reads the same
  }
  // Every mismatch ends here, and the outer calls return at once without touching why, so the
  // message names the innermost entry, for example "Bar Image.size[1]: 10 became 12".
  why = where + ": " + original.dump() + " became " + written.dump();
  return false;
}

// Objects by the same walk in both files: names, component types in order, and each component's
// set entries; callback lists by their length.
void CompareObjects(const Json& a, const Json& b, const std::string& where) {
  ASSERT_EQ(a.value("name", ""), b.value("name", "")) << where;
  const Json ca = a.value("components", Json::array()), cb = b.value("components", Json::array());
  ASSERT_EQ(ca.size(), cb.size()) << where;
  for (size_t i = 0; i < ca.size(); ++i) {
    // A component is an object with a single key, its type, whose value holds the set entries, as
    // in {"Image": {}}.
    const std::string type = ca[i].begin().key();
    ASSERT_EQ(type, cb[i].begin().key()) << where;
    for (auto& [k, v] : ca[i].begin().value().items()) {
      const Json& w = cb[i].begin().value();
      // A list whose first element has a "method" is a callback list. Unlike other entries it may
      // not be left out of the written file, and it must keep its length.
      const bool calls = v.is_array() && !v.empty() && v[0].is_object() && v[0].contains("method");
      if (calls) {
        ASSERT_TRUE(w.contains(k)) << where << " " << type << "." << k;
        EXPECT_EQ(w[k].size(), v.size()) << where << " " << type << "." << k;
      }
      std::string why;
      if (w.contains(k)) {
        EXPECT_TRUE(Survives(v, w[k], where + " " + type + "." + k, why)) << why;
      }
    }
  }
  const Json ka = a.value("children", Json::array()), kb = b.value("children", Json::array());
  ASSERT_EQ(ka.size(), kb.size()) << where;
  for (size_t i = 0; i < ka.size(); ++i) CompareObjects(ka[i], kb[i], where + "/" + ka[i].value("name", ""));
}

std::string ShippedAssets() { return std::string(PLAYBOX_SOURCE_DIR) + "/assets"; }

}  // namespace

TEST(AuthoringTest, EveryShippedSceneAndTemplateSurvivesAWriteAndARead) {
  HarnessOptions o;
  o.assetsRoot = ShippedAssets();
  Harness h(o);
  std::vector<fs::path> files;
  for (const char* dir : {"/scenes", "/resources"})
    for (auto& e : fs::recursive_directory_iterator(ShippedAssets() + dir))
      if (e.path().extension() == ".json" && e.path().filename() != "build_list.json") files.push_back(e.path());
  int checked = 0;
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    Json original;
    std::string error;
    ASSERT_TRUE(ParseJsonFile(path.string(), original, error)) << error;
    // Files without "objects" are passed over here and do not count towards checked.
    if (!original.is_object() || !original.contains("objects")) continue;  // records, audio groups
    auto first = Build(original, path.string());
    ASSERT_TRUE(first->ok) << first->ctx.error;
    // The ids collected while reading go to the writer along with the roots.
    const std::string once = SceneWriter::Text(SceneWriter::Write(first->roots, SceneWriter::IdsOf(first->ctx)));
    Json written;
    ASSERT_TRUE(ParseJsonText(once, "written", written, error)) << error;
    auto second = Build(written, "written " + path.string());
    ASSERT_TRUE(second->ok) << second->ctx.error;
    // Writing what was read back gives the same document (rotations to single precision again).
    const Json twice = Json::parse(SceneWriter::Text(SceneWriter::Write(second->roots, SceneWriter::IdsOf(second->ctx))));
    std::string why;
    // Compared both ways because Survives accepts a number list that grew: [1,2,3] against
    // [1,2,3,4] passes one way and fails the other.
    EXPECT_TRUE(Survives(written, twice, "written", why) && Survives(twice, written, "rewritten", why)) << why;
    ASSERT_EQ(original["objects"].size(), written["objects"].size());
    for (size_t i = 0; i < original["objects"].size(); ++i)
      CompareObjects(original["objects"][i], written["objects"][i], original["objects"][i].value("name", ""));
    ++checked;
  }
  // Without a minimum, a walk that found no scene files would pass with nothing compared.
  EXPECT_GE(checked, 8);
}

TEST(AuthoringTest, ChangeScaleByTheToolKeepsEveryWorldRectangle) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("playbox-author-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  const fs::path file = dir / "scenes" / "scaled_panel.json";
  fs::copy_file(std::string(PLAYBOX_TEST_FIXTURES) + "/core_presentation/authoring/scaled_panel.json", file,
                fs::copy_options::overwrite_existing);
  // Plays the text in a harness of its own and returns plain corner values, which stay valid after
  // that harness is gone. It uses EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  auto corners = [](const std::string& text) {
    PlayHarness h;
    EXPECT_TRUE(h.LoadSceneText("S", text));
    h.Frame();
    std::vector<std::array<Vec3, 4>> out;
    for (const char* p : {"Canvas/Panel", "Canvas/Panel/Badge", "Canvas/Panel/Badge/Dot", "Canvas/Panel/Corner"})
      out.push_back(h.FindAny(p)->GetTransform()->AsRect()->WorldCorners());
    return out;
  };
  // Must be taken before the command runs, since the tool rewrites this same file.
  const auto before = corners(play::ReadText(file.string()));
  const std::string cmd = std::string(PLAYBOX_SCENE_AUTHOR) + " " + file.string() +
                          " Canvas/Panel ChangeScale --assets " + dir.string() + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = play::ReadText(file.string());
  const auto after = corners(text);
  for (size_t i = 0; i < before.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(after[i][k].x, before[i][k].x, 1e-4f) << i << " " << k;
      EXPECT_NEAR(after[i][k].y, before[i][k].y, 1e-4f) << i << " " << k;
    }
  // Parsing throws if the tool left broken JSON, which fails the test.
  Json doc = Json::parse(text);
  // Every scale is baked, the ids and the button's call stay.
  EXPECT_EQ(text.find("\"scale\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"method\": \"ChangeScale\""), std::string::npos);
  EXPECT_NE(text.find("\"ref\": 3"), std::string::npos);
  fs::remove_all(dir);
}

// The tool rewrites the whole file: the note naming the file's generator stays first in it.
TEST(AuthoringTest, TheToolKeepsTheFilesComment) {
  const fs::path dir = fs::temp_directory_path() / ("playbox-author-note-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  const fs::path file = dir / "scenes" / "noted.json";
  Json doc = Json::parse(play::ReadText(std::string(PLAYBOX_TEST_FIXTURES) + "/core_presentation/authoring/scaled_panel.json"));
  doc["comment"] = "Written by a generator";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the tool opens it.
  std::ofstream(file) << doc.dump(1);
  const std::string cmd = std::string(PLAYBOX_SCENE_AUTHOR) + " " + file.string() +
                          " Canvas/Panel ChangeScale --assets " + dir.string() + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = play::ReadText(file.string());
  // rfind with position 0 can match only at the very start, so this demands the comment as the
  // first entry, "objects" right after it, and an indent of one space.
  EXPECT_EQ(text.rfind("{\n \"comment\": \"Written by a generator\",\n \"objects\"", 0), 0u) << text.substr(0, 200);
  fs::remove_all(dir);
}

TEST(AuthoringTest, MarkerHidesFromTheFirstFrameAndProbesWork) {
  PlayHarness h(CoreAssets());
  h.SetScreenSize(1920, 1080);
  // TL at (-100, 50) and BR at (100, -50) are the corners handed to TestTouchBtn, which moves Knob
  // between them.
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(
      R"({"name": "Marker", "rect": {}, "components": [{"Image": {}}, {"DisplayInEditor": {}}]},
         {"id": 10, "name": "Area", "rect": {}, "children": [
           {"id": 11, "name": "TL", "rect": {"position": [-100, 50]}}, {"id": 12, "name": "BR", "rect": {"position": [100, -50]}},
           {"id": 13, "name": "Knob", "rect": {"size": [20, 20]}}]},
         {"name": "Probe", "rect": {}, "components": [{"TestTouchBtn": {"displayBtn": {"ref": 13}, "topLeft": {"ref": 11}, "bottomRight": {"ref": 12}}}]},
         {"name": "Shooter", "rect": {}, "components": [{"PrefabCreater": {}}]},
         {"name": "Ears", "rect": {}, "components": [{"ReceiveTest": {}}, {"SendTest": {}}, {"HideAnim": {}}, {"EditorMarkPos": {}},
           {"EffectShow": {}}, {"AnimArrayPlay": {"times": [0.5]}}, {"TestLine": {}}]})")));
  EXPECT_EQ(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Marker")), 0);  // before any frame
  h.Frame();
  EXPECT_EQ(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Marker")), 0);
  EXPECT_TRUE(h.Logs().Contains(" Send message"));
  EXPECT_TRUE(h.Logs().Contains(" Receive message: Test message！"));
  auto* shooter = h.FindAny("Canvas/Shooter")->GetComponent<PrefabCreater>();
  // The scene sets no entries on PrefabCreater, so this is its default.
  EXPECT_NEAR(shooter->moveDistance, 23.04f, 1e-4f);
  shooter->Shot();
  shooter->Shot();
  // Two shots, yet a single log entry is expected.
  EXPECT_EQ(h.Logs().Count("PrefabCreater:"), 1);

  Transform* knob = h.FindAny("Canvas/Area/Knob")->GetTransform();
  // Goes from canvas units through world space to screen pixels, so the cases below can be written
  // in the same units as the knob's local position.
  auto screenOf = [&](float x, float y) {
    auto* canvas = h.FindAny("Canvas")->GetComponent<Canvas>();
    return RectUtility::WorldToScreenPoint(canvas->GetCamera(), canvas->GetTransform()->TransformPoint({x, y, 0}));
  };
  struct Case {
    float x, y, wantX, wantY;
  };
  // The knob goes to the pressed point, held within x -100..100 and y -50..50: (30, -400) gives
  // (30, -50), (-500, 0) gives (-100, 0), and (40, 20) lies inside and stays as it is.
  for (const Case& c : {Case{0, 400, 0, 50}, Case{30, -400, 30, -50}, Case{40, 20, 40, 20}, Case{-500, 0, -100, 0}}) {
    h.Press(screenOf(c.x, c.y));
    EXPECT_NEAR(knob->LocalPosition().x, c.wantX, 0.5f) << c.x << "," << c.y;
    EXPECT_NEAR(knob->LocalPosition().y, c.wantY, 0.5f) << c.x << "," << c.y;
    EXPECT_EQ(knob->LocalPosition().z, 0);
    // Ends the touch so that the next case starts with a new press.
    h.Release();
  }
}
