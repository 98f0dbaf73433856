#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/object/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/ShellPeers.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/RestingPalm.h"
#include "tests/play/SoakWatch.h"
#include "tests/support/FullDisk.h"
#include "tests/support/InterlacedPng.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// Random presses, drags (off the screen too), releases, back-key presses, a second finger now and
// then, pauses and long frames over every scene of the build list, from a seed that is printed so any
// run can be replayed:
//   PLAYBOX_SOAK_SEED=1234 PLAYBOX_SOAK_FRAMES=6000 test_play --gtest_filter='*Soak*'
// Each scene plays on a screen of one of three sizes in one of the two languages. The first day starts
// on a fresh store: the scene, an empty scene, the scene again, an empty scene, and what the second
// visit leaves must not outgrow what the first left. Then, after a restart over the store the first
// day left, from an edition's start screen into the scene under a bad day: of the plug-in, of the
// studio's servers, of the data folder (read-only, a full disk that frees up halfway, another game
// holding its lock for a stretch, or the store damaged while the game was away), a working server
// with big and hostile pictures or with pictures that stop coming, the other language chosen in the
// start screen's panel, or the window resized halfway. Every day under every edition for every scene would
// not fit in CI's time, so each run deals the bad days out over the build list and picks an edition
// per day by the seed, and prints them (PLAYBOX_SOAK_DAYS=all plays every bad day for each scene).
// LV3 also plays a day on a building of a thousand pieces at one spot, a piece carried over it first.
// A run fails on a crash, a sanitizer report (the sanitizer build aborts), an error or warning line
// outside the short lists of allowed lines below, or a finding of the watch (SoakWatch.h).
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

// Each scene its own stream (FNV-1a of its name), so one scene's run replays alone.
uint64_t StreamOf(const std::string& scene, uint64_t salt = 0) {
  uint64_t seed = (SoakSeed() + salt) ^ 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  return seed;
}

// A log line a day may write, by its exact text or a fixed prefix, and the reason it is no fault.
// Every other error or warning line fails the run: a button to a scene the build lacks among them.
struct AllowedLine {
  LogLevel level;
  std::string text;
  bool prefix;
  const char* reason;
  int most = -1;  // times a day may write it; -1: any
  int least = 0;  // times a day must write it: the trouble the day makes is reported
  bool Matches(const LogEntry& e) const {
    return e.level == level && (prefix ? e.text.rfind(text, 0) == 0 : e.text == text);
  }
};

// Lines any day may write.
const std::vector<AllowedLine>& EveryDayLines() {
  static const std::vector<AllowedLine> lines = {
      {LogLevel::Error, "获取数据Error ", true,
       "most days have no studio server that answers (none listens, or the day's fails): the start canvas "
       "reports each unreadable reply, whenever Start loads"},
      {LogLevel::Warning, "ImageChange: no origin picture on 画布", false,
       "LV1's signing canvas paints the brush's colour on a blank picture by design; the set-up it shares "
       "with the reveal pictures warns of the missing origin all the same, once a canvas"},
  };
  return lines;
}

// Each error or warning line since the entry from that no rule allows, and each rule whose count the
// lines break.
std::vector<std::string> LineFindings(const LogCapture& logs, size_t from, const std::vector<AllowedLine>& day = {}) {
  std::vector<std::string> out;
  std::vector<int> counts(day.size(), 0);
  const auto& entries = logs.Entries();
  for (size_t i = from; i < entries.size(); ++i) {
    const LogEntry& e = entries[i];
    if (e.level == LogLevel::Info) continue;
    if (std::any_of(EveryDayLines().begin(), EveryDayLines().end(), [&](const AllowedLine& a) { return a.Matches(e); }))
      continue;
    bool allowed = false;
    for (size_t r = 0; r < day.size() && !allowed; ++r)
      if (day[r].Matches(e)) {
        ++counts[r];
        allowed = true;
      }
    if (!allowed) out.push_back(std::string(e.level == LogLevel::Error ? "error" : "warning") + " line: " + e.text);
  }
  for (size_t r = 0; r < day.size(); ++r) {
    const std::string lines = std::to_string(counts[r]) + " lines \"" + day[r].text + "...\"";
    if (day[r].most >= 0 && counts[r] > day[r].most) out.push_back(lines + ", at most " + std::to_string(day[r].most));
    if (counts[r] < day[r].least) out.push_back(lines + ", at least " + std::to_string(day[r].least));
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (size_t i = 0; i < lines.size() && i < 12; ++i) all += "\n  " + lines[i];
  if (lines.size() > 12) all += "\n  and " + std::to_string(lines.size() - 12) + " more";
  return all;
}

// The bad days after the first: how the stand-in plug-in answers, how the studio's servers answer, and
// what became of the data folder.
enum class ServerDay { None, Failing, Hanging, Garbage, Working, BigPictures, StoppedPictures };
// Full and Locked last for the first half of the day's play: the disk then frees up, the other game
// lets go of the lock.
enum class FolderDay { AsLeft, ReadOnly, Damaged, Full, Locked };
// What a parent does on the day: switch the language in the start screen's panel as the game
// starts, or resize the window halfway through the play.
enum class Parent { None, Language, Resize };
// How the child holds the screen: a palm resting at the left edge from the start screen to the day's
// end, or, whenever two fingers are down, both dragged at once, as two toys carried together.
enum class Hands { Usual, Palm, TwoAtOnce };
struct Day {
  const char* name;
  void (*plugin)(DesktopPluginSettings&);
  ServerDay server;
  FolderDay folder = FolderDay::AsLeft;
  Parent parent = Parent::None;
  Hands hands = Hands::Usual;
};
void AsItIs(DesktopPluginSettings&) {}
constexpr Day kDays[] = {
    {"a silent plug-in", [](DesktopPluginSettings& s) { s.silent = true; }, ServerDay::None},
    {"late ads and rewards", [](DesktopPluginSettings& s) { s.adSeconds = 40; }, ServerDay::None},
    {"refused rewards", [](DesktopPluginSettings& s) { s.rewardGranted = false; }, ServerDay::None},
    {"no ad ready",
     [](DesktopPluginSettings& s) { s.bannerReady = s.interstitialReady = s.rewardedReady = s.nativeReady = false; },
     ServerDay::None},
    {"servers answering 500", AsItIs, ServerDay::Failing},
    {"servers that hang", AsItIs, ServerDay::Hanging},
    {"servers answering garbage", AsItIs, ServerDay::Garbage},
    {"a read-only data folder", AsItIs, ServerDay::Working, FolderDay::ReadOnly},
    {"a store damaged while the game was away", AsItIs, ServerDay::None, FolderDay::Damaged},
    {"a working server with big and hostile pictures", AsItIs, ServerDay::BigPictures},
    {"a full disk that frees up halfway", AsItIs, ServerDay::Working, FolderDay::Full},
    {"another game holding the data folder's lock for a stretch", AsItIs, ServerDay::None, FolderDay::Locked},
    {"a server whose pictures announce 8 MB, send 64 bytes and stop", AsItIs, ServerDay::StoppedPictures},
    {"the language switched in the start screen's panel", AsItIs, ServerDay::None, FolderDay::AsLeft, Parent::Language},
    {"the window resized halfway", AsItIs, ServerDay::None, FolderDay::AsLeft, Parent::Resize},
    {"a palm resting on the glass all day", AsItIs, ServerDay::None, FolderDay::AsLeft, Parent::None, Hands::Palm},
    {"two things dragged at once", AsItIs, ServerDay::None, FolderDay::AsLeft, Parent::None, Hands::TwoAtOnce},
};

const Day& DayOf(FolderDay folder) {
  return *std::find_if(std::begin(kDays), std::end(kDays), [&](const Day& d) { return d.folder == folder; });
}

// A day on the LV3 building the store holds: a thousand walls at one spot on the ground, the first a
// little to the left, so that every wall touches every other.
constexpr int kPilePieces = 1000;
constexpr Day kPileDay = {"a building of 1000 pieces at one spot", AsItIs, ServerDay::None};
constexpr const char* kPileScene = "LV3";
constexpr int kPileFrames = 300;
// Frames of the top piece carried to and fro over the pile on the arm, every piece under the finger.
constexpr int kPileDragFrames = 120;
// The mean processor time of the pile day's frames, in the watch's units, of a piece carried over the
// pile and of the play after it, each: about 0.3 and 0.1 now, and several units when every hit under
// the finger walked the canvas, the carried piece's pass walked every pair, or every piece probed
// every other. A single frame of either stays under the watch's bound, so the means tell them apart.
constexpr double kMaxPileMeanUnits = 1;
std::string Pile(int pieces) {
  auto wall = [](int x) {
    return R"({"key":"qiang","position":{"x":)" + std::to_string(x) +
           R"(,"y":-25,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  };
  std::string pile = wall(-40);
  for (int i = 1; i < pieces; ++i) pile += wall(0);
  return pile;
}

// The editions of the later days: each starts its own shell, ads and requests.
constexpr const char* kEditions[] = {"Google", "Tencent", "Honor", "HonorHaiWai", "Oppo", "Vivo"};

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kSizes[] = {{1334, 750}, {2340, 1080}, {1024, 768}};
// Another of the sizes than size, by the stream.
ScreenSize OtherSize(ScreenSize size, uint64_t stream) {
  const size_t n = std::size(kSizes);
  size_t at = 0;
  while (at < n && kSizes[at].width != size.width) ++at;
  return kSizes[(at + 1 + stream % (n - 1)) % n];
}
struct Language {
  MyAppLanguageType type;
  const char* name;
};
constexpr Language kLanguages[] = {{MyAppLanguageType::English, "English"}, {MyAppLanguageType::Chinese, "Chinese"}};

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

// What a scene's run does, from the seed: the screen, the language, and the later days with their
// editions. The bad days are dealt out over the build list from a place the seed picks, so that a run
// plays each on a few scenes.
struct LaterDay {
  const Day* day;
  const char* edition;
};
struct Plan {
  ScreenSize size;
  Language language;
  std::vector<LaterDay> days;
};
Plan PlanOf(const std::string& scene) {
  Plan plan;
  plan.size = kSizes[StreamOf(scene, 200) % std::size(kSizes)];
  plan.language = kLanguages[StreamOf(scene, 201) % std::size(kLanguages)];
  static const std::vector<std::string> scenes = BuildListScenes();
  const size_t index = static_cast<size_t>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin());
  std::vector<const Day*> days;
  if (EveryDay()) {
    for (const Day& d : kDays) days.push_back(&d);
  } else {
    const size_t dealtFrom = static_cast<size_t>(StreamOf("", 1) % std::size(kDays));
    days.push_back(&kDays[(dealtFrom + index) % std::size(kDays)]);
  }
  if (scene == kPileScene) days.push_back(&kPileDay);
  for (size_t i = 0; i < days.size(); ++i)
    plan.days.push_back({days[i], kEditions[StreamOf(scene, 102 + i) % std::size(kEditions)]});
  return plan;
}

// The requests the game makes of the studio's servers.
const std::vector<std::string> kListGets = {
    "/port/api/appList?type=1",
    "/port/api/appList?type=2",
    "/port/api/appList?type=5",
    "/port/api/appList?type=1&source_id=3",
    "/port/api/appList?type=2&source_id=3",
    "/port/api/appList?type=5&source_id=3",
    "/port/api/appList?type=1&source_id=4",
    "/port/api/appList?type=2&source_id=4",
    "/port/api/appList?type=5&source_id=4"};
const std::vector<std::string> kPosts = {"/v1/api/appList",  "/v1/api/advert",       "/v1/api/protocolTavelock",
                                         "/v1/api/protocolBrisonel", "/v1/api/Advert", "/v1/api/AdvertSuccess",
                                         "/v1/api/Click",    "/v1/api/MoreClick",    "/v1/api/CommentClick",
                                         "/v1/api/Protocol", "/v1/api/checkCode"};

// Every request answered the day's bad way.
void ScriptBadServer(fakestudio::FakeStudioServer& server, ServerDay day) {
  std::vector<std::string> gets = kListGets;
  gets.push_back("/port/api/protocal?p_type=1");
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
  for (const std::string& p : kPosts) server.Script("POST", p, reply());
}

// Pictures of the big-pictures day, made once a process: as big as a server may send them, and some
// no game may take.
struct BigPictures {
  std::string wide, interlaced, heavy, overLimit, cut;
};
const BigPictures& TheBigPictures() {
  static const BigPictures pictures = [] {
    // Stripes of four colours, 4096 pixels wide: compressed to well under the download limit.
    auto stripes = Texture::Create(4096, 2048);
    const Color32 colours[4] = {{250, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {240, 240, 240, 255}};
    for (int y = 0; y < stripes->Height(); ++y)
      for (int x = 0; x < stripes->Width(); ++x)
        stripes->MutablePixels()[static_cast<size_t>(y) * stripes->Width() + x] = colours[(x / 64) % 4];
    const std::vector<uint8_t> png = stripes->EncodeToPNG(), interlaced = testsupport::EncodeInterlacedPng(*stripes);
    BigPictures p;
    p.wide.assign(png.begin(), png.end());
    p.interlaced.assign(interlaced.begin(), interlaced.end());
    // Stored without compression: just under the download limit, and just over it.
    p.heavy = fakestudio::MakePng(1440, 1440);
    p.overLimit = fakestudio::MakePng(1500, 1500);
    p.cut = p.wide.substr(0, p.wide.size() / 2);
    return p;
  }();
  return pictures;
}

// Working lists of many apps, whose pictures are big or hostile: the widest and heaviest a download
// may be, interlaced, over the byte limit, a decompression bomb, cut short, a web page, and one that
// stalls halfway. The studio's interstitial gets the wide pictures.
void ScriptBigPictures(fakestudio::FakeStudioServer& server) {
  const BigPictures& p = TheBigPictures();
  const std::string base = server.BaseUrl();
  constexpr int kApps = 8;
  for (const std::string& g : kListGets)
    server.Script("GET", g, fakestudio::Reply::Json(fakestudio::AppListBody("\"success\"", kApps, base)));
  server.Script("POST", "/v1/api/appList", fakestudio::Reply::Json(fakestudio::AdAppListBody("200", kApps, base)));
  const std::vector<fakestudio::Reply> pictures = {
      fakestudio::Reply::Bytes(p.wide, "image/png"),
      fakestudio::Reply::Bytes(p.interlaced, "image/png"),
      fakestudio::Reply::Bytes(p.heavy, "image/png"),
      fakestudio::Reply::Bytes(p.overLimit, "image/png"),
      fakestudio::Reply::Bytes(fakestudio::MakePngHeaderOnly(20000, 20000), "image/png"),
      fakestudio::Reply::Bytes(p.cut, "image/png"),
      fakestudio::Reply::Text("<html><body>Not a picture</body></html>", "text/html"),
      fakestudio::Reply::Stall(fakestudio::Reply::Bytes(fakestudio::MakePng(64, 64), "image/png"), 100),
  };
  for (int i = 1; i <= kApps; ++i)
    server.Script("GET", "/img/app" + std::to_string(i) + ".png", pictures[static_cast<size_t>(i - 1)]);
  server.Script("GET", "/img/landscape.png", fakestudio::Reply::Bytes(p.wide, "image/png"));
  server.Script("GET", "/img/portrait.png", fakestudio::Reply::Bytes(p.interlaced, "image/png"));
}

// Working lists whose pictures, every other one and the landscape interstitial, announce 8 MB, send
// 64 bytes and stop; the others come whole.
void ScriptStoppedPictures(fakestudio::FakeStudioServer& server) {
  const std::string base = server.BaseUrl();
  constexpr int kApps = 8;
  for (const std::string& g : kListGets)
    server.Script("GET", g, fakestudio::Reply::Json(fakestudio::AppListBody("\"success\"", kApps, base)));
  server.Script("POST", "/v1/api/appList", fakestudio::Reply::Json(fakestudio::AdAppListBody("200", kApps, base)));
  static const std::string announced = fakestudio::HugeBody(8u << 20), picture = fakestudio::MakePng(64, 64);
  const fakestudio::Reply stops = fakestudio::Reply::Stall(fakestudio::Reply::Bytes(announced, "image/png"), 64);
  for (int i = 1; i <= kApps; ++i)
    server.Script("GET", "/img/app" + std::to_string(i) + ".png",
                  i % 2 ? stops : fakestudio::Reply::Bytes(picture, "image/png"));
  server.Script("GET", "/img/landscape.png", stops);
  server.Script("GET", "/img/portrait.png", fakestudio::Reply::Bytes(picture, "image/png"));
}

// No server answers: a loopback port that refuses at once, so no request waits on a name lookup.
void NoServer() {
  NetSettings::Get().appListServer = "http://127.0.0.1:9";
  NetSettings::Get().adApiServer = "http://127.0.0.1:9";
}

void UseServer(const fakestudio::FakeStudioServer& server, double timeoutSeconds) {
  NetSettings::Get().appListServer = server.BaseUrl();
  NetSettings::Get().adApiServer = server.BaseUrl();
  NetSettings::Get().connectTimeoutSeconds = timeoutSeconds;
  NetSettings::Get().requestTimeoutSeconds = timeoutSeconds;
}

std::string StorePath(const PlayHarness& h) { return h.DataDir() + "/store.json"; }

// Whether the engine has read its store yet: it reads it at the first look.
bool StoreRead() {
  auto* s = Runtime::Current().FindService<KeyValueStore::State>();
  return s && s->loaded;
}

// The store file damaged while the game was away, the way the stream picks: cut short, one byte
// damaged, or written over with bytes that are no store. What was done, for the day's line.
std::string DamageStore(const std::string& path, uint64_t stream) {
  std::string text = ReadText(path);
  if (text.size() < 8) return "";
  std::mt19937_64 rng(stream);
  std::string how;
  switch (rng() % 3) {
    case 0: {
      // Short of its closing brace at least, so that it does not read whole.
      const size_t at = 1 + static_cast<size_t>(rng() % (text.size() - 3));
      how = "cut short at byte " + std::to_string(at) + " of " + std::to_string(text.size());
      text.resize(at);
      break;
    }
    case 1: {
      const size_t at = static_cast<size_t>(rng() % text.size());
      how = "byte " + std::to_string(at) + " of " + std::to_string(text.size()) + " damaged";
      text[at] = '\xff';
      break;
    }
    default:
      how = "written over with bytes that are no store";
      text = std::string("\x1f\x8b\x08\x00 no store \xff\xfe", 16);
      break;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return how;
}

// A data folder nothing is written into while it lives: made read-only, folders inside it included. A
// process that may override file modes (root, in CI) still writes there; then this thread gives up
// that power for the day (the game writes its files on this thread). Where that cannot be done either,
// a folder takes the place of the store's temporary file, so that the store's saves fail alone.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string dir) : dir_(std::move(dir)) {
    SetModes(0555);
    if (!Writable()) {
      how_ = "read-only";
      return;
    }
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (syscall(SYS_capget, &header_, caps_) == 0) {
      __user_cap_data_struct without[2] = {caps_[0], caps_[1]};
      without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
      if (syscall(SYS_capset, &header_, without) == 0) {
        dropped_ = true;
        if (!Writable()) {
          how_ = "read-only, and this thread without the power to override file modes";
          return;
        }
      }
    }
    RestoreCaps();
    blocker_ = dir_ + "/store.json.tmp-" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker_);
    how_ = "writable by this process: a folder stands where the store writes its file";
  }
  ~ReadOnlyFolder() { Undo(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  void Undo() {
    RestoreCaps();
    SetModes(0755);
    if (!blocker_.empty()) std::filesystem::remove(blocker_);
    blocker_.clear();
  }
  const std::string& How() const { return how_; }

 private:
  void SetModes(int mode) {
    std::error_code ec;
    std::vector<std::filesystem::path> folders = {dir_};
    for (std::filesystem::recursive_directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_directory(ec)) folders.push_back(it->path());
    for (const auto& f : folders) std::filesystem::permissions(f, static_cast<std::filesystem::perms>(mode), ec);
  }
  bool Writable() const {
    const std::string probe = dir_ + "/soak-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  }
  void RestoreCaps() {
    if (dropped_) syscall(SYS_capset, &header_, caps_);
    dropped_ = false;
  }

  std::string dir_, how_, blocker_;
  __user_cap_header_struct header_{};
  __user_cap_data_struct caps_[2]{};
  bool dropped_ = false;
};

// Another game holding the data folder's lock, as a save does, until it lets go: a process of its
// own that takes the lock and holds it while the pipe to it stays open.
class HeldLock {
 public:
  explicit HeldLock(const std::string& dir) {
    int ready[2], hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only calls a child of a process with threads may make.
      ::close(ready[0]);
      ::close(hold[1]);
      const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
      if (::write(ready[1], &c, 1) != 1 || !c) ::_exit(1);
      while (::read(hold[0], &c, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char c = 0;
    held_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1 && c == 1;
    ::close(ready[0]);
  }
  ~HeldLock() { LetGo(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Held() const { return held_; }
  void LetGo() {
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    held_ = false;
  }

 private:
  pid_t pid_ = -1;
  int hold_ = -1;
  bool held_ = false;
};

// The lines of the day's own trouble, allowed on that day alone.
std::vector<AllowedLine> DayLines(const Day& day, const std::string& dataDir) {
  const std::string storePath = dataDir + "/store.json";
  std::vector<AllowedLine> lines;
  if (day.folder == FolderDay::ReadOnly) {
    lines.push_back({LogLevel::Error, "Store: cannot save " + storePath + " (", true,
                     "a save into a read-only folder fails: one line for the run of failures, the changes kept", 1});
    lines.push_back({LogLevel::Error, "Cannot make the folder " + dataDir + "/Download/Image", true,
                     "the promotion-picture cache cannot make its folder in a read-only folder; the picture shows all the "
                     "same. It tries, and writes the line, up to three times a picture (its look for a stored copy, its "
                     "store, and the file writer's own try): more than the one line a failure should cost"});
    lines.push_back({LogLevel::Error, "Cannot make the folder " + dataDir + "/Pictures", true,
                     "a photo saved in a read-only folder: its folder cannot be made, one line a save, nothing kept"});
  }
  if (day.folder == FolderDay::Damaged)
    lines.push_back({LogLevel::Error, "Store: " + storePath + " ", true,
                     "the store damaged while the game was away: one line as it is read, what reads is kept", 1, 1});
  if (day.folder == FolderDay::Full) {
    lines.push_back({LogLevel::Error, "Store: cannot save " + storePath + " (", true,
                     "a save onto a full disk fails: one line for the run of failures, the changes kept", 1});
    lines.push_back({LogLevel::Error, "Cannot write " + dataDir + "/", true,
                     "every other file the game writes onto a full disk (a stored picture, a photo) fails: one "
                     "line each, the picture shows all the same"});
  }
  if (day.folder == FolderDay::Locked)
    lines.push_back({LogLevel::Error,
                     "Store: cannot save " + storePath + " (another game has held the lock on " + dataDir +
                         " for over a second)",
                     true, "another game holds the lock for a stretch: one line once it has held it a second", 1});
  if (day.server == ServerDay::BigPictures || day.server == ServerDay::StoppedPictures)
    lines.push_back({LogLevel::Warning, "Picture download failed: ", true,
                     "the day's server sends pictures no game may take (too many pixels or bytes, cut short, a web "
                     "page, stalled, stopping): one line each"});
  return lines;
}

// The test doubles keep a record of every line, plug-in call and sound, which grows with every frame
// and is no part of the game: emptied where memory is measured, the room their lists keep counted off.
size_t EmptyRecords(PlayHarness& h) {
  h.Logs().Clear();
  DesktopPlugin::Get().ClearCalls();
  Audio::Silent()->ClearEvents();
  return h.Logs().Entries().capacity() * sizeof(LogEntry) + DesktopPlugin::Get().Calls().capacity() * sizeof(PluginCall);
}

// What the game holds: its live objects, and the bytes it holds from the allocator. The pictures and
// sounds the asset cache keeps from their first use, and nothing shows now, are let go first: a scene
// that leads into others (the map, the pet house) would else grow by each one a visit reaches first.
struct Footprint {
  size_t objects = 0;
  size_t bytes = 0;
};
Footprint Measure(PlayHarness& h) {
  const size_t records = EmptyRecords(h);
  Assets::ReleaseUnused();
  return {World::Get().LiveObjectCount(), AllocatedBytes() - records};
}

// What a visit may leave beyond the visit before. Another visit meets a scene that remembers the
// visits before it, so the same input may reach what they did not and make it on first use, kept
// from then on (the scene loader): that grows once. A leak grows on every visit, so only what grows
// on two visits in a row fails, by more than a visit leaves that keeps nothing new: a scene played
// alone a few kilobytes; one that leads into others (the map) some tens more, for the engine's lists
// reaching a new peak (tweens, calls, objects) and the pictures the kept loader shows at first use.
constexpr size_t kObjectGrowth = 10;
constexpr size_t kByteGrowth = 256u << 10;
bool ObjectsGrew(const Footprint& before, const Footprint& after) {
  return after.objects > before.objects + kObjectGrowth;
}
bool BytesGrew(const Footprint& before, const Footprint& after) { return after.bytes > before.bytes + kByteGrowth; }

// The scene left for an empty one once the loader is done, and what runs on a timer ended (effects go
// 10 s after they start); the watch starts over, as after any direct load.
void LeaveForAnEmptyScene(PlayHarness& h, SoakWatch& watch) {
  FramesUntil(h, [] { return !Loading(); }, 30);
  ASSERT_TRUE(h.LoadSceneText("SoakEmpty", R"({"objects": []})"));
  watch.Reset();
  FramesUntil(h, [] { return Http::PendingCount() == 0; }, 30);
  h.Seconds(11);
}

// Random presses, drags, releases, back keys, a second finger, pauses and long frames on the scene
// loaded, for about frames frames; halfway, with every finger lifted, midway runs. The palm, when it
// rests, stays down but for the game's time away, and comes back with it.
void Play(PlayHarness& h, uint64_t seed, int frames, const std::function<void()>& midway = {},
          Hands hands = Hands::Usual) {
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
  struct Finger {
    bool down = false;
    Vec2 at;
  };
  Finger fingers[2];
  int done = 0;
  // A drag: a few moves towards a point nearby, anywhere, or off the screen.
  auto drag = [&](int finger) {
    Finger& f = fingers[finger];
    const double where = uniform(0, 1);
    const Vec2 to = where < 0.4    ? anywhere()
                    : where < 0.55 ? offTheScreen()
                                   : Vec2(std::clamp(f.at.x + static_cast<float>(uniform(-300, 300)), 0.0f, size.x - 1),
                                          std::clamp(f.at.y + static_cast<float>(uniform(-200, 200)), 0.0f, size.y - 1));
    const int steps = 1 + static_cast<int>(uniform(0, 12));
    h.DragTo(to, steps, finger);
    f.at = to;
    done += steps;
  };
  // Both fingers moved a step each in every frame, each to its own point.
  auto dragBoth = [&] {
    const Vec2 to[2] = {anywhere(), uniform(0, 1) < 0.3 ? offTheScreen() : anywhere()};
    const Vec2 from[2] = {fingers[0].at, fingers[1].at};
    const int steps = 1 + static_cast<int>(uniform(0, 12));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      for (int f = 0; f < 2; ++f) h.Driver().MoveTo(from[f] + (to[f] - from[f]) * t, f);
      h.Frame();
    }
    fingers[0].at = to[0];
    fingers[1].at = to[1];
    done += steps;
  };
  bool halfway = !midway;
  while (done < frames) {
    if (!halfway && done >= frames / 2) {
      halfway = true;
      for (int f = 0; f < 2; ++f)
        if (fingers[f].down) h.Release(f);
      fingers[0].down = fingers[1].down = false;
      midway();
    }
    Finger& first = fingers[0];
    Finger& second = fingers[1];
    const double roll = uniform(0, 1);
    if (roll < 0.7) {
      if (!first.down) {
        first.at = anywhere();
        h.Press(first.at);
        first.down = true;
        done += 1;
      } else if (roll < 0.48) {
        if (hands == Hands::TwoAtOnce && second.down)
          dragBoth();
        else
          drag(0);
      } else {
        h.Release();
        first.down = false;
        done += 1;
      }
    } else if (roll < 0.76) {
      // A second finger: down somewhere (at the very frame the first goes down, now and then), a drag,
      // up, while the first is down or not.
      if (!second.down && !first.down && roll < 0.72) {
        first.at = anywhere();
        second.at = anywhere();
        h.Driver().Press(first.at, 0);
        h.Driver().Press(second.at, 1);
        h.Frame();
        first.down = second.down = true;
        done += 1;
      } else if (!second.down) {
        second.at = anywhere();
        h.Press(second.at, 1);
        second.down = true;
        done += 1;
      } else if (roll < 0.745) {
        if (hands == Hands::TwoAtOnce && first.down)
          dragBoth();
        else
          drag(1);
      } else {
        h.Release(1);
        second.down = false;
        done += 1;
      }
    } else if (roll < 0.81) {
      h.KeyPress(KeyCode::Escape);
      done += 2;
    } else if (roll < 0.815) {
      // Away and back (a call, the home key): the window loses focus and the host lifts every finger
      // and key, no frame runs while the game is away, and the first frame back covers the whole
      // absence (the clock clamps it).
      InputDriver::ReleaseAll();
      h.Frame();
      for (int f = 0; f < 2; ++f) {
        h.Driver().Release(f);  // already lifted: the driver only forgets it
        fingers[f].down = false;
      }
      if (hands == Hands::Palm) h.Driver().Release(kPalm);
      h.Frame(uniform(2, 600));
      if (hands == Hands::Palm) h.Driver().Press(PalmPoint(), kPalm);
      done += 2;
    } else if (roll < 0.83) {
      // A frame that comes late, a finger down or not.
      h.Frame(uniform(0.05, 3));
      done += 1;
    } else {
      const int idle = 1 + static_cast<int>(uniform(0, 90));
      h.Frames(idle);
      done += idle;
    }
  }
  for (int f = 0; f < 2; ++f)
    if (fingers[f].down) h.Release(f);
  h.Seconds(1.5);
}

// From the edition's start screen (its consent passed where it shows) into the scene through the
// loader, as the child comes back on a later day; atStart runs on the start screen first.
bool ComeBackTo(PlayHarness& h, const std::string& edition, const std::string& scene,
                const std::function<void()>& atStart = {}) {
  DesktopPlugin::Get().settings.storeParameters =
      edition == std::string("HonorHaiWai") || edition == std::string("Google") ? "C7|com.playbox.game" : "com.playbox.game";
  if (!h.LoadSceneText("Start", StartSceneOf(edition))) return false;
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(1);
  if (atStart) atStart();
  if (scene == "Start") return true;
  MySceneLoader::LoadScene(scene);
  return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == scene && !Loading(); }, 60);
}

// A parent at the start screen, once nothing changes scenes: the other language chosen in its panel,
// and the start screen restarted in it. What went wrong, or "".
std::string SwitchLanguageInThePanel(PlayHarness& h) {
  auto still = [] { return Scenes::ActiveSceneName() == "Start" && !Loading() && !ShellPeers::SceneChangeUnderWay(); };
  if (!FramesUntil(h, still, 30)) return "the start screen does not come to rest";
  const bool chinese = KeyValueStore::GetInt("MyAppLanguage", -1) == static_cast<int>(MyAppLanguageType::Chinese);
  const MyAppLanguageType other = chinese ? MyAppLanguageType::English : MyAppLanguageType::Chinese;
  if (!h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn")) return "no language button on the start screen";
  h.Frames(2);
  if (!h.Tap(std::string("ShellButtons/MyLanguageSelectPack/LanguageView/") + (chinese ? "English" : "Chinese")))
    return "the language panel does not open";
  if (KeyValueStore::GetInt("MyAppLanguage", -1) != static_cast<int>(other)) return "the language did not change";
  h.Seconds(1);
  return FramesUntil(h, still, 30) ? "" : "the start screen did not restart";
}

// The top piece of LV3's pile taken onto the arm and carried to and fro over the others, every one
// of them under the finger at every frame, then let go. What went wrong, or "".
std::string CarryOverThePile(PlayHarness& h) {
  PuzzleCtrl* building = PuzzleCtrl::Instance.Get();
  std::vector<PuzzleItem*> pile = building ? building->Gather() : std::vector<PuzzleItem*>{};
  Vec2 at;
  if (pile.empty() || !PlayDriver::ScreenPointOf(pile.back()->GetObject(), at)) return "no pile to carry a piece over";
  h.Press(at);
  for (int i = 0; i < kPileDragFrames; ++i)
    h.MoveTo(at + Vec2{static_cast<float>(i % 2 ? 8 : -8), static_cast<float>(i % 5) - 2});
  h.Release();
  h.Seconds(0.5);
  return "";
}

// A language chosen by a parent before the first start: stored, and marked chosen so that no edition's
// country sets another.
void ChooseLanguage(MyAppLanguageType language) {
  KeyValueStore::SetInt("MyAppLanguage", static_cast<int>(language));
  KeyValueStore::SetInt("MyAppLanguageChosen", 1);
}

// The first day's visits of a scene with an empty scene after each: a second, and a third where the
// second left more than the first; the findings about what they leave and the lines of all.
// laterVisit runs as each visit after the first starts (a fault put in).
std::vector<std::string> Visits(PlayHarness& h, SoakWatch& watch, const std::string& scene, uint64_t seed, int frames,
                                int revisitFrames, const std::function<void()>& laterVisit = {}) {
  static const char* const kOrdinals[] = {"first", "second", "third"};
  std::vector<std::string> findings;
  std::vector<Footprint> left;
  for (size_t visit = 0; visit < 3; ++visit) {
    const std::string name = std::string("the ") + kOrdinals[visit] + " visit";
    auto lines = [&] {
      for (const std::string& l : LineFindings(h.Logs(), 0)) findings.push_back(name + ": " + l);
    };
    if (visit == 0) {
      for (const std::string& l : LineFindings(h.Logs(), 0)) findings.push_back("the start: " + l);
      h.Logs().Clear();
    }
    if (!h.LoadScene(scene)) {
      findings.push_back(name + ": " + scene + " does not load");
      return findings;
    }
    watch.Reset();
    if (visit > 0 && laterVisit) laterVisit();
    // A later visit plays the first's input from its start again: what that makes on first use, the
    // first visit made too.
    Play(h, seed, visit == 0 ? frames : revisitFrames);
    std::printf("soak: scene %s, %s, ended in %s\n", scene.c_str(), name.c_str(), Scenes::ActiveSceneName().c_str());
    LeaveForAnEmptyScene(h, watch);
    lines();
    left.push_back(Measure(h));
    std::printf("soak: scene %s: %zu live objects and %zu bytes after %s\n", scene.c_str(), left.back().objects,
                left.back().bytes, name.c_str());
    if (visit == 1 && !ObjectsGrew(left[0], left[1]) && !BytesGrew(left[0], left[1])) break;
  }
  auto grewTwice = [&](bool (*grew)(const Footprint&, const Footprint&), size_t Footprint::*of, const char* what) {
    if (left.size() == 3 && grew(left[0], left[1]) && grew(left[1], left[2]))
      findings.push_back(std::string(what) + " grew from " + std::to_string(left[0].*of) + " after the first visit to " +
                         std::to_string(left[1].*of) + " after the second and " + std::to_string(left[2].*of) +
                         " after the third");
  };
  grewTwice(ObjectsGrew, &Footprint::objects, "live objects");
  grewTwice(BytesGrew, &Footprint::bytes, "allocated bytes");
  return findings;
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

}  // namespace

TEST_P(SoakTest, RandomInputNeverBreaksTheScene) {
  const std::string scene = GetParam();
  const int frames = SoakFrames();
  const Plan plan = PlanOf(scene);
  std::string days;
  for (size_t i = 0; i < plan.days.size(); ++i)
    days += "; day " + std::to_string(i + 2) + ": the " + plan.days[i].edition + " edition under " +
            plan.days[i].day->name;
  std::printf("soak: scene %s, PLAYBOX_SOAK_SEED=%llu, %d frames (stream %llu), %dx%d, %s%s\n", scene.c_str(),
              static_cast<unsigned long long>(SoakSeed()), frames, static_cast<unsigned long long>(StreamOf(scene)),
              plan.size.width, plan.size.height, plan.language.name, days.c_str());

  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  HarnessOptions options;
  options.seed = StreamOf(scene);
  options.screenWidth = plan.size.width;
  options.screenHeight = plan.size.height;
  PlayHarness h(options);
  NoServer();
  SoakWatch watch;
  watch.Install(h, [&] {
    if (Http::PendingCount() > 0) testsupport::SettleReplies(server);
  });
  ASSERT_TRUE(Scenes::LoadBuildList());
  ChooseLanguage(plan.language.type);

  // The first day, on a fresh store with the stand-in's own answers and no server. A later visit
  // needs the load and some play to show a leak, not the whole of a long run.
  const int revisitFrames = std::clamp(frames / 3, 1, 3000);
  const std::vector<std::string> first = Visits(h, watch, scene, StreamOf(scene), frames, revisitFrames);
  EXPECT_TRUE(first.empty()) << "seed " << SoakSeed() << ", scene " << scene << ", the first day:" << Joined(first);

  // Later days over the store the first left, each under a bad day.
  int n = 1;
  for (const LaterDay& later : plan.days) {
    const Day& day = *later.day;
    ++n;
    const std::string where = "day " + std::to_string(n) + ", the " + later.edition + " edition under " + day.name;
    watch.SetContext(where);
    const bool pile = &day == &kPileDay;
    if (pile) KeyValueStore::SetString("Puzzle", Pile(kPilePieces));
    // The lines of the day before's end (its last save) count with this day's.
    const size_t from = h.Logs().Entries().size();
    h.Restart();
    watch.Reset();
    // Between the days: the folder as the day finds it, before the new engine reads its store.
    ASSERT_FALSE(StoreRead()) << "the engine read its store as it started";
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<testsupport::FullDisk> fullDisk;
    std::unique_ptr<HeldLock> heldLock;
    std::string folder;
    if (day.folder == FolderDay::Damaged) {
      folder = DamageStore(StorePath(h), StreamOf(scene, 300 + n));
      ASSERT_FALSE(folder.empty()) << "no store to damage at " << StorePath(h);
    } else if (day.folder == FolderDay::ReadOnly) {
      readOnly = std::make_unique<ReadOnlyFolder>(h.DataDir());
      folder = readOnly->How();
    } else if (day.folder == FolderDay::Full) {
      fullDisk = std::make_unique<testsupport::FullDisk>();
      ASSERT_TRUE(fullDisk->On()) << "the disk cannot be made full";
      folder = "full until halfway";
    } else if (day.folder == FolderDay::Locked) {
      heldLock = std::make_unique<HeldLock>(h.DataDir());
      ASSERT_TRUE(heldLock->Held()) << "no other game takes the lock";
      folder = "locked by another game until halfway";
    }
    std::printf("soak: scene %s, %s%s\n", scene.c_str(), where.c_str(), folder.empty() ? "" : (": " + folder).c_str());
    day.plugin(DesktopPlugin::Get().settings);
    switch (day.server) {
      case ServerDay::None: NoServer(); break;
      case ServerDay::Working:
      case ServerDay::BigPictures:
      case ServerDay::StoppedPictures:
        server.ClearScripts();
        if (day.server == ServerDay::BigPictures) ScriptBigPictures(server);
        if (day.server == ServerDay::StoppedPictures) {
          ScriptStoppedPictures(server);
          // Room for every stopping reply at once: frames are settled while they hang, and the queue
          // for room is the net tests' (a reply waiting its turn would hold a settled frame).
          NetSettings::Get().maxBytesInFlight = 128u << 20;
        }
        // Long enough for a big picture on a loaded machine; the stalled one ends by it, unwaited.
        UseServer(server, 10);
        break;
      default:
        server.ClearScripts();
        ScriptBadServer(server, day.server);
        // Short limits: a hanging request holds the frame it is settled before until its limit.
        UseServer(server, 0.25);
        break;
    }
    ASSERT_TRUE(Scenes::LoadBuildList());
    std::vector<std::string> findings;
    std::function<void()> atStart;
    if (day.parent == Parent::Language)
      atStart = [&] {
        if (const std::string wrong = SwitchLanguageInThePanel(h); !wrong.empty()) findings.push_back(wrong);
      };
    if (day.hands == Hands::Palm) {
      watch.SetRestingFinger(kPalm);
      h.Driver().Press(PalmPoint(), kPalm);
      h.Frame();
    }
    ASSERT_TRUE(ComeBackTo(h, later.edition, scene, atStart)) << where << ": " << scene << " not reached from Start";
    if (pile) {
      PuzzleCtrl* building = PuzzleCtrl::Instance.Get();
      ASSERT_TRUE(building && building->factoryArea);
      ASSERT_GE(building->factoryArea->ChildCount(), kPilePieces) << "the pile is not built";
    }
    // On the pile every frame weighs: a piece carried over it and a few seconds of play meet all it does.
    // Each way's frames weigh alike: their means apart.
    auto pileMean = [&](const char* what) {
      const double mean = watch.TallyMeanUnits();
      std::printf("soak: scene %s: %d frames %s, %.2f units each on average\n", scene.c_str(), watch.TallyFrames(), what,
                  mean);
      if (mean > kMaxPileMeanUnits)
        findings.push_back(std::string("the frames ") + what + " took " + std::to_string(mean) +
                           " units each on average, at most " + std::to_string(kMaxPileMeanUnits));
    };
    if (pile) {
      watch.StartTally();
      if (const std::string wrong = CarryOverThePile(h); !wrong.empty()) findings.push_back(wrong);
      pileMean("of a piece carried over the pile");
    }
    watch.StartTally();
    std::function<void()> midway;
    if (fullDisk) midway = [&] { fullDisk->Lift(); };
    if (heldLock) midway = [&] { heldLock->LetGo(); };
    if (day.parent == Parent::Resize)
      midway = [&] {
        const ScreenSize next = OtherSize(plan.size, StreamOf(scene, 400 + n));
        h.SetScreenSize(next.width, next.height);
      };
    Play(h, StreamOf(scene, n), pile ? std::min(frames, kPileFrames) : frames, midway, day.hands);
    if (day.hands == Hands::Palm) {
      h.Release(kPalm);
      h.Seconds(0.5);
      watch.SetRestingFinger(-2);
    }
    std::printf("soak: scene %s ended in %s\n", scene.c_str(), Scenes::ActiveSceneName().c_str());
    for (const std::string& l : LineFindings(h.Logs(), from, DayLines(day, h.DataDir()))) findings.push_back(l);
    if (pile) pileMean("played on the pile");
    if (day.server == ServerDay::BigPictures || day.server == ServerDay::StoppedPictures) {
      // Bytes in flight stay within the setting, or within one reply's limit where that is larger.
      const NetSettings& s = NetSettings::Get();
      const size_t bound = std::max({s.maxBytesInFlight, s.maxImageBytes, s.maxBodyBytes});
      const HttpBodies bodies = Http::BodiesInFlight();
      std::printf("soak: scene %s: at most %zu bytes of replies in flight at once\n", scene.c_str(), bodies.peak);
      if (bodies.peak > bound)
        findings.push_back(std::to_string(bodies.peak) + " bytes of replies in flight at once, over " +
                           std::to_string(bound));
      server.Release();
    }
    if (readOnly) {
      // Writable again: the day's changes, kept in memory, go into the file with the next save.
      readOnly->Undo();
      KeyValueStore::Save();
    }
    if (readOnly || fullDisk || heldLock) {
      // The disk free and the lock let go since halfway: the game's own next try has saved (it tries
      // on a growing interval, at most a minute).
      auto& state = Runtime::Current().Service<KeyValueStore::State>();
      FramesUntil(h, [&] { return !state.changed; }, 65);
      KeyValueStore::Values saved;
      if (!KeyValueStore::Parse(ReadText(StorePath(h)), saved))
        findings.push_back("no store at " + StorePath(h) + " once the folder can be saved into again");
      else if (saved != state.values)
        findings.push_back("the store saved once the folder can be saved into again is not what the game holds");
    }
    if (day.parent == Parent::Resize) h.SetScreenSize(plan.size.width, plan.size.height);
    EXPECT_TRUE(findings.empty()) << "seed " << SoakSeed() << ", scene " << scene << ", " << where << ":"
                                  << Joined(findings);
  }
  const std::vector<std::string> findings = watch.Findings();
  EXPECT_TRUE(findings.empty()) << "seed " << SoakSeed() << ", scene " << scene << ":" << Joined(findings);
  std::printf("soak: scene %s: %d scene changes, %d releases checked, %zu requests to the studio's servers, "
              "heaviest frame %.3f s (%.1f units of %.4f s) in %s, longest wait in a frame %.3f s in %s\n",
              scene.c_str(), watch.SceneChanges(), watch.ReleasesChecked(), server.Requests().size(), watch.HeaviestFrame(),
              watch.HeaviestFrame() / WorkUnitSeconds(), WorkUnitSeconds(), watch.HeaviestFrameWhere().c_str(),
              watch.LongestWait(), watch.LongestWaitWhere().c_str());
  h.BeforeEachFrame({});
  server.Stop();
}

INSTANTIATE_TEST_SUITE_P(BuildList, SoakTest, ::testing::ValuesIn(BuildListScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return TestNameOf(p.param); });

namespace {

// The lines of a scene's load and some random play, as a day of the soak counts them.
std::vector<std::string> ArriveAndPlay(PlayHarness& h, const std::function<bool()>& arrive, int frames, bool& arrived) {
  const size_t from = h.Logs().Entries().size();
  arrived = arrive();
  if (!arrived) return {};
  Play(h, SoakSeed(), frames);
  return LineFindings(h.Logs(), from);
}

}  // namespace

// A button that leads to a scene the build lacks fails the soak: the loader's line is no allowed line.
TEST(SoakCatches, AButtonToAnAbsentSceneFailsTheRun) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  bool arrived = false;
  const std::vector<std::string> unexpected = ArriveAndPlay(
      h, [&] { return h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/scene_targets/scenes/Start.json", "Start"); },
      300, arrived);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front(), "error line: MySceneLoader: no scene \"Level9\" in the build list; nothing is loaded");
}

// A picture the scene names and the build lacks fails the soak, though it is reported as the scene loads.
TEST(SoakCatches, AMissingPictureFailsTheRun) {
  HarnessOptions options;
  options.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/layout/assets";
  PlayHarness h(options);
  bool arrived = false;
  const std::vector<std::string> unexpected = ArriveAndPlay(h, [&] { return h.LoadScene("Faults"); }, 60, arrived);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front().rfind("error line: Assets: no image for sprite", 0), 0u) << unexpected.front();
}

// A warning fails the soak: LV3's building in the store holds a piece that does not read, which a
// day that damaged nothing never meets.
TEST(SoakCatches, AWarningFailsTheRun) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  KeyValueStore::SetString("Puzzle", std::string(R"({"key":"qiang","position":{"x":0}})") + "|" + Pile(1));
  bool arrived = false;
  const std::vector<std::string> unexpected = ArriveAndPlay(h, [&] { return h.LoadScene("LV3"); }, 60, arrived);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front().rfind("warning line: PuzzleItem: a saved piece does not read and is skipped", 0), 0u)
      << Joined(unexpected);
}

namespace {

// A leak put in by hand during every visit after the first, and the start of what the soak must say about it.
struct LeakCase {
  const char* name;
  std::function<void(PlayHarness&)> leak;
  const char* finding;
};

std::vector<std::shared_ptr<Texture>>& KeptPictures() {
  static std::vector<std::shared_ptr<Texture>> kept;
  return kept;
}

const LeakCase kLeakCases[] = {
    // The scene's canvas copied into the scene that is never unloaded, as a kept view made anew on
    // every visit would be.
    {"ObjectsKeptFromEachVisit",
     [](PlayHarness& h) { Scenes::MoveToPersistent(CreateCopy(h.Find("Canvas"))); },
     "live objects grew"},
    // A picture held from each visit, as a cache keyed by the visit would: a megabyte, a few times
    // what a visit may leave and under a screenful, so an allowance of megabytes would let it by.
    {"APictureKeptFromEachVisit",
     [](PlayHarness&) { KeptPictures().push_back(Texture::Create(512, 512)); },
     "allocated bytes grew"},
};

void PrintTo(const LeakCase& c, std::ostream* os) { *os << c.name; }

class SoakCatchesGrowth : public ::testing::TestWithParam<LeakCase> {};

}  // namespace

// Memory that grows from one visit of a scene to the next fails the soak.
TEST_P(SoakCatchesGrowth, FromOneVisitToTheNext) {
  PlayHarness h;
  SoakWatch watch;
  watch.Install(h);
  ASSERT_TRUE(Scenes::LoadBuildList());
  const std::vector<std::string> findings =
      Visits(h, watch, "Level1", SoakSeed(), 300, 100, [&] { GetParam().leak(h); });
  KeptPictures().clear();
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                          [](const std::string& f) { return f.rfind(GetParam().finding, 0) == 0; }))
      << Joined(findings);
  h.BeforeEachFrame({});
}

INSTANTIATE_TEST_SUITE_P(SoakCatches, SoakCatchesGrowth, ::testing::ValuesIn(kLeakCases),
                         [](const ::testing::TestParamInfo<LeakCase>& p) { return std::string(p.param.name); });

// The read-only folder's day fails on an error its store would not write: here, a store that writes
// its line at every failed try instead of once for the run of them.
TEST(SoakCatches, AnErrorOnTheReadOnlyFolderDayFailsTheRun) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene("Level1"));
  h.Frames(2);
  ReadOnlyFolder readOnly(h.DataDir());
  h.BeforeEachFrame([] {
    auto& s = Runtime::Current().Service<KeyValueStore::State>();
    s.failures = 0;
    KeyValueStore::SetInt("SoakCount", static_cast<int>(Clock::FrameCount()));
  });
  const size_t from = h.Logs().Entries().size();
  h.Frames(3);
  h.BeforeEachFrame({});
  const std::vector<std::string> findings =
      LineFindings(h.Logs(), from, DayLines(DayOf(FolderDay::ReadOnly), h.DataDir()));
  readOnly.Undo();
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings.front(), "3 lines \"Store: cannot save " + StorePath(h) + " (...\", at most 1") << Joined(findings);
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
    {"ToolLostOffTheScreenByASecondFinger",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Colouring"));
       h.Seconds(0.5);
       SceneObject* sponge = h.Find("Canvas/Sponge");
       Transform* t = sponge->GetTransform();
       // The sponge under the second finger at every frame, whatever the first does.
       auto under = [&](Vec2 p) {
         const Vec2 from = ScreenPointOfPosition(sponge);
         t->SetPosition(t->Position() + Vec3{1, 0, 0});
         const float pixelsPerUnit = ScreenPointOfPosition(sponge).x - from.x;
         t->SetPosition(t->Position() + Vec3{(p.x - from.x) / pixelsPerUnit - 1, (p.y - from.y) / pixelsPerUnit, 0});
       };
       h.Press(Vec2(100, 100));
       Vec2 at = ScreenPointOfPosition(sponge);
       h.Press(at, 1);
       for (int i = 0; i < 6; ++i) {
         at = at + Vec2(40, 10);
         h.MoveTo(at, 1);
         under(at);
       }
       // Let go off the right edge, then the first finger lifts too.
       h.Release(1);
       under(Vec2(static_cast<float>(Screen::Width()) + 10, at.y));
       h.Release();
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
    {"AFrameOverTheBound",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Level1"));
       h.Frame();
       // Work inside a frame until its processor time passes the bound: a stall on any machine.
       Scheduler::RunUnscaled(0, [] {
         const double from = ThreadCpuSeconds();
         volatile uint64_t spin = 0;
         while (ThreadCpuSeconds() - from < 1.2 * SoakWatch::MaxFrameCpuSeconds()) spin = spin + 1;
       });
       h.Frames(3);
     },
     "scene Level1: a frame took "},
    {"AFrameWaitingOffTheProcessor",
     [](PlayHarness& h) {
       ASSERT_TRUE(h.LoadScene("Level1"));
       h.Frame();
       // Asleep inside a frame past the bound, as a frame waiting for a lock would be.
       Scheduler::RunUnscaled(0, [] {
         const auto until = std::chrono::steady_clock::now() +
                            std::chrono::duration<double>(1.2 * SoakWatch::kMaxFrameWaitSeconds);
         while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_until(until);
       });
       h.Frames(3);
     },
     "scene Level1: a frame waited "},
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
  ASSERT_FALSE(watch.Findings().empty());
  EXPECT_EQ(watch.Findings().front().rfind(GetParam().finding, 0), 0u) << Joined(watch.Findings());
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
  EXPECT_TRUE(watch.Findings().empty()) << Joined(watch.Findings());
  h.BeforeEachFrame({});
}
