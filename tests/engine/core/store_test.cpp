/*
 * Checks that the key-value store survives restarts, damaged files and a process killed while
 * saving. Values are set through the static store interface, written out at the end of a frame, at
 * exit or on an explicit save, and read again after the harness restarts. Some tests write
 * store.json by hand and then restart, so that the next access reads their text. The store file in
 * the harness's data directory is the state that links one run with the next.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/host/Harness.h"
#include "engine/store/KeyValueStore.h"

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
  // No frame runs between the deletion and this restart, so only the write at exit can have saved
  // it.
  h.Restart();  // and at exit
  EXPECT_FALSE(KeyValueStore::HasKey("权限获取"));
  KeyValueStore::DeleteAll();
  h.Restart();
  EXPECT_FALSE(KeyValueStore::HasKey("LastLevel"));
}

TEST(StoreTest, DamagedFileReadsEmptyWithOneLineAndIsMovedAside) {
  Harness h;
  std::string path = h.DataDir() + "/store.json";
  {
    std::ofstream out(path);
    // The text breaks off in the middle of a key. The Coin entry before the break is complete, yet
    // the whole file counts as unreadable and Coin reads as its default. The enclosing block
    // closes the stream, so the text is on disk before the restart.
    out << R"({"playbox-store": 1, "values": {"Coin": {"int": 5}, "Ha)";
  }
  h.Restart();
  // The file is read on first access, not during the restart: the one error expected below is
  // logged after this clear, by GetInt.
  h.Logs().Clear();
  EXPECT_EQ(KeyValueStore::GetInt("Coin", -1), -1);
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("damaged"));
  int aside = 0;
  // The name has a suffix that the test does not know, so it counts the files whose name starts
  // with the fixed part; rfind with position 0 tests just that.
  for (auto& e : std::filesystem::directory_iterator(h.DataDir()))
    if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
  // The store has to stay usable after the damage and write a new file that reads back.
  KeyValueStore::SetInt("Coin", 1);
  h.Frame();
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetInt("Coin"), 1);
}

namespace {
int AsideFiles(const std::string& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) ++n;
  return n;
}
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

// One entry that does not read costs only that key: the child's other progress stays, the file as
// it was is kept beside the store, and the next save leaves the entry out.
TEST(StoreTest, AnEntryThatDoesNotReadIsSkippedAndTheRestKept) {
  struct Bad {
    const char* entry;
    const char* why;
  };
  // The two integers out of range are 3000000000, above the limit of 2147483647, and -2147483649,
  // one below the smallest int. An entry must be an object holding exactly one value, so a bare 7
  // and a pair of int and float are both turned down.
  for (const Bad& b : {Bad{R"({"int": "many"})", R"("int" holding a string)"}, Bad{R"({"string": 5})", R"("string" holding a number)"},
                       Bad{R"({"int": 1.5})", R"("int" holding a number)"}, Bad{R"({"int": 3000000000})", "an int out of range"},
                       Bad{R"({"int": -2147483649})", "an int out of range"}, Bad{R"({"int": 1, "float": 2})", "not one value"},
                       Bad{"7", "not one value"}, Bad{R"({"bool": true})", R"("bool" holding a bool)"}}) {
    SCOPED_TRACE(b.entry);
    // A new harness for each entry keeps the count of moved files at one per round.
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
        // The copy must match byte for byte, as it is the only place where the unreadable entry is
        // still kept.
        EXPECT_EQ(ReadAll(e.path().string()), text);
      }
    h.Frame();
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 1);  // the saved file reads whole
    EXPECT_EQ(KeyValueStore::GetInt("LastLevel"), 3);
    EXPECT_FALSE(KeyValueStore::HasKey("Coin"));
  }
}

// The file a save writes is byte for byte the document the store always wrote: one built key by key
// and dumped with an indent of 1.
TEST(StoreTest, SavedBytesAreTheDocumentDumpOfTheValues) {
  // Builds the expected text independently of the store's own writer. The ordered JSON type keeps
  // insertion order, so the format marker comes first, and the map supplies the keys sorted.
  auto reference = [](const std::map<std::string, KeyValueStore::Value, std::less<>>& values) {
    nlohmann::ordered_json root;
    root["playbox-store"] = 1;
    // Made an object explicitly: with no keys to add, a default value would be dumped as null
    // instead of {}.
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
  // Values at the edges of the format. The smallest int is written as a subtraction because the
  // literal 2147483648 does not fit an int. 0.35f is widened to a double and comes out as
  // 0.3499999940395355, and 3.0f keeps its ".0". Negative zero compares equal to zero, so only the
  // comparison of bytes would notice a lost sign. The quotes, backslashes and control characters
  // test the escaping of keys and texts.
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

// Saves over and over in a child process killed at random moments; every reopen must find a
// complete state: each key pair equal, and the counter never going backwards.
TEST(StoreTest, KeepsTheLastCompleteStateWhenKilledDuringSaves) {
  Harness h;
  std::string dir = h.DataDir();
  // The fixed seed gives the same series of delays in each run, though where a kill lands still
  // depends on timing.
  std::mt19937 rng(12345);
  int lastSeen = -1;
  for (int round = 0; round < 12; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child never leaves this block, so it cannot run on into the checks below; the kill is
    // what ends it.
    if (pid == 0) {
      Log::SetPrint(false);
      EngineOptions o;
      o.dataDir = dir;
      o.seedGiven = true;
      Engine e(o);
      // Continues from the saved counter, which is why the value may not fall from one round to
      // the next.
      int n = KeyValueStore::GetInt("counter", 0);
      for (;;) {
        ++n;
        KeyValueStore::SetInt("counter", n);
        KeyValueStore::SetInt("copy", n);
        // The text has 100 to 499 x characters and then the counter. From n = 399 to n = 400 it
        // shrinks from 499 to 100, so saves also replace a longer file with a shorter one.
        KeyValueStore::SetString("text", std::string(static_cast<size_t>(100 + n % 400), 'x') + std::to_string(n));
        KeyValueStore::Save();
      }
    }
    // Waits between 2 and 32 milliseconds, which places the kill at varying points of the child's
    // work.
    usleep(static_cast<useconds_t>(2000 + rng() % 30000));
    kill(pid, SIGKILL);
    int status = 0;
    // The child must be gone before the file is opened, or it could still be writing; waiting also
    // removes its process entry.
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
    // Equal is allowed, since a child may be killed before it completes a save of its own.
    EXPECT_GE(counter, lastSeen);
    lastSeen = counter;
  }
  // Rounds without a file are skipped, so this makes sure that at least one save was really
  // examined.
  EXPECT_GT(lastSeen, 0);
}
