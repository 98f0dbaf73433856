#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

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
    out << R"({"playbox-store": 1, "values": {"Coin": {"int": 5}, "Ha)";
  }
  h.Restart();
  h.Logs().Clear();
  EXPECT_EQ(KeyValueStore::GetInt("Coin", -1), -1);
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("damaged"));
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(h.DataDir()))
    if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
  KeyValueStore::SetInt("Coin", 1);
  h.Frame();
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetInt("Coin"), 1);
}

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
    usleep(static_cast<useconds_t>(2000 + rng() % 30000));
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
}
