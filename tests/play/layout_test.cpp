#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/object/Find.h"
#include "engine/scene/SceneCheck.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "tests/play/PlaySupport.h"

// What a child finds broken on the screen, over every scene of the build list at the three screens the
// adaptation serves: things to press that a tap at their centre does not reach, that lie off the
// screen or under the banner, texts past their box or the screen or over another text, placeholder
// pictures (engine/host/desktop/LayoutCheck.h). Each scene arrives as a child meets it (the first
// scene, then the loader) and is checked on arrival and after stretches of seeded random play; the
// scenes whose words are in both languages are played in each (the others in the first scene's);
//   build/app/playbox --check-layout --scene NAME --size WxH
// prints the same findings for one scene, with frames of the moments that found them.
namespace {

using namespace play;

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{1334, 750}, {2340, 1080}, {1024, 768}};

// The scenes played in both languages; a scene joins once its file has left the pending table of
// tests/play/words_test.cpp.
const char* const kBothLanguages[] = {"Start",  "Loading",  "Map",      "Level1",   "Level2", "Bath",    "Picnic",
                                     "Baking", "Workshop", "FruitCut", "HulaHoop", "Wiring", "Repairs", "KaiChang",
                                     "DiTu",   "LV1",      "LV2",      "LV3",      "LV4",    "LV5",     "LV6",
                                     "LV7",    "LV8",      "DressUp",  "Colouring", "Wardrobe", "DressUpGrid",
                                     "PetHouse", "卧室",     "厨房",     "换装",     "浴室",   "照相",    "练歌",
                                     "练歌2",  "花园"};

// Scenes that open otherwise once the child has been there: each is checked a second time, as a later
// visit finds it, with these keys stored before the first scene starts.
struct LaterVisit {
  const char* scene;
  const char* name;  // of the case
  std::vector<std::pair<const char*, int>> stored;
  const char* why;
};
const LaterVisit kLaterVisits[] = {
    {"PetHouse", "PetChosen", {{"PetIndexKey", 2}}, "the pet chosen, the house opens on its map of rooms"},
};

// Findings that are no fault, each with its reason. A path ending in "*" stands for every path it
// begins; "*" as scene or size stands for any.
struct AllowedFinding {
  const char* scene;
  const char* size;
  const char* path;
  const char* kind;
  const char* reason;
};
const std::vector<AllowedFinding> kAllowed = {
    {"Start", "*", "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll", "covered",
     "without a reply from the server the privacy text stays empty, its waiting picture over it"},
    {"厨房", "*", "Canvas/Stars/Star*", "off-screen", "the stars of a serving wait above the screen until they drop in"},
    {"LV3", "*", "Canvas/factoryArea/*", "covered",
     "a tap on the palette sets every piece at the middle of the ground, where they lie on one another and under the "
     "piece in hand"},
    {"LV8", "*", "Canvas/ChaHui/Class1View/Class_*", "covered",
     "the settings menu, when the child opens it, fans out along the top over the table's categories until it is "
     "closed again"},
    {"LV8", "*", "Canvas/ChaHui/Class1View/Class_*", "piled",
     "the settings menu, when the child opens it, fans out along the top over the table's categories until it is "
     "closed again"},
    {"花园", "*", "Canvas/Games/PaoPaoGame/Bubbles/Bubble/Letters/*", "text-over-text",
     "the letter bubbles set out from random places at random speeds and float over one another"},
    {"花园", "*", "Canvas/Games/PaoPaoGame/Bubbles/Bubble/Letters/*", "text-past-screen",
     "the letter bubbles float in from beyond the right edge and out past the left one"},
};

// Real findings not mended yet, grouped by scene. Each mend removes its lines: the test fails on a
// finding that is in neither table, and on a line here that no longer occurs. A line of a scene played
// in both languages names the language it occurs in ("*": in each).
struct PendingFinding {
  const char* scene;
  const char* size;
  const char* path;
  const char* kind;
  const char* language = "*";
};
const std::vector<PendingFinding> kPending = {};

bool Matches(const char* pattern, const std::string& value) {
  const std::string p = pattern;
  if (p == "*") return true;
  if (!p.empty() && p.back() == '*') return value.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
  return p == value;
}

std::string SizeName(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

bool IsAllowed(const std::string& scene, const std::string& size, const LayoutFinding& f) {
  return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const AllowedFinding& a) {
    return Matches(a.scene, scene) && Matches(a.size, size) && Matches(a.path, f.path) && f.kind == a.kind;
  });
}

// The language of a case: none for a scene played in the first scene's language only.
using Language = std::optional<MyAppLanguageType>;

std::string LanguageName(const Language& l) {
  return !l ? "" : *l == MyAppLanguageType::Chinese ? "Chinese" : "English";
}

bool IsPending(const PendingFinding& p, const std::string& scene, const std::string& size, const Language& language,
               const LayoutFinding& f) {
  return p.scene == scene && p.size == size && p.path == f.path && p.kind == f.kind &&
         Matches(p.language, LanguageName(language));
}

// As a child meets a scene: the first scene of the build list, then the game's loader to it. In
// another language than the first scene starts in, the parent first switches it there (stored,
// told and the scene restarted, as the language panel does).
SceneArrival ArriveByLoader(Language language, const LaterVisit* visit) {
  return [language, visit](PlayHarness& h, const std::string& scene) {
    if (!Scenes::LoadBuildList() || Scenes::BuildList().empty()) return false;
    if (visit)
      for (const auto& [key, value] : visit->stored) KeyValueStore::SetInt(key, value);
    const std::string first = Scenes::BuildList().front();
    if (!h.LoadScene(first)) return false;
    h.Seconds(0.5);
    if (language && MyAppLanguage::Instance()->Get() != *language) {
      MyAppLanguage::Instance()->Set(*language);
      MyLanguageEvent::UpdateValue();
      MySceneLoader::ReStart();
      if (!FramesUntil(h, [&] { return !Loading() && Scenes::ActiveSceneName() == first; }, 30)) return false;
      h.Seconds(0.5);
    }
    if (scene == first) return true;
    MySceneLoader::LoadScene(scene);
    return FramesUntil(h, [&] { return !Loading() && Scenes::ActiveSceneName() == scene; }, 30);
  };
}

struct Case {
  std::string scene;
  ScreenSize screen;
  Language language;
  const LaterVisit* visit = nullptr;
};

std::vector<Case> Cases() {
  nlohmann::json j = nlohmann::json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/build_list.json"),
                                           nullptr, false);
  std::vector<Case> out;
  for (ScreenSize s : kScreens)
    if (j.is_object() && j["scenes"].is_array())
      for (auto& name : j["scenes"]) {
        if (!name.is_string()) continue;
        const std::string scene = name.get<std::string>();
        std::vector<const LaterVisit*> visits = {nullptr};
        for (const LaterVisit& v : kLaterVisits)
          if (scene == v.scene) visits.push_back(&v);
        const bool both =
            std::find(std::begin(kBothLanguages), std::end(kBothLanguages), scene) != std::end(kBothLanguages);
        for (const LaterVisit* v : visits) {
          if (!both) {
            out.push_back({scene, s, std::nullopt, v});
            continue;
          }
          for (MyAppLanguageType l : {MyAppLanguageType::English, MyAppLanguageType::Chinese})
            out.push_back({scene, s, l, v});
        }
      }
  return out;
}

// Test names are ASCII: other bytes of a scene name (the pet rooms are Chinese) go as hex.
std::string CaseName(const Case& c) {
  std::string out;
  for (unsigned char ch : c.scene) {
    if (std::isalnum(ch)) {
      out += static_cast<char>(ch);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", ch);
      out += hex;
    }
  }
  out += "_" + SizeName(c.screen);
  if (c.visit) out += std::string("_") + c.visit->name;
  return c.language ? out + "_" + LanguageName(c.language) : out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << " at " << SizeName(c.screen);
  if (c.visit) *os << ", " << c.visit->why;
  if (c.language) *os << " in " << LanguageName(c.language);
}

class LayoutTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(LayoutTest, EveryButtonAnswersAndNoWordOrPictureIsBroken) {
  const Case& c = GetParam();
  const std::string size = SizeName(c.screen);
  LayoutWalk walk;
  walk.seed = LayoutSeedOf(c.scene);
  HarnessOptions options;
  options.seed = walk.seed;
  options.screenWidth = c.screen.width;
  options.screenHeight = c.screen.height;
  PlayHarness h(options);
  std::vector<LayoutFinding> found;
  std::string error;
  ASSERT_TRUE(WalkLayout(h, c.scene, ArriveByLoader(c.language, c.visit), walk, found, error)) << error;

  std::string unexpected, vanished;
  for (const LayoutFinding& f : found) {
    const bool pending = std::any_of(kPending.begin(), kPending.end(),
                                     [&](const PendingFinding& p) { return IsPending(p, c.scene, size, c.language, f); });
    if (!pending && !IsAllowed(c.scene, size, f))
      unexpected += "    {" + Quoted(c.scene) + ", " + Quoted(size) + ", " + Quoted(f.path) + ", " + Quoted(f.kind) +
                    (c.language ? ", " + Quoted(LanguageName(c.language)) : "") + "},  // " + f.detail + "\n";
  }
  for (const PendingFinding& p : kPending) {
    if (p.scene != c.scene || p.size != size || !Matches(p.language, LanguageName(c.language))) continue;
    if (std::none_of(found.begin(), found.end(),
                     [&](const LayoutFinding& f) { return IsPending(p, c.scene, size, c.language, f); }))
      vanished +=
          "    {" + Quoted(p.scene) + ", " + Quoted(p.size) + ", " + Quoted(p.path) + ", " + Quoted(p.kind) + "},\n";
  }
  EXPECT_TRUE(unexpected.empty()) << "findings in neither table (mend them, or allow them with a reason):\n"
                                  << unexpected;
  EXPECT_TRUE(vanished.empty()) << "pending findings that no longer occur (remove them from kPending):\n" << vanished;
}

INSTANTIATE_TEST_SUITE_P(BuildList, LayoutTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return CaseName(p.param); });

namespace {

std::string Shown(const std::vector<LayoutFinding>& found) {
  std::string out;
  for (const LayoutFinding& f : found) out += FormatFinding(f) + "\n";
  return out;
}

// The kinds found, by the object's name.
std::vector<std::string> KindsByName(const std::vector<LayoutFinding>& found) {
  std::vector<std::string> out;
  for (const LayoutFinding& f : found) out.push_back(f.path.substr(f.path.find_last_of('/') + 1) + " " + f.kind);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// Each check on a small scene that holds one of each fault, and what must not count: a button whose
// own label takes the tap, a list item scrolled out of its view, what lies under a dialog's dim or a
// catcher of taps over the whole screen.
TEST(LayoutCatches, EachFaultOfASmallScene) {
  HarnessOptions options;
  options.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/layout/assets";
  PlayHarness h(options);
  ASSERT_TRUE(h.LoadScene("Faults"));
  h.Frames(2);
  const std::vector<std::string> plain = {"Edge text-past-screen",    "Long text-past-box", "Missing placeholder",
                                          "OffScreen off-screen",     "Piled piled",        "TextB text-over-text",
                                          "Under covered"};
  struct Phase {
    const char* name;
    const char* active;  // an object made active for this phase
    bool banner;
    std::vector<std::string> expected;
  };
  std::vector<std::string> withBanner = plain;
  withBanner.push_back("Low under-banner");
  std::sort(withBanner.begin(), withBanner.end());
  const Phase phases[] = {
      {"plain", nullptr, false, plain},
      {"banner", nullptr, true, withBanner},
      // The dim covers the screen: only what lies on it counts, and a missing picture anywhere.
      {"dim", "Canvas/Dim", true, {"Missing placeholder"}},
      // A catcher of taps holds every tap on purpose; what it cannot hold stays a fault.
      {"catcher", "Canvas/Catcher", true,
       {"Edge text-past-screen", "Long text-past-box", "Low under-banner", "Missing placeholder",
        "OffScreen off-screen", "TextB text-over-text"}},
  };
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.name);
    for (const char* path : {"Canvas/Dim", "Canvas/Catcher"})
      FindObjectIncludingInactive(path)->SetActive(p.active && std::string(p.active) == path);
    DesktopPlugin::Get().OnCall("test", p.banner ? "ShowBanner" : "HideBanner", std::nullopt);
    h.Frames(2);
    const std::vector<LayoutFinding> found = CheckLayout();
    EXPECT_EQ(KindsByName(found), p.expected) << Shown(found);
  }
}

// Every picture a scene or a template names ships: each file is read as the game reads it, and a
// sprite without an image is an error line.
TEST(LayoutPictures, EveryPictureTheScenesAndTemplatesNameShips) {
  auto missing = [](const std::string& root) {
    PlayHarness h;
    int files = 0;
    CheckAssets(root, &files);
    std::vector<std::string> lines;
    for (const std::string& e : h.Logs().Errors())
      if (e.rfind("Assets: no image for sprite", 0) == 0) lines.push_back(e);
    return lines;
  };
  const std::vector<std::string> shipped = missing(std::string(PLAYBOX_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(shipped.empty()) << shipped.size() << " pictures missing, first: " << shipped.front();
  const std::vector<std::string> fixture = missing(std::string(PLAYBOX_TEST_FIXTURES) + "/layout/assets");
  EXPECT_EQ(fixture, std::vector<std::string>{
                         "Assets: no image for sprite \"Art/missing_picture\"; a placeholder stands in"});
}
