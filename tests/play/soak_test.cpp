#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// Random presses, drags (off the screen too), releases and back-key presses over every scene of the
// build list, from a seed that is printed so any run can be replayed:
//   PLAYBOX_SOAK_SEED=1234 PLAYBOX_SOAK_FRAMES=6000 test_play --gtest_filter='Soak*'
// Each scene is played twice: on a fresh store, then, after a restart over the store the first
// pass left, from an edition's start screen into the scene under one of the plug-in's and the
// studio servers' bad days. Every day under every edition for every scene would not fit in CI's
// time, so each run picks one day and one edition per scene by the seed and prints them
// (PLAYBOX_SOAK_DAYS=all plays a later day under every bad day).
// A run fails on a crash, a sanitizer report (the sanitizer build aborts), an error line outside
// the short list of allowed lines below, or a finding of the watch (SoakWatch.h).
namespace {

using namespace play;

uint64_t SoakSeed() {
  if (const char* s = std::getenv("PLAYBOX_SOAK_SEED")) return std::strtoull(s, nullptr, 10);
  return 20261218;
}

int SoakFrames() {
  if (const char* s = std::getenv("PLAYBOX_SOAK_FRAMES")) return std::max(1, std::atoi(s));
  return 1500;
}

bool EveryDay() {
  const char* s = std::getenv("PLAYBOX_SOAK_DAYS");
  return s && std::string(s) == "all";
}

// Error lines a child may provoke on purpose, by exact text, each with the reason it is no fault.
// Every other error line fails the run: a button to a scene the build lacks among them.
struct AllowedLine {
  const char* text;
  const char* reason;
};
// None today: every scene of the build list plays its random input without an error line.
constexpr std::array<AllowedLine, 0> kAllowed{};

// No day of the soak has a working studio server (none answers on this machine, or the day's server
// fails): the start canvas reports each unreadable reply, whenever Start loads, as one error line.
constexpr const char* kUnreadableReply = "获取数据Error ";

bool Allowed(const std::string& line) {
  if (line.rfind(kUnreadableReply, 0) == 0) return true;
  return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const AllowedLine& a) { return line == a.text; });
}

// The bad days of the second pass: how the stand-in plug-in answers and how the studio's
// servers answer.
enum class ServerDay { None, Failing, Hanging, Garbage };
struct Day {
  const char* name;
  void (*plugin)(DesktopPluginSettings&);
  ServerDay server;
};
constexpr Day kDays[] = {
    {"a silent plug-in", [](DesktopPluginSettings& s) { s.silent = true; }, ServerDay::None},
    {"late ads and rewards", [](DesktopPluginSettings& s) { s.adSeconds = 40; }, ServerDay::None},
    {"refused rewards", [](DesktopPluginSettings& s) { s.rewardGranted = false; }, ServerDay::None},
    {"no ad ready",
     [](DesktopPluginSettings& s) { s.bannerReady = s.interstitialReady = s.rewardedReady = s.nativeReady = false; },
     ServerDay::None},
    {"servers answering 500", [](DesktopPluginSettings&) {}, ServerDay::Failing},
    {"servers that hang", [](DesktopPluginSettings&) {}, ServerDay::Hanging},
    {"servers answering garbage", [](DesktopPluginSettings&) {}, ServerDay::Garbage},
};

// The editions of the second pass: each starts its own shell, ads and requests.
constexpr const char* kEditions[] = {"Google", "Tencent", "Honor", "HonorHaiWai", "Oppo", "Vivo"};

// Every request the game makes of the studio's servers, answered the day's way.
void ScriptServer(fakestudio::FakeStudioServer& server, ServerDay day) {
  server.ClearScripts();
  const std::vector<std::string> gets = {"/port/api/appList?type=1", "/port/api/appList?type=2", "/port/api/appList?type=5",
                                         "/port/api/appList?type=1&source_id=3", "/port/api/appList?type=2&source_id=3",
                                         "/port/api/appList?type=5&source_id=3", "/port/api/appList?type=1&source_id=4",
                                         "/port/api/appList?type=2&source_id=4", "/port/api/appList?type=5&source_id=4",
                                         "/port/api/protocal?p_type=1"};
  const std::vector<std::string> posts = {"/v1/api/appList",  "/v1/api/advert",       "/v1/api/protocolTavelock",
                                          "/v1/api/protocolBrisonel", "/v1/api/Advert", "/v1/api/AdvertSuccess",
                                          "/v1/api/Click",    "/v1/api/MoreClick",    "/v1/api/CommentClick",
                                          "/v1/api/Protocol", "/v1/api/checkCode"};
  // Garbage of several kinds, dealt out over the requests.
  const std::string base = server.BaseUrl();
  const std::vector<fakestudio::Reply> garbage = {
      fakestudio::Reply::Json(R"({"status":"success","data":[{"name":7,"image":{"x":1},"link":null},"zzz",3]})"),
      fakestudio::Reply::Json(R"({"status":"succ)"),
      fakestudio::Reply::Bytes(std::string("\x89PNG\r\n\x1a\n\xff\xfe\x00garbage", 18), "application/json"),
      fakestudio::Reply::Json(fakestudio::AppListBody("\"success\"", {{"Bad", base + "/img/page.html", "javascript:x", "1"},
                                                                      {"Huge", base + "/img/huge.png", "intent://x", "0"}})),
      fakestudio::Reply::Json(fakestudio::AdvertBody("200", {base + "/img/huge.png", base + "/img/page.html", "x", "2", "9"})),
      fakestudio::Reply::Json(fakestudio::DeepBody("\"success\"", 4000)),
  };
  size_t dealt = 0;
  auto reply = [&]() {
    switch (day) {
      case ServerDay::Failing: return fakestudio::Reply::Status(500);
      case ServerDay::Hanging: return fakestudio::Reply::Hang();
      default: return garbage[dealt++ % garbage.size()];
    }
  };
  for (const std::string& g : gets) server.Script("GET", g, reply());
  for (const std::string& p : posts) server.Script("POST", p, reply());
}

// No server answers: a loopback port that refuses at once, so no request waits on a name lookup.
void NoServer() {
  NetSettings::Get().appListServer = "http://127.0.0.1:9";
  NetSettings::Get().adApiServer = "http://127.0.0.1:9";
}

// The shipped build list, read when the tests are made.
std::vector<std::string> BuildListScenes() {
  nlohmann::json j = nlohmann::json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/build_list.json"),
                                           nullptr, false);
  std::vector<std::string> out;
  if (j.is_object() && j["scenes"].is_array())
    for (auto& s : j["scenes"])
      if (s.is_string()) out.push_back(s.get<std::string>());
  return out;
}

class SoakTest : public ::testing::TestWithParam<std::string> {};

// Test names are ASCII: other bytes of a scene name (the pet rooms are Chinese) go as hex.
std::string TestNameOf(const std::string& scene) {
  std::string out;
  for (unsigned char c : scene) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", c);
      out += hex;
    }
  }
  return out;
}

// Random presses, drags, releases, back keys and pauses on the scene loaded, then the error lines
// outside the allowed ones since the log entry logsFrom (the scene's load: a missing picture is
// reported as it loads).
std::vector<std::string> Soak(PlayHarness& h, uint64_t seed, int frames, size_t logsFrom) {
  std::mt19937_64 rng(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const Vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  auto anywhere = [&] { return Vec2(static_cast<float>(uniform(0, size.x)), static_cast<float>(uniform(0, size.y))); };
  // Past an edge, as a finger slides off the glass or a mouse leaves the window.
  auto offTheScreen = [&] {
    Vec2 p = anywhere();
    const float beyond = static_cast<float>(uniform(1, 200));
    switch (static_cast<int>(uniform(0, 4))) {
      case 0: p.x = -beyond; break;
      case 1: p.x = size.x + beyond; break;
      case 2: p.y = -beyond; break;
      default: p.y = size.y + beyond; break;
    }
    return p;
  };
  bool down = false;
  Vec2 at;
  int done = 0;
  while (done < frames) {
    const double roll = uniform(0, 1);
    if (!down && roll < 0.35) {
      at = anywhere();
      h.Press(at);
      down = true;
      done += 1;
    } else if (down && roll < 0.7) {
      // A drag: a few moves towards a point nearby, anywhere, or off the screen.
      const double where = uniform(0, 1);
      Vec2 to = where < 0.4   ? anywhere()
                : where < 0.55 ? offTheScreen()
                               : Vec2(std::clamp(at.x + static_cast<float>(uniform(-300, 300)), 0.0f, size.x - 1),
                                      std::clamp(at.y + static_cast<float>(uniform(-200, 200)), 0.0f, size.y - 1));
      const int steps = 1 + static_cast<int>(uniform(0, 12));
      h.DragTo(to, steps);
      at = to;
      done += steps;
    } else if (down && roll < 0.85) {
      h.Release(at);
      down = false;
      done += 1;
    } else if (roll < 0.88) {
      h.KeyPress(KeyCode::Escape);
      done += 2;
    } else {
      const int idle = 1 + static_cast<int>(uniform(0, 90));
      h.Frames(idle);
      done += idle;
    }
  }
  if (down) h.Release(at);
  h.Seconds(1.5);

  std::vector<std::string> unexpected;
  const auto& entries = h.Logs().Entries();
  for (size_t i = logsFrom; i < entries.size(); ++i)
    if (entries[i].level == LogLevel::Error && !Allowed(entries[i].text)) unexpected.push_back(entries[i].text);
  return unexpected;
}

// A day of the soak: the scene reached by arrive, then the random input; the error lines counted from
// before the arrival, so that those of the scene's load count too.
std::vector<std::string> ArriveAndSoak(PlayHarness& h, const std::function<bool()>& arrive, uint64_t seed, int frames,
                                       bool& arrived) {
  const size_t logsFrom = h.Logs().Entries().size();
  arrived = arrive();
  if (!arrived) return {};
  return Soak(h, seed, frames, logsFrom);
}

// Each scene its own stream (FNV-1a of its name), so one scene's run replays alone.
uint64_t StreamOf(const std::string& scene, uint64_t salt = 0) {
  uint64_t seed = (SoakSeed() + salt) ^ 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  return seed;
}

// From the edition's start screen (its consent passed where it shows) into the scene through the
// loader, as the child comes back on a later day.
bool ComeBackTo(PlayHarness& h, const std::string& edition, const std::string& scene) {
  DesktopPlugin::Get().settings.storeParameters =
      edition == std::string("HonorHaiWai") || edition == std::string("Google") ? "C7|com.playbox.game" : "com.playbox.game";
  if (!h.LoadSceneText("Start", StartSceneOf(edition))) return false;
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(1);
  if (scene == "Start") return true;
  MySceneLoader::LoadScene(scene);
  return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == scene && !Loading(); }, 60);
}

}  // namespace

TEST_P(SoakTest, RandomInputNeverBreaksTheScene) {
  const std::string scene = GetParam();
  const int frames = SoakFrames();
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  HarnessOptions options;
  options.seed = StreamOf(scene);
  PlayHarness h(options);
  NoServer();
  SoakWatch watch;
  watch.Install(h, [&] {
    if (Http::PendingCount() > 0) testsupport::SettleReplies(server);
  });
  ASSERT_TRUE(Scenes::LoadBuildList());

  // The first day, on a fresh store with the stand-in's own answers and no server.
  std::printf("soak: scene %s, PLAYBOX_SOAK_SEED=%llu, %d frames (stream %llu)\n", scene.c_str(),
              static_cast<unsigned long long>(SoakSeed()), frames, static_cast<unsigned long long>(StreamOf(scene)));
  bool arrived = false;
  std::vector<std::string> unexpected =
      ArriveAndSoak(h, [&] { return h.LoadScene(scene); }, StreamOf(scene), frames, arrived);
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(unexpected.empty()) << "seed " << SoakSeed() << ", scene " << scene << ", first day: " << unexpected.size()
                                  << " error lines, first: " << unexpected.front();
  std::printf("soak: scene %s ended in %s\n", scene.c_str(), Scenes::ActiveSceneName().c_str());

  // Later days over the store the first left, each under a bad day of the plug-in or the servers:
  // one picked by the seed, or every one.
  std::vector<const Day*> days;
  if (EveryDay()) {
    for (const Day& d : kDays) days.push_back(&d);
  } else {
    days.push_back(&kDays[StreamOf(scene, 1) % std::size(kDays)]);
  }
  int n = 1;
  for (const Day* day : days) {
    ++n;
    const char* edition = kEditions[StreamOf(scene, 100 + n) % std::size(kEditions)];
    std::printf("soak: scene %s, day %d: the %s edition under %s\n", scene.c_str(), n, edition, day->name);
    watch.SetContext("day " + std::to_string(n) + ", the " + edition + " edition under " + day->name);
    h.Restart();
    watch.Reset();
    day->plugin(DesktopPlugin::Get().settings);
    if (day->server == ServerDay::None) {
      NoServer();
    } else {
      ScriptServer(server, day->server);
      NetSettings::Get().appListServer = server.BaseUrl();
      NetSettings::Get().adApiServer = server.BaseUrl();
      // Short limits: a hanging request holds the frame it is settled before until its limit.
      NetSettings::Get().connectTimeoutSeconds = 0.25;
      NetSettings::Get().requestTimeoutSeconds = 0.25;
    }
    ASSERT_TRUE(Scenes::LoadBuildList());
    unexpected = ArriveAndSoak(h, [&] { return ComeBackTo(h, edition, scene); }, StreamOf(scene, n), frames, arrived);
    ASSERT_TRUE(arrived) << "day " << n << ": " << scene << " not reached from Start";
    EXPECT_TRUE(unexpected.empty()) << "seed " << SoakSeed() << ", scene " << scene << ", day " << n << " under "
                                    << day->name << ": " << unexpected.size() << " error lines, first: " << unexpected.front();
    std::printf("soak: scene %s ended in %s\n", scene.c_str(), Scenes::ActiveSceneName().c_str());
  }
  const std::vector<std::string> findings = watch.Findings();
  std::string all;
  for (const std::string& f : findings) all += "\n  " + f;
  EXPECT_TRUE(findings.empty()) << "seed " << SoakSeed() << ", scene " << scene << ":" << all;
  std::printf("soak: scene %s: %d scene changes, %d releases checked, %zu requests to the studio's servers, "
              "heaviest frame %.3f s\n",
              scene.c_str(), watch.SceneChanges(), watch.ReleasesChecked(), server.Requests().size(), watch.HeaviestFrame());
  h.BeforeEachFrame({});
  server.Stop();
}

INSTANTIATE_TEST_SUITE_P(BuildList, SoakTest, ::testing::ValuesIn(BuildListScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return TestNameOf(p.param); });

// A button that leads to a scene the build lacks fails the soak: the loader's line is no allowed line.
TEST(SoakCatches, AButtonToAnAbsentSceneFailsTheRun) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  bool arrived = false;
  const std::vector<std::string> unexpected = ArriveAndSoak(
      h, [&] { return h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/scene_targets/scenes/Start.json", "Start"); },
      SoakSeed(), 300, arrived);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front(), "MySceneLoader: no scene \"Level9\" in the build list; nothing is loaded");
}

// A picture the scene names and the build lacks fails the soak, though it is reported as the scene loads.
TEST(SoakCatches, AMissingPictureFailsTheRun) {
  HarnessOptions options;
  options.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/layout/assets";
  PlayHarness h(options);
  bool arrived = false;
  const std::vector<std::string> unexpected =
      ArriveAndSoak(h, [&] { return h.LoadScene("Faults"); }, SoakSeed(), 60, arrived);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front().rfind("Assets: no image for sprite", 0), 0u) << unexpected.front();
}

namespace {

// A fault put in by hand, and the start of what the watch must say about it.
struct WatchCase {
  const char* name;
  std::function<void(PlayHarness&)> fault;
  const char* finding;
};

// From the start screen into Level1 through the loader.
void ChangeToLevel1(PlayHarness& h) {
  MySceneLoader::LoadScene("Level1");
  FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Level1" && !Loading(); }, 30);
  h.Seconds(1.5);
}

const WatchCase kWatchCases[] = {
    {"ToolLostOffTheScreen",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Colouring"));
       h.Seconds(0.5);
       ASSERT_TRUE(h.Press("Canvas/Sponge"));
       h.DragTo(Vec2(600, 300), 6);
       h.Release();
       // The sponge left where it lay, off the right edge.
       Transform* sponge = h.Find("Canvas/Sponge")->GetTransform();
       sponge->SetPosition(sponge->Position() + Vec3{20, 0, 0});
       h.Seconds(1.5);
     },
     "scene Colouring: Canvas/Sponge let go at"},
    {"DialogShownAfterALoad",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Start"));
       h.Seconds(1);
       SceneObject* dialog = SceneObject::Create("Dialog", h.Find("ADCanvas")->GetTransform(), true);
       dialog->AddComponent<Image>();
       ChangeToLevel1(h);
     },
     "scene Level1: after the change from Start: ADCanvas/Dialog is shown"},
    {"UnlistedObjectKeptAcrossALoad",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Start"));
       h.Seconds(1);
       Scenes::MoveToPersistent(SceneObject::Create("Popup"));
       ChangeToLevel1(h);
     },
     "scene Level1: after the change from Start: \"Popup\" is kept across scenes and is not in the kept list"},
    {"TimeLeftFrozenAfterALoad",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Start"));
       h.Seconds(1);
       Clock::SetTimeScale(0.001f);
       ChangeToLevel1(h);
     },
     "scene Level1: after the change from Start: the time scale is left at 0.001"},
    {"AFrameFloodingTheLog",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Level1"));
       h.Frame();
       for (size_t i = 0; i <= SoakWatch::kMaxLogLinesPerFrame; ++i) Log::Info("flood");
       h.Frames(2);
     },
     "scene Level1: a frame wrote "},
};

void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class SoakWatchCatches : public ::testing::TestWithParam<WatchCase> {};

}  // namespace

// Each check of the watch fails the soak on its fault.
TEST_P(SoakWatchCatches, TheFault) {
  PlayHarness h;
  SoakWatch watch;
  watch.Install(h);
  ASSERT_TRUE(Scenes::LoadBuildList());
  GetParam().fault(h);
  std::string all;
  for (const std::string& f : watch.Findings()) all += "\n  " + f;
  ASSERT_FALSE(watch.Findings().empty());
  EXPECT_EQ(watch.Findings().front().rfind(GetParam().finding, 0), 0u) << all;
  h.BeforeEachFrame({});
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakWatchCatches, ::testing::ValuesIn(kWatchCases),
                         [](const ::testing::TestParamInfo<WatchCase>& p) { return std::string(p.param.name); });

// A reminder's wiggle swings the corners of a tool lying at the edge out for a moment: that tool is
// not lost, and the watch waits until it stands straight.
TEST(SoakWatchCatches, NothingInAWiggleAtTheEdge) {
  PlayHarness h;
  SoakWatch watch;
  watch.Install(h);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("Colouring"));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Press("Canvas/Sponge"));
  h.DragTo(Vec2(600, static_cast<float>(Screen::Height()) - 2), 6);
  h.Release();
  h.Frame();
  MyUGUI::PunchRotation(h.Find("Canvas/Sponge")->GetTransform());
  h.Seconds(3);
  std::string all;
  for (const std::string& f : watch.Findings()) all += "\n  " + f;
  EXPECT_TRUE(watch.Findings().empty()) << all;
  h.BeforeEachFrame({});
}
