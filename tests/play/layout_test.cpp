#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/LayoutGame.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneCheck.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/MyAppLanguage.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SceneManifest.h"

// What a child finds broken on the screen, over every scene of the build list at the screens the game
// meets (a phone, a long notched phone, a tablet, a phone held upright, where the landscape game is
// letterboxed, and a long tablet): things to press or to drop on that a tap does not reach, that lie
// under another or past the screen's edge or under the banner; texts past their box or the screen,
// under another text or a picture, or too faint against what is behind them; faces under what is not
// the character's own or under the guide, pictures meant to be seen whole covered or cut by the edge,
// lit tabs without their list, pictures drawn twice, mostly behind another, progress fills without
// their track, scenes that leave half the screen bare, and placeholder pictures
// (engine/host/desktop/LayoutCheck.h). Each scene arrives as a child meets it (the
// first scene, then the loader) and is checked on arrival, after stretches of seeded random play and,
// for the words that come and go, while they show; the scenes whose words are in both languages are
// played in each (the others in the first scene's). Each is also checked as a later visit finds it:
// after the same walk, the game started again over the same data folder. The sanitizer build walks
// first visits only (its cost; the plain build walks both);
//   build/app/playbox --check-layout --scene NAME --size WxH [--language zh|en] [--data-dir DIR]
// prints the same findings for one scene, with frames of the moments that found them.
namespace {

using namespace play;
using layout_game::Matches;

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{1334, 750}, {2340, 1080}, {1024, 768}, {750, 1334}, {2960, 1440}};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLaterVisits = false;
#else
constexpr bool kLaterVisits = true;
#endif

// The scenes played in both languages are those of tools/scenegen/scenes.json whose words are not
// pending (play::BothLanguageScenes).

// Scenes that open otherwise once the child has chosen something there: each is checked once more
// with these keys stored before the first scene starts.
struct StoredVisit {
  const char* scene;
  const char* name;  // of the case
  std::vector<std::pair<std::string, int>> stored;
  const char* why;
};
const StoredVisit kStoredVisits[] = {
    {"PetHouse", "PetChosen", {{"PetIndexKey", 2}}, "the pet chosen, the house opens on its map of rooms"},
};

// Real findings not mended yet, by scene. Each mend removes its lines: the test fails on a finding that
// is in neither this table nor the allowed one (app/LayoutGame.h), and on a line here that no longer
// occurs in a case it names. sizes: the shapes it occurs at ("*": every one); language: "English",
// "Chinese" or "*" (a scene played in one language only takes "*"); visit: "first", "later", a stored
// visit's name, or "*".
struct PendingFinding {
  const char* scene;
  const char* sizes;
  const char* path;
  const char* kind;
  const char* language;
  const char* visit;
  const char* reason;
};
const std::vector<PendingFinding> kPending = {
};

std::string SizeName(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The language of a case: none for a scene played in the first scene's language only.
using Language = std::optional<MyAppLanguageType>;

std::string LanguageName(const Language& l) {
  return !l ? "" : *l == MyAppLanguageType::Chinese ? "Chinese" : "English";
}

struct Case {
  std::string scene;
  ScreenSize screen;
  Language language;
  bool later = false;                   // after a walk, the game started again
  const StoredVisit* stored = nullptr;  // with keys stored before the first scene

  std::string Visit() const { return stored ? stored->name : later ? "later" : "first"; }
};

bool HasSize(const char* sizes, const std::string& size) {
  if (std::string(sizes) == "*") return true;
  std::istringstream in(sizes);
  for (std::string s; in >> s;)
    if (s == size) return true;
  return false;
}

// Whether the pending line names this case (all but the finding).
bool Names(const PendingFinding& p, const Case& c) {
  return p.scene == c.scene && HasSize(p.sizes, SizeName(c.screen)) && Matches(p.language, LanguageName(c.language)) &&
         Matches(p.visit, c.Visit());
}

std::vector<Case> Cases() {
  nlohmann::json j = nlohmann::json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/build_list.json"),
                                           nullptr, false);
  const std::vector<std::string> bothLanguages = BothLanguageScenes();
  std::vector<Case> out;
  for (ScreenSize s : kScreens)
    if (j.is_object() && j["scenes"].is_array())
      for (auto& name : j["scenes"]) {
        if (!name.is_string()) continue;
        const std::string scene = name.get<std::string>();
        std::vector<Case> visits = {{scene, s, std::nullopt, false, nullptr}};
        if (kLaterVisits) {
          visits.push_back({scene, s, std::nullopt, true, nullptr});
          for (const StoredVisit& v : kStoredVisits)
            if (scene == v.scene) visits.push_back({scene, s, std::nullopt, false, &v});
        }
        const bool both = std::find(bothLanguages.begin(), bothLanguages.end(), scene) != bothLanguages.end();
        for (Case& c : visits) {
          if (!both) {
            out.push_back(c);
            continue;
          }
          for (MyAppLanguageType l : {MyAppLanguageType::English, MyAppLanguageType::Chinese}) {
            c.language = l;
            out.push_back(c);
          }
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
  if (c.later) out += "_Later";
  if (c.stored) out += std::string("_") + c.stored->name;
  return c.language ? out + "_" + LanguageName(c.language) : out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << " at " << SizeName(c.screen);
  if (c.later) *os << ", a later visit";
  if (c.stored) *os << ", " << c.stored->why;
  if (c.language) *os << " in " << LanguageName(c.language);
}

HarnessOptions OptionsFor(const Case& c, uint64_t seed) {
  HarnessOptions options;
  options.seed = seed;
  options.screenWidth = c.screen.width;
  options.screenHeight = c.screen.height;
  options.landscapeOnly = true;
  return options;
}

class LayoutTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(LayoutTest, EveryButtonAnswersAndNoWordOrPictureIsBroken) {
  const Case& c = GetParam();
  const std::string size = SizeName(c.screen);
  LayoutWalk walk;
  walk.seed = LayoutSeedOf(c.scene);
  PlayHarness h(OptionsFor(c, walk.seed));
  std::vector<LayoutFinding> found;
  std::string error;
  std::vector<std::pair<std::string, int>> stored;
  if (c.stored) stored = c.stored->stored;
  const SceneArrival arrive = layout_game::ArriveByLoader(c.language, stored);
  if (c.later) {
    LayoutWalk before = walk;
    before.check = false;
    ASSERT_TRUE(WalkLayout(h, c.scene, arrive, before, found, error)) << error;
    h.Restart();
  }
  ASSERT_TRUE(WalkLayout(h, c.scene, arrive, walk, found, error)) << error;

  auto pendingFor = [&](const LayoutFinding& f) {
    return std::any_of(kPending.begin(), kPending.end(),
                       [&](const PendingFinding& p) { return Names(p, c) && p.path == f.path && p.kind == f.kind; });
  };
  std::string unexpected, vanished;
  for (const LayoutFinding& f : found)
    if (!pendingFor(f) && layout_game::AllowedReason(c.scene, size, f).empty())
      unexpected += "    {" + Quoted(c.scene) + ", " + Quoted(size) + ", " + Quoted(f.path) + ", " + Quoted(f.kind) + ", " +
                    Quoted(c.language ? LanguageName(c.language) : "*") + ", " + Quoted(c.Visit()) + ", \"to mend: ...\"},  // " +
                    f.detail + "\n";
  for (const PendingFinding& p : kPending) {
    if (!Names(p, c)) continue;
    if (std::none_of(found.begin(), found.end(),
                     [&](const LayoutFinding& f) { return p.path == f.path && p.kind == f.kind; }))
      vanished += "    {" + Quoted(p.scene) + ", " + Quoted(p.sizes) + ", " + Quoted(p.path) + ", " + Quoted(p.kind) + ", " +
                  Quoted(p.language) + ", " + Quoted(p.visit) + "},\n";
  }
  EXPECT_TRUE(unexpected.empty()) << "findings in neither table (mend them, or allow them with a reason):\n"
                                  << unexpected;
  EXPECT_TRUE(vanished.empty()) << "pending findings that no longer occur here (narrow or remove their lines):\n"
                                << vanished;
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

HarnessOptions FixtureOptions() {
  HarnessOptions options;
  options.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/layout/assets";
  return options;
}

}  // namespace

// Each check on a small scene that holds one of each fault, and what must not count: a button whose
// own label takes the tap, a list item scrolled out of its view, one scrolled half out of it beside a
// button (the half that is gone lies under nothing), what lies under a dialog's dim or a catcher of
// taps over the whole screen.
TEST(LayoutCatches, EachFaultOfASmallScene) {
  PlayHarness h(FixtureOptions());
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

// What eyes find on a small scene, beside what must not count: a picture over a text's letters (not a
// faint one, not one over the empty end of its box, not the label's own button), a label too faint
// against what is behind it (not white on dark blue), a button over a face (not the character's own
// hat or scarf), a picture drawn twice in one place (not the same picture in another colour or
// beside it), a button, a place to drop on and a window cut by the screen's edge (not a button two
// pixels past it), two buttons that overlap by a tenth (not two that touch), a progress fill with no
// track (not the fill of a bar), a tab lit with its list away (not one with its list shown), a
// balloon two-thirds behind a mirror (not an eye under its lid), a paw on a button's corner (not the
// button's own sun), a portrait under a shelf (not under its own glass), the guide's hand over a
// face's eyes and mouth where its step acts on the face (not arrows on both sides of a face they point at,
// though together they span it), and
// an arrow on a face's edge whose step acts elsewhere.
TEST(LayoutCatches, WhatEyesFindOnASmallScene) {
  PlayHarness h(FixtureOptions());
  ASSERT_TRUE(h.LoadScene("Sights"));
  h.Frames(2);
  const std::vector<LayoutFinding> found = CheckLayout();
  EXPECT_EQ(KindsByName(found),
            (std::vector<std::string>{"Balloon behind-another", "Bear face-covered", "Cat guide-over-face",
                                      "Cloud behind-another", "Covered text-covered", "Drop cut-by-edge", "Edgy cut-by-edge",
                                      "Head guide-over-face", "Left overlaps", "Lit tab-without-list",
                                      "Pale low-contrast", "Portrait whole-covered", "StarAgain drawn-twice",
                                      "Stub fill-without-track", "View cut-by-edge"}))
      << Shown(found);
}

// In a walk, a cloud drifting over a title passes by (a look at one moment alone takes it for a cover),
// and a pale praise word that shows for a moment after a tap, and is gone at every rest, is found
// while it shows, against the pale wall: not against the dark shadow drifting past behind it.
TEST(LayoutCatches, WhatPassesByAndWhatShowsAWhile) {
  PlayHarness h(FixtureOptions());
  ASSERT_TRUE(h.LoadScene("Words"));
  h.Frames(30);
  EXPECT_EQ(KindsByName(CheckLayout()), std::vector<std::string>{"Title text-covered"});
  LayoutWalk walk;
  walk.seed = 7;
  walk.stretches = 2;
  std::vector<LayoutFinding> found;
  std::string error;
  ASSERT_TRUE(WalkLayout(
      h, "Words", [](PlayHarness& p, const std::string& scene) { return p.LoadScene(scene); }, walk, found, error))
      << error;
  EXPECT_EQ(KindsByName(found), std::vector<std::string>{"Word low-contrast"}) << Shown(found);
  for (const LayoutFinding& f : found) EXPECT_NE(f.detail.find("while shown"), std::string::npos) << f.detail;
}

// A scene whose window, title and sponge all lie in the left half leaves the right half bare; once
// the cards come in on the right it fills the screen.
TEST(LayoutCatches, AScenePushedIntoAPartOfTheScreen) {
  PlayHarness h(FixtureOptions());
  ASSERT_TRUE(h.LoadScene("Corner"));
  h.Frames(2);
  EXPECT_EQ(KindsByName(CheckLayout()), std::vector<std::string>{"Canvas drawn-in-part"});
  ASSERT_NE(h.FindAny("Canvas/Cards"), nullptr);
  h.FindAny("Canvas/Cards")->SetActive(true);
  h.Frames(2);
  EXPECT_EQ(KindsByName(CheckLayout()), std::vector<std::string>{});
}

// In a walk, a thing to press drifting over a face covers it on its way (the child's finger follows
// it there); a bird drifting over it the same way passes by.
TEST(LayoutCatches, AThingToPressOnItsWayOverAFace) {
  PlayHarness h(FixtureOptions());
  LayoutWalk walk;
  walk.stretches = 0;
  std::vector<LayoutFinding> found;
  std::string error;
  ASSERT_TRUE(WalkLayout(
      h, "Passing", [](PlayHarness& p, const std::string& scene) { return p.LoadScene(scene); }, walk, found, error))
      << error;
  ASSERT_EQ(KindsByName(found), std::vector<std::string>{"Face face-covered"}) << Shown(found);
  EXPECT_NE(found.front().detail.find("Canvas/Note"), std::string::npos) << found.front().detail;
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

namespace {

// The object's rectangle on the screen, in pixels.
Rect ScreenRectOf(PlayHarness& h, const std::string& path) {
  UIRect* r = h.Find(path) ? h.Find(path)->GetRect() : nullptr;
  if (!r) return {};
  Vec2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
  Canvas* canvas = Canvas::Of(r->GetObject());
  Camera* cam = canvas && canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay ? canvas->GetCamera() : nullptr;
  for (const Vec3& w : r->WorldCorners()) {
    const Vec2 p = RectUtility::WorldToScreenPoint(cam, w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::MinMax(mn, mx);
}

bool Inside(const Rect& r, float width, float height) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= width + 0.5f && r.y + r.height <= height + 0.5f;
}

}  // namespace

// A phone held upright: the landscape game shows whole in a 4:3 band across the window's middle,
// black above and below, and the consent page's two buttons are seen whole (a crop to the middle of
// the landscape layout cut them at the sides).
TEST(Letterbox, AnUprightPhoneShowsTheWholeConsentPageBetweenBlackBars) {
  HarnessOptions options;
  options.screenWidth = 750;
  options.screenHeight = 1334;
  options.landscapeOnly = true;
  PlayHarness h(options);
  ASSERT_TRUE(layout_game::ArriveByLoader(MyAppLanguageType::English)(h, "Start"));
  h.Seconds(1.5);
  EXPECT_EQ(Screen::Width(), 750);
  EXPECT_EQ(Screen::Height(), 562);
  for (const char* path : {"PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn",
                           "PrivacyCanvas/PrivacyPolicyView/Page/content/CancelBtn"}) {
    SCOPED_TRACE(path);
    std::string why;
    EXPECT_TRUE(IsSeen(h.Find(path), why)) << why;
    EXPECT_TRUE(Inside(ScreenRectOf(h, path), 750, 562));
  }
  Texture frame(0, 0);
  ASSERT_TRUE(Rendering::ReadWindow(frame));
  ASSERT_EQ(frame.Width(), 750);
  ASSERT_EQ(frame.Height(), 1334);
  // The bars (rows 0 to 385 from the bottom and from the top) are black but for the banner at the
  // window's foot (84 rows); the band is not.
  for (int y : {200, 385, 949, 1100, 1333})
    for (int x : {0, 375, 749}) EXPECT_EQ(frame.GetPixel32(x, y), (Color32{0, 0, 0, 255})) << x << ", " << y;
  EXPECT_FALSE(frame.GetPixel32(375, 667) == (Color32{0, 0, 0, 255}));
}

// A phone held upright shows its banner at the foot of its screen: the letterboxed band stands clear
// above it, so the map's lowest tree and the level's floor are not under it, and where the bar below
// the band is too short for the banner the band rises as far as the window lets it.
TEST(Letterbox, TheBandStandsClearOfTheBannerAtTheWindowsFoot) {
  struct Window {
    ScreenSize size;
    float bandFoot;  // the band's lowest row in the window
  };
  for (const Window w : {Window{{750, 1334}, 386}, Window{{1000, 900}, 150}}) {
    SCOPED_TRACE(SizeName(w.size));
    HarnessOptions options;
    options.screenWidth = w.size.width;
    options.screenHeight = w.size.height;
    options.landscapeOnly = true;
    PlayHarness h(options);
    ASSERT_TRUE(layout_game::ArriveByLoader(MyAppLanguageType::English)(h, "Map"));
    DesktopPlugin::Get().OnCall("test", "ShowBanner", std::nullopt);
    h.Seconds(1);
    const int banner = DesktopPlugin::Get().BannerPixels();
    EXPECT_FLOAT_EQ(Screen::AreaInWindow().y, w.bandFoot);
    Texture frame(0, 0);
    ASSERT_TRUE(Rendering::ReadWindow(frame));
    const Color32 strip = frame.GetPixel32(375, banner / 2), foot = frame.GetPixel32(375, static_cast<int>(w.bandFoot) + 2);
    EXPECT_NE(strip, (Color32{0, 0, 0, 255})) << "the banner shows";
    if (static_cast<float>(banner) <= w.bandFoot) {
      EXPECT_NE(foot, strip) << "the band's foot is the scene's, not the banner's";
      for (const LayoutFinding& f : CheckLayout()) EXPECT_NE(f.kind, LayoutKind::kUnderBanner) << FormatFinding(f);
    }
  }
}

// A window resized mid-scene lays Start out as a start at the new size does: its sky covers the wider
// screen again (not the old width, with the camera's blue showing at the sides).
TEST(Resize, StartsSkyCoversTheScreenAfterAResizeAsAtAStartAtThatSize) {
  auto skyAfter = [](ScreenSize start, std::optional<ScreenSize> resize) {
    HarnessOptions options;
    options.screenWidth = start.width;
    options.screenHeight = start.height;
    options.landscapeOnly = true;
    PlayHarness h(options);
    EXPECT_TRUE(layout_game::ArriveByLoader(MyAppLanguageType::English)(h, "Start"));
    h.Seconds(1);
    if (resize) {
      h.SetScreenSize(resize->width, resize->height);
      h.Frames(2);
    }
    return ScreenRectOf(h, "Canvas/Sky");
  };
  for (ScreenSize to : {ScreenSize{2340, 1080}, ScreenSize{2960, 1440}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(SizeName(to));
    const Rect started = skyAfter(to, std::nullopt), resized = skyAfter({1334, 750}, to);
    EXPECT_NEAR(resized.width, started.width, 1);
    EXPECT_NEAR(resized.height, started.height, 1);
    EXPECT_NEAR(resized.x, started.x, 1);
    EXPECT_LE(resized.x, 0.5f);
    EXPECT_GE(resized.x + resized.width, static_cast<float>(to.width) - 0.5f);
  }
}
