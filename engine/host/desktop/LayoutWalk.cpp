// The walk of a scene: its arrival, the rests and the stretches of random play between them, the
// moments each check is made, and playbox --check-layout, which prints what they found and saves the
// frames.
#include "engine/host/desktop/LayoutCheck.h"

#include <cstdio>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/LayoutLook.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {

using namespace layout_detail;

uint64_t LayoutSeedOf(const std::string& scene) {
  // FNV-1a of the name.
  uint64_t seed = 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  return seed;
}

namespace {

// How long before a check the walk looks where things stand, to tell what moves.
constexpr double kMotionSeconds = 0.25;

// Between the actions of a stretch: the words that came since the last rest (a praise word, a hint)
// are checked while they show (half faded in or more): a look where things stand, a moment more and
// the check, as at a rest. The contrast of each is measured once, as it shows once faded in.
class TransientWords {
 public:
  explicit TransientWords(const std::set<std::string>& atRest) : atRest_(atRest) {}

  std::vector<LayoutFinding> Look(PlayHarness& h) {
    bool any = false;
    ForEachObject(
        [&](SceneObject* o) {
          if (auto* t = o->GetComponent<Text>(); t && Draws(t) && Chosen(o)) any = true;
          return !any;
        },
        false);
    if (!any) return {};
    const Boxes before = LookWhereThingsStand();
    h.Seconds(kMotionSeconds);
    Boxes now;
    return CheckWords([&](const ShownText& t) { return t.groupAlpha >= 0.5f && Chosen(t.object); },
                      [&](const ShownText& t) { return measured_.insert(t.path).second; }, &before, now);
  }

 private:
  bool Chosen(const SceneObject* o) const {
    return CanvasGroup::GroupAlpha(o) >= 0.5f && !atRest_.count(ObjectPath(o));
  }
  const std::set<std::string>& atRest_;
  std::set<std::string> measured_;
};

// Taps and drags at what can be pressed now, taps anywhere, the back key and pauses; after each
// action, a look at the texts shown.
void RandomStretch(PlayHarness& h, std::mt19937_64& rng, int actions, const std::function<void()>& look) {
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const Rect screen = ScreenRect();
  auto anywhere = [&] {
    return Vec2(static_cast<float>(uniform(0, screen.width - 1)), static_cast<float>(uniform(0, screen.height - 1)));
  };
  for (int i = 0; i < actions; ++i) {
    std::vector<Vec2> presses;
    ForEachObject(
        [&](SceneObject* o) {
          Rect area;
          if (TakesPresses(o) && CanvasGroup::AllowsRaycasts(o) && Shows(o) && HitArea(o, area) &&
              screen.Contains(area.Center()))
            presses.push_back(area.Center());
          return true;
        },
        false);
    auto pressable = [&] {
      if (presses.empty()) return anywhere();
      return presses[std::min(presses.size() - 1, static_cast<size_t>(uniform(0, static_cast<double>(presses.size()))))];
    };
    const double roll = uniform(0, 1);
    if (roll < 0.45) {
      h.Tap(pressable());
    } else if (roll < 0.75) {
      h.Press(pressable());
      h.DragTo(anywhere(), 1 + static_cast<int>(uniform(0, 10)));
      h.Release();
    } else if (roll < 0.9) {
      h.Tap(anywhere());
    } else if (roll < 0.93) {
      h.KeyPress(KeyCode::Escape);
    } else {
      h.Frames(1 + static_cast<int>(uniform(0, 60)));
    }
    h.Frames(1 + static_cast<int>(uniform(0, 20)));
    if (Runtime::Current().QuitRequested() || Scenes::LoadPending()) return;
    look();
  }
}

// The findings not seen before, with the moment in their detail.
std::vector<LayoutFinding> Fresh(const std::vector<LayoutFinding>& found, const std::string& moment,
                                 std::set<std::pair<std::string, std::string>>& seen) {
  std::vector<LayoutFinding> fresh;
  for (const LayoutFinding& f : found)
    if (seen.insert({f.kind, f.path}).second) fresh.push_back({f.kind, f.path, f.detail + " (" + moment + ")"});
  return fresh;
}

}  // namespace

bool WalkLayout(PlayHarness& h, const std::string& scene, const SceneArrival& arrive, const LayoutWalk& walk,
                std::vector<LayoutFinding>& out, std::string& error) {
  out.clear();
  if (!arrive(h, scene)) return error = "scene \"" + scene + "\" does not arrive", false;
  std::set<std::pair<std::string, std::string>> seen;
  std::set<std::string> atRest;  // the texts shown at the last rest
  // A text's contrast is measured again at a rest once it shows otherwise (moved, another colour).
  std::map<std::string, std::pair<Rect, Color>> measured;
  // A rest, a look at where things stand, a moment more and the check (what moved meanwhile passes by).
  auto rest = [&] {
    h.Seconds(std::max(0.0, walk.settleSeconds - kMotionSeconds));
    Boxes before = walk.check ? LookWhereThingsStand() : Boxes{};
    h.Seconds(kMotionSeconds);
    return before;
  };
  auto check = [&](const std::string& moment, const Boxes& before) {
    if (!walk.check) return;
    atRest.clear();
    std::vector<LayoutFinding> fresh = Fresh(CheckAll(&atRest, &before, moment == "on arrival",
                                                       [&](const ShownText& t) {
                                                         auto [it, added] = measured.try_emplace(t.path, t.box, t.color);
                                                         if (added) return true;
                                                         if (it->second.first == t.box && it->second.second == t.color)
                                                           return false;
                                                         it->second = {t.box, t.color};
                                                         return true;
                                                       }),
                                              moment, seen);
    if (walk.onMoment) walk.onMoment(moment, fresh);
    out.insert(out.end(), fresh.begin(), fresh.end());
  };
  check("on arrival", rest());
  std::mt19937_64 rng(walk.seed);
  for (int i = 1; i <= walk.stretches; ++i) {
    TransientWords words(atRest);
    const std::string moment = "while shown in play " + std::to_string(i);
    RandomStretch(h, rng, walk.actionsPerStretch, [&] {
      if (!walk.check || Scenes::ActiveSceneName() != scene) return;
      std::vector<LayoutFinding> fresh = Fresh(words.Look(h), moment, seen);
      if (walk.onMoment && !fresh.empty()) walk.onMoment(moment, fresh);
      out.insert(out.end(), fresh.begin(), fresh.end());
    });
    const Boxes before = rest();
    if (Runtime::Current().QuitRequested() || Scenes::LoadPending() || Scenes::ActiveSceneName() != scene) break;
    check("after play " + std::to_string(i), before);
  }
  return true;
}

int RunLayoutCheck(const DesktopOptions& o, const SceneArrival& arrive, const LayoutAllowance& allowed) {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  std::string scene = o.scene;
  if (scene.empty()) {
    // The build list is read by an engine: one for that alone, before the walk's own.
    PlayHarness reader;
    Scenes::LoadBuildList();
    if (Scenes::BuildList().empty()) {
      std::fprintf(stderr, "playbox: the build list is empty\n");
      return 2;
    }
    scene = Scenes::BuildList().front();
  }
  LayoutWalk walk;
  walk.seed = o.seedGiven ? o.seed : LayoutSeedOf(scene);
  HarnessOptions ho;
  ho.seed = walk.seed;
  ho.screenWidth = o.width;
  ho.screenHeight = o.height;
  ho.landscapeOnly = o.landscapeOnly;
  ho.dataDir = o.dataDir;
  PlayHarness h(ho);
  const std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
  std::printf("layout: %s at %s%s%s, seed %llu%s\n", scene.c_str(), size.c_str(),
              o.language.empty() ? "" : (" in " + o.language).c_str(),
              Screen::Width() != o.width || Screen::Height() != o.height
                  ? (" (the game letterboxed at " + std::to_string(Screen::Width()) + "x" +
                     std::to_string(Screen::Height()) + ")")
                        .c_str()
                  : "",
              static_cast<unsigned long long>(walk.seed),
              o.dataDir.empty() ? ", from a fresh store" : (", over " + o.dataDir).c_str());
  // "shot.png" gives "shot-arrival.png", "shot-play2.png".
  std::string base = o.screenshot, extension;
  if (size_t dot = base.find_last_of('.'); dot != std::string::npos && base.find('/', dot) == std::string::npos) {
    extension = base.substr(dot);
    base.resize(dot);
  }
  std::map<std::string, int> saved;
  if (!o.screenshot.empty())
    walk.onMoment = [&](const std::string& moment, const std::vector<LayoutFinding>& fresh) {
      if (fresh.empty()) return;
      const std::string n = moment.substr(moment.find_last_of(' ') + 1);
      const std::string tag = moment == "on arrival"               ? "arrival"
                              : moment.rfind("while shown", 0) == 0 ? "shown" + n
                                                                    : "play" + n;
      // A second look in the same stretch that found something gets a number of its own.
      const int k = ++saved[tag];
      const std::string file = base + "-" + tag + (k > 1 ? "-" + std::to_string(k) : "") + extension;
      if (h.SaveFrame(file)) std::printf("layout: saved %s\n", file.c_str());
    };
  std::vector<LayoutFinding> found;
  std::string error;
  if (!WalkLayout(h, scene, arrive, walk, found, error)) {
    std::fprintf(stderr, "playbox: %s\n", error.c_str());
    return 2;
  }
  size_t excused = 0;
  for (const LayoutFinding& f : found) {
    const std::string why = allowed ? allowed(scene, size, f) : std::string();
    if (why.empty()) {
      std::printf("%s\n", FormatFinding(f).c_str());
    } else {
      ++excused;
      std::printf("allowed %s (%s)\n", FormatFinding(f).c_str(), why.c_str());
    }
  }
  std::printf("layout: %zu findings, %zu of them allowed\n", found.size(), excused);
  return excused == found.size() ? 0 : 1;
}

}  // namespace engine
