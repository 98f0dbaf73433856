#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/host/Harness.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StalledWrite.h"
#include "tests/engine/store/StoreFiles.h"

using namespace engine;

TEST(StoreTest, KeepsValuesOfEachKindAcrossARestart) {
  Harness h;
  KeyValueStore::SetInt("LastLevel", 4);
  KeyValueStore::SetFloat("Volume", 0.35f);
  KeyValueStore::SetString("Privacy consent", "yes");
  KeyValueStore::SetInt("权限获取", 1);
  EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 4);
  EXPECT_EQ(KeyValueStore::GetInt("Missing", 9), 9);
  EXPECT_EQ(KeyValueStore::GetString("LastLevel", "x"), "x");  // another kind reads as the default
  h.Frame();  // written at the end of the frame
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 4);
  EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("Volume"), 0.35f);
  EXPECT_EQ(KeyValueStore::GetString("Privacy consent"), "yes");
  EXPECT_TRUE(KeyValueStore::HasKey("权限获取"));
  KeyValueStore::DeleteKey("权限获取");
  EXPECT_FALSE(KeyValueStore::HasKey("权限获取"));
  h.Restart();  // and at exit
  EXPECT_FALSE(KeyValueStore::HasKey("权限获取"));
  KeyValueStore::DeleteAll();
  h.Restart();
  EXPECT_FALSE(KeyValueStore::HasKey("LastLevel"));
}

namespace {
int AsideFiles(const std::string& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) ++n;
  return n;
}
using storetest::ReadAll;
}  // namespace

using Values = std::map<std::string, KeyValueStore::Value, std::less<>>;

// A store as the game leaves it: the last entry's text, its string included, is the longest.
Values Progress() {
  return {{"Coin", 500}, {"LastLevel", 3}, {"Volume", 0.5f}, {"权限获取", std::string("是")},
          {"DressUpData", std::string("{Hat|hat2}&{Dress|dress1}&")}};
}

// What a damaged file keeps, through a start: every entry that reads, one line for what was dropped,
// the file as it was beside the store, and the next start reads whole.
TEST(StoreTest, ADamagedFileKeepsEveryEntryThatReads) {
  const std::string whole = KeyValueStore::Serialize(Progress());
  auto at = [&](const std::string& part) {
    size_t p = whole.find(part);
    EXPECT_NE(p, std::string::npos) << part;
    return p;
  };
  auto replaced = [&](size_t p, char c) {
    std::string t = whole;
    t[p] = c;
    return t;
  };
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lost;
    const char* line;  // what the one line names
  };
  const Case cases[] = {
      {"cut in the middle of an entry", whole.substr(0, at("\"Volume\"") + 14), {"Volume", "权限获取"}, "all after where it stops reading"},
      {"cut after an entry", whole.substr(0, at("\"Volume\"") - 3), {"Volume", "权限获取"}, "all after where it stops reading"},
      {"a bad byte in a value", replaced(at("hat2") + 1, '\xff'), {"DressUpData"}, "key \"DressUpData\" (damaged bytes)"},
      {"a bad byte in a key", replaced(at("LastLevel") + 2, '\xc3'), {"LastLevel"}, "(damaged bytes in its key)"},
      {"a quote lost", replaced(at("{Hat|") - 1, ' '), {"DressUpData"}, "key \"DressUpData\""},
      {"a brace lost", replaced(at("\"Coin\"") + 17, ' '), {"Coin"}, "key \"Coin\""},
      {"a bad byte in the head", replaced(at("values") + 1, '\xff'), {}, "dropped nothing"},
      {"garbage after the end", whole + "}\x01garbage", {}, "dropped nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    const std::string path = h.DataDir() + "/store.json";
    std::ofstream(path, std::ios::binary) << c.text;
    auto kept = [&] {
      for (auto& [key, value] : Progress()) {
        const bool lost = std::find(c.lost.begin(), c.lost.end(), key) != c.lost.end();
        EXPECT_EQ(KeyValueStore::HasKey(key), !lost) << key;
        if (lost) continue;
        if (auto* text = std::get_if<std::string>(&value)) {
          EXPECT_EQ(KeyValueStore::GetString(key), *text) << key;
        } else if (auto* i = std::get_if<int>(&value)) {
          EXPECT_EQ(KeyValueStore::GetInt(key), *i) << key;
        }
      }
    };
    h.Restart();
    kept();
    ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("is damaged")) << h.Logs().Errors().front();
    EXPECT_TRUE(h.Logs().ContainsError(c.line)) << h.Logs().Errors().front();
    ASSERT_EQ(AsideFiles(h.DataDir()), 1);
    for (auto& e : std::filesystem::directory_iterator(h.DataDir())) {
      if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) {
        EXPECT_EQ(ReadAll(e.path().string()), c.text);
      }
    }
    h.Frame();
    h.Logs().Clear();
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << "the saved file reads whole: " << h.Logs().Dump();
    kept();
  }
}

// Whatever single byte is damaged, and wherever the file is cut, only the entries that the damage
// touches are lost.
TEST(StoreTest, DamageCostsOnlyTheEntriesItTouches) {
  const Values progress = Progress();
  const std::string whole = KeyValueStore::Serialize(progress);
  for (size_t p = 0; p < whole.size(); ++p)
    for (char c : {'\xff', '"', '{', '}', ',', '\n', 'x', '\\', ':'}) {
      if (whole[p] == c) continue;
      std::string text = whole;
      text[p] = c;
      Values back;
      KeyValueStore::ReadReport report;
      ASSERT_TRUE(KeyValueStore::Parse(text, back, &report)) << "byte " << p << " made " << int(c);
      size_t kept = 0;
      for (auto& [k, v] : back) kept += progress.count(k) && progress.at(k) == v;
      EXPECT_GE(kept + 1, progress.size()) << "byte " << p << " made " << int(c) << ":\n" << text;
    }
  // An entry is kept once its value's closing brace is in, and lost before.
  for (size_t n = whole.find("\"values\": {") + 11; n < whole.size(); ++n) {
    Values back;
    ASSERT_TRUE(KeyValueStore::Parse(whole.substr(0, n), back)) << n;
    size_t complete = 0;
    for (size_t from = 0; (from = whole.find("\n  }", from)) != std::string::npos && from + 4 <= n; ++from) ++complete;
    EXPECT_EQ(back.size(), complete) << "cut at " << n;
    for (auto& [k, v] : back) EXPECT_EQ(progress.at(k), v) << k;
  }
}

// Bytes that are no store at all read as empty; the file is moved aside.
TEST(StoreTest, TextThatIsNoStoreReadsEmptyAndIsMovedAside) {
  for (const char* text : {"", "garbage", "[1, 2]", "{\"values\": 3}", "{\"playbox-st"}) {
    SCOPED_TRACE(text);
    Harness h;
    std::ofstream(h.DataDir() + "/store.json", std::ios::binary) << text;
    h.Restart();
    EXPECT_EQ(KeyValueStore::GetInt("Coin", -1), -1);
    EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("reads as empty"));
    EXPECT_EQ(AsideFiles(h.DataDir()), 1);
    EXPECT_FALSE(std::filesystem::exists(h.DataDir() + "/store.json"));
    KeyValueStore::SetInt("Coin", 1);
    h.Frame();
    h.Restart();
    EXPECT_EQ(KeyValueStore::GetInt("Coin"), 1);
  }
}

// One entry that does not read costs only that key: the child's other progress stays, the file as
// it was is kept beside the store, and the next save leaves the entry out.
TEST(StoreTest, AnEntryThatDoesNotReadIsSkippedAndTheRestKept) {
  struct Bad {
    const char* entry;
    const char* why;
  };
  for (const Bad& b : {Bad{R"({"int": "many"})", R"("int" holding a string)"}, Bad{R"({"string": 5})", R"("string" holding a number)"},
                       Bad{R"({"int": 1.5})", R"("int" holding a number)"}, Bad{R"({"int": 3000000000})", "an int out of range"},
                       Bad{R"({"int": -2147483649})", "an int out of range"}, Bad{R"({"int": 1, "float": 2})", "not one value"},
                       Bad{"7", "not one value"}, Bad{R"({"bool": true})", R"("bool" holding a bool)"},
                       Bad{R"({"float": 1e39})", "a float out of range"}}) {
    SCOPED_TRACE(b.entry);
    Harness h;
    const std::string path = h.DataDir() + "/store.json";
    const std::string text = std::string(R"({"playbox-store": 1, "values": {"Coin": )") + b.entry +
                             R"(, "LastLevel": {"int": 3}, "DressUpData": {"string": "hat"}, "Volume": {"float": 0.5}}})";
    std::ofstream(path) << text;
    h.Restart();
    h.Logs().Clear();
    EXPECT_EQ(KeyValueStore::GetInt("Coin", -1), -1);
    EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 3);
    EXPECT_EQ(KeyValueStore::GetString("DressUpData"), "hat");
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("Volume"), 0.5f);
    ASSERT_EQ(h.Logs().ErrorCount(), 1);
    EXPECT_TRUE(h.Logs().ContainsError("key \"Coin\"")) << h.Logs().Errors().front();
    EXPECT_TRUE(h.Logs().ContainsError(b.why)) << h.Logs().Errors().front();
    ASSERT_EQ(AsideFiles(h.DataDir()), 1);
    for (auto& e : std::filesystem::directory_iterator(h.DataDir()))
      if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) {
        EXPECT_EQ(ReadAll(e.path().string()), text);
      }
    h.Frame();
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 1);  // the saved file reads whole
    EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 3);
    EXPECT_FALSE(KeyValueStore::HasKey("Coin"));
  }
}

// The file found damaged at a save (another game's save cut short, a disk fault while the game runs):
// one line as at a start, the damaged file kept beside the store, what still reads taken in, and
// this game's own values standing for the entries the damage lost.
TEST(StoreTest, AFileDamagedBeforeASaveCostsNothingThisGameHolds) {
  // The other game's save: the coins spent, and the file cut in the outfit's entry, the second of four.
  Values theirs = Progress();
  theirs["Coin"] = 450;
  theirs.erase("权限获取");
  const std::string whole = KeyValueStore::Serialize(theirs);
  struct Case {
    const char* name;
    std::string text;
    const char* line;
    int coin;  // as the file read, or this game's when nothing read
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.find("{Dress|")), "is damaged; kept 1 entry, dropped key \"DressUpData\"", 450},
      {"no store at all", "garbage", "is damaged and reads as empty; it was moved to", 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    const std::string path = h.DataDir() + "/store.json";
    for (auto& [k, v] : Progress()) {
      if (auto* i = std::get_if<int>(&v)) KeyValueStore::SetInt(k, *i);
      else if (auto* f = std::get_if<float>(&v)) KeyValueStore::SetFloat(k, *f);
      else KeyValueStore::SetString(k, std::get<std::string>(v));
    }
    h.Frame();
    ASSERT_TRUE(KeyValueStore::WriteFileAtomically(path, c.text));
    KeyValueStore::SetInt("Building", 5);
    h.Frame();
    ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError(c.line)) << h.Logs().Errors().front();
    ASSERT_EQ(AsideFiles(h.DataDir()), 1);
    h.Frames(3);
    h.Logs().Clear();
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    EXPECT_EQ(KeyValueStore::GetInt("Building"), 5);
    EXPECT_EQ(KeyValueStore::GetInt("Coin"), c.coin);
    EXPECT_EQ(KeyValueStore::GetString("DressUpData"), "{Hat|hat2}&{Dress|dress1}&");
    EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 3);
  }
}

// The file a save writes is byte for byte the document the store always wrote: one built key by key
// and dumped with an indent of 1.
TEST(StoreTest, SavedBytesAreTheDocumentDumpOfTheValues) {
  auto reference = [](const std::map<std::string, KeyValueStore::Value, std::less<>>& values) {
    nlohmann::ordered_json root;
    root["playbox-store"] = 1;
    nlohmann::ordered_json vals = nlohmann::ordered_json::object();
    for (auto& [k, v] : values) {
      nlohmann::ordered_json e;
      if (auto* i = std::get_if<int>(&v)) e["int"] = *i;
      else if (auto* f = std::get_if<float>(&v)) e["float"] = *f;
      else e["string"] = std::get<std::string>(v);
      vals[k] = e;
    }
    root["values"] = vals;
    return root.dump(1) + "\n";
  };
  std::map<std::string, KeyValueStore::Value, std::less<>> values;
  EXPECT_EQ(KeyValueStore::Serialize(values), reference(values));
  values = {{"", 0},
            {"Coin", -2147483647 - 1},
            {"LastLevel", 2147483647},
            {"Volume", 0.35f},
            {"tiny", 1e-5f},
            {"whole", 3.0f},
            {"negative zero", -0.0f},
            {"权限获取", std::string("是")},
            {"quote \" and \\ and \t\n\x01", std::string("line\nbreak \"q\" \x7f")},
            {"DressUpData", std::string(R"({"hat":1})")}};
  EXPECT_EQ(KeyValueStore::Serialize(values), reference(values));
  std::map<std::string, KeyValueStore::Value, std::less<>> back;
  ASSERT_TRUE(KeyValueStore::Parse(KeyValueStore::Serialize(values), back));
  EXPECT_EQ(back, values);
}

namespace {

// The counter of the store's file as it stands, -1 while there is none.
int CounterOnDisk(const std::string& dir) {
  std::ifstream in(dir + "/store.json");
  std::stringstream ss;
  ss << in.rdbuf();
  std::map<std::string, KeyValueStore::Value, std::less<>> values;
  if (!KeyValueStore::Parse(ss.str(), values)) return -1;
  const auto it = values.find("counter");
  return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -1;
}

}  // namespace

// Saves over and over in a child process killed at random moments; every reopen must find a
// complete state: each key pair equal, and the counter never going backwards.
TEST(StoreTest, KeepsTheLastCompleteStateWhenKilledDuringSaves) {
  Harness h;
  std::string dir = h.DataDir();
  std::mt19937 rng(12345);
  int lastSeen = -1;
  for (int round = 0; round < 12; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Log::SetPrint(false);
      EngineOptions o;
      o.dataDir = dir;
      o.seedGiven = true;
      Engine e(o);
      int n = KeyValueStore::GetInt("counter", 0);
      for (;;) {
        ++n;
        KeyValueStore::SetInt("counter", n);
        KeyValueStore::SetInt("copy", n);
        KeyValueStore::SetString("text", std::string(static_cast<size_t>(100 + n % 400), 'x') + std::to_string(n));
        KeyValueStore::Save();
      }
    }
    // Each round's child gets past a save of its own before the kill, however slow its start: a
    // busy machine must not make every round end before the first save.
    const auto since = std::chrono::steady_clock::now();
    while (CounterOnDisk(dir) <= lastSeen && std::chrono::steady_clock::now() - since < std::chrono::seconds(60))
      usleep(200);
    usleep(static_cast<useconds_t>(rng() % 30000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(dir + "/store.json");
    std::stringstream ss;
    ss << in.rdbuf();
    std::map<std::string, KeyValueStore::Value, std::less<>> values;
    if (ss.str().empty()) continue;  // killed before its first save
    ASSERT_TRUE(KeyValueStore::Parse(ss.str(), values)) << "round " << round;
    int counter = std::get<int>(values["counter"]);
    EXPECT_EQ(counter, std::get<int>(values["copy"]));
    EXPECT_TRUE(std::get<std::string>(values["text"]).ends_with(std::to_string(counter)));
    EXPECT_GE(counter, lastSeen);
    lastSeen = counter;
  }
  EXPECT_GT(lastSeen, 0);
  // The next start leaves no half-written file behind.
  h.Restart();
  for (auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

namespace {
// A child process that lives until the returned pipe end is closed. Returns once the child is ready.
struct LiveProcess {
  pid_t pid = -1;
  int release = -1;
  LiveProcess() {
    int ready[2], wait[2];
    if (pipe(ready) != 0 || pipe(wait) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      close(wait[1]);
      char c = 1;
      if (write(ready[1], &c, 1) != 1) _exit(1);
      while (read(wait[0], &c, 1) > 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(wait[0]);
    release = wait[1];
    char c;
    if (read(ready[0], &c, 1) != 1) pid = -1;
    close(ready[0]);
  }
  ~LiveProcess() {
    close(release);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};

// The game's own writer in another process, held in the middle of writing path (StalledWrite.h)
// until it is let go; its temporary file is then removed by the writer itself.
struct HeldWriter {
  pid_t pid = -1;
  int tell[2] = {-1, -1}, word[2] = {-1, -1};
  explicit HeldWriter(const std::string& path) {
    if (pipe(tell) != 0 || pipe(word) != 0) return;
    pid = fork();
    if (pid == 0) {
      if (!storetest::StallNextWrite(tell[1], word[0])) _exit(1);
      std::string why;
      KeyValueStore::WriteFileAtomically(path, "a picture's bytes", &why);
      _exit(0);
    }
    char said[8];
    if (read(tell[0], said, sizeof said) != 8) pid = -1;
  }
  ~HeldWriter() {
    if (write(word[1], "\n", 1) != 1) kill(pid, SIGKILL);
    if (pid > 0) waitpid(pid, nullptr, 0);
    for (int fd : {tell[0], tell[1], word[0], word[1]}) close(fd);
  }
};
}  // namespace

// A save killed midway leaves its temporary file; the next start removes it, and only it: never one a
// writer holds while it writes (the game's writer in another process, or this one), nor a file of
// another name. The number of its writer now belonging to another live process (the first process,
// one started since) does not keep it.
TEST(StoreTest, AStartRemovesTheTemporaryFilesNoWriterHolds) {
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  Harness h;
  const std::string dir = h.DataDir();
  LiveProcess idle;
  ASSERT_GT(idle.pid, 0);
  HeldWriter writer(dir + "/Photo.png");
  ASSERT_GT(writer.pid, 0);
  const std::string writing = "Photo.png.tmp-" + std::to_string(writer.pid);
  ASSERT_TRUE(std::filesystem::exists(dir + "/" + writing));
  const std::string gone = std::to_string(dead), self = std::to_string(getpid()), live = std::to_string(idle.pid);
  std::filesystem::create_directories(dir + "/Download");
  const std::vector<std::string> stale = {"store.json.tmp-" + gone, "Test.png.tmp-" + gone,
                                          "Download/0cc175b9.png.tmp-" + gone, "store.json.tmp-" + live,
                                          "Photo.png.tmp-1"};
  const std::vector<std::string> kept = {"store.json.tmp-" + self, writing, "Test.png", "notes.tmp-12ab",
                                         ".tmp-" + gone, "Photo.png.tmp", "store.json.tmp-"};
  for (const auto& name : stale) std::ofstream(dir + "/" + name) << "half";
  for (const auto& name : kept)
    if (name != writing) std::ofstream(dir + "/" + name) << "whole";
  h.Restart();
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
  EXPECT_EQ(h.Logs().Count("Store: removed 5 temporary files left by an interrupted save"), 1) << h.Logs().Dump();
  h.Logs().Clear();
  h.Restart();
  EXPECT_EQ(h.Logs().Count("temporary files"), 0) << "nothing more to remove";
}
