// Saves that fail: a full disk, a read-only folder, a damaged store in a read-only folder. Each gives
// one line, is tried again on a growing interval of the unscaled clock (frames stepped, never slept),
// loses nothing already saved, and one line tells when saving works again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreFiles.h"
#include "tests/support/FullDisk.h"
#include "engine/time/Clock.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using storetest::ReadAll;

std::vector<std::string> Named(const std::string& dir, const std::string& part) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path().string());
  return out;
}

// Whether nobody holds the lock a save takes on the folder.
bool FolderUnlocked(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (fd >= 0) ::close(fd);
  return free;
}

// A fault of the machine, in force until it is lifted or goes.
struct Fault {
  virtual ~Fault() = default;
  virtual void Lift() = 0;
};

// A disk with no room for the store.
struct FullDisk : Fault {
  testsupport::FullDisk disk;
  void Lift() override { disk.Lift(); }
};

// Files and folders that this process may not write, as for a player who is not their owner. Root
// writes anywhere, so as root this thread checks access as nobody meanwhile.
struct NoWriteAccess : Fault {
  std::vector<std::pair<std::string, fs::perms>> changed;
  bool asNobody = false;
  // paths: each with the permissions it gets; the folders above the first are opened to all.
  explicit NoWriteAccess(std::vector<std::pair<std::string, fs::perms>> paths) {
    for (fs::path up = fs::path(paths.front().first).parent_path(); up.has_parent_path() && up != up.root_path();
         up = up.parent_path()) {
      if (up.string().find("playbox-test-") == std::string::npos) continue;
      changed.emplace_back(up.string(), fs::status(up).permissions());
      fs::permissions(up, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    }
    for (auto& [path, perms] : paths) {
      changed.emplace_back(path, fs::status(path).permissions());
      fs::permissions(path, perms);
    }
    if (::geteuid() == 0) {
      ::setfsuid(65534);
      asNobody = static_cast<int>(::setfsuid(static_cast<uid_t>(-1))) == 65534;
    }
  }
  void Lift() override {
    if (asNobody) ::setfsuid(0);
    asNobody = false;
    for (auto it = changed.rbegin(); it != changed.rend(); ++it) fs::permissions(it->first, it->second);
    changed.clear();
  }
  ~NoWriteAccess() override { Lift(); }
};

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

std::unique_ptr<Fault> ReadOnlyFolder(const std::string& dir) {
  return std::make_unique<NoWriteAccess>(std::vector<std::pair<std::string, fs::perms>>{{dir, kReadOnlyFolder}});
}

}  // namespace

// After the first failed save: one error line, tries at 1, 3, 7 and 15 s, a change after a try brings
// the next one to 1 s after it, a paused game (time scale 0) tries all the same; the file keeps what
// was saved before, the folder is never left locked nor a temporary file left in it. When saving
// works again one line says so and every change is in the file; a save that still fails at exit says
// the changes are lost.
TEST(FailedSave, OneLineThenTriesOnAGrowingIntervalAndNothingSavedIsLost) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Fault>(const std::string& dir)> fault;
    const char* why;
  };
  const Case cases[] = {
      {"a full disk", [](const std::string&) { return std::make_unique<FullDisk>(); }, "File too large"},
      {"a read-only folder", ReadOnlyFolder, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    const std::string dir = h.DataDir(), path = dir + "/store.json";
    KeyValueStore::SetString("Outfit", "dress1");
    KeyValueStore::SetInt("Coin", 500);
    h.Frame();
    const std::string saved = ReadAll(path);
    ASSERT_FALSE(saved.empty());
    auto* state = Runtime::Current().FindService<KeyValueStore::State>();
    ASSERT_NE(state, nullptr);

    std::unique_ptr<Fault> fault = c.fault(dir);
    h.Logs().Clear();
    Clock::SetTimeScale(0);
    KeyValueStore::SetInt("Building", 5);
    const double start = Clock::UnscaledTime();
    std::vector<double> tries;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      if (frame == 20 * 60) KeyValueStore::SetInt("Coin", 450);
      const int before = state->failures;
      h.Frame();
      if (state->failures != before) tries.push_back(Clock::UnscaledTime() - start);
    }
    std::vector<double> expected = {0, 1, 3, 7, 15, 20};
    for (double& t : expected) t += Harness::kStep;
    ASSERT_EQ(tries.size(), expected.size()) << "the first tries at " << (tries.empty() ? -1 : tries[0]) << ", "
                                             << (tries.size() > 1 ? tries[1] : -1) << " s";
    for (size_t i = 0; i < tries.size(); ++i) EXPECT_NEAR(tries[i], expected[i], 1.5 * Harness::kStep) << "try " << i;
    ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("Store: cannot save " + path + " (")) << h.Logs().Errors().front();
    EXPECT_TRUE(h.Logs().ContainsError(c.why)) << h.Logs().Errors().front();
    EXPECT_EQ(ReadAll(path), saved);
    EXPECT_TRUE(Named(dir, ".tmp-").empty());
    EXPECT_TRUE(FolderUnlocked(dir));

    fault->Lift();
    ASSERT_TRUE(h.FramesUntil([&] { return !state->changed; }, 61));
    EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_EQ(h.Logs().Count("Store: saved " + path + " again after 6 failed tries"), 1) << h.Logs().Dump();
    h.Restart();
    EXPECT_EQ(KeyValueStore::GetString("Outfit"), "dress1");
    EXPECT_EQ(KeyValueStore::GetInt("Coin"), 450);
    EXPECT_EQ(KeyValueStore::GetInt("Building"), 5);

    // Still failing at exit: the one change since is lost, and said to be; the rest is as saved.
    fault = c.fault(dir);
    h.Logs().Clear();
    KeyValueStore::SetInt("Coin", 1);
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("Store: cannot save " + path + " at exit (")) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("the changes since the last save are lost"));
    EXPECT_EQ(KeyValueStore::GetInt("Coin"), 450);
    fault->Lift();
  }
}

// A damaged store in a folder that cannot be written: one line for the damage and one for the save,
// however long the game runs; once the folder can be written, the damaged file is kept beside the
// store before the store is written over it.
TEST(FailedSave, ADamagedStoreInAReadOnlyFolderIsKeptBeforeItIsWrittenOver) {
  const std::string whole = KeyValueStore::Serialize(
      {{"Coin", 500}, {"LastLevel", 3}, {"DressUpData", std::string("{Hat|hat2}&{Dress|dress1}&")}});
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.find("\"LastLevel\"") + 5), "is damaged; kept 2 entries"},
      {"no store at all", "garbage", "is damaged and reads as empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    const std::string dir = h.DataDir(), path = dir + "/store.json";
    std::ofstream(path, std::ios::binary) << c.text;
    auto fault = ReadOnlyFolder(dir);
    h.Restart();
    KeyValueStore::SetInt("Building", 5);
    h.Seconds(120);
    ASSERT_EQ(h.Logs().ErrorCount(), 2) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError(c.line)) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().ContainsError("Store: cannot save " + path)) << h.Logs().Dump();
    EXPECT_EQ(ReadAll(path), c.text);

    fault->Lift();
    auto* state = Runtime::Current().FindService<KeyValueStore::State>();
    ASSERT_TRUE(h.FramesUntil([&] { return !state->changed; }, 61));
    EXPECT_EQ(h.Logs().ErrorCount(), 2) << h.Logs().Dump();
    const auto aside = Named(dir, "store.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), c.text);
    EXPECT_EQ(h.Logs().Count("Store: the damaged " + path + " is kept as " + aside[0]), 1) << h.Logs().Dump();
    h.Logs().Clear();
    h.Restart();
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    EXPECT_EQ(KeyValueStore::GetInt("Building"), 5);
  }
}

// A store file this game may not read (left by a run as another user) is never written over unread:
// it is moved aside at the start, with one line, and the game saves beside it.
TEST(FailedSave, AStoreThatCannotBeReadIsMovedAsideNotWrittenOver) {
  Harness h;
  const std::string dir = h.DataDir(), path = dir + "/store.json";
  const std::string text = KeyValueStore::Serialize({{"Coin", 500}});
  std::ofstream(path, std::ios::binary) << text;
  NoWriteAccess fault({{dir, fs::perms::all}, {path, fs::perms::none}});
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetInt("Coin", -1), -1);
  KeyValueStore::SetInt("Building", 5);
  h.Frame();
  fault.Lift();
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_TRUE(h.Logs().ContainsError("Store: cannot read " + path + " (Permission denied)")) << h.Logs().Dump();
  const auto aside = Named(dir, "store.json.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  fs::permissions(aside[0], fs::perms::owner_read);
  EXPECT_EQ(ReadAll(aside[0]), text);
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetInt("Building"), 5);
}

// A folder this game may write but not read (mode 0333: its files can be made and replaced, not
// listed) cannot be opened to be locked: it is saved into as a folder that takes no locks is, during
// play and at exit, with no line.
TEST(FailedSave, AFolderThatCanBeWrittenButNotReadSavesAsOneThatTakesNoLocks) {
  Harness h;
  const std::string dir = h.DataDir(), path = dir + "/store.json";
  KeyValueStore::SetInt("Coin", 500);
  h.Frame();
  constexpr fs::perms kWriteOnly = fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                   fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec;
  NoWriteAccess fault({{dir, kWriteOnly}});
  if (::geteuid() == 0 && !fault.asNobody) GTEST_SKIP() << "this thread cannot check access as nobody";
  ASSERT_LT(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), 0) << "the folder reads";
  KeyValueStore::SetInt("Building", 5);
  h.Frame();
  EXPECT_FALSE(Runtime::Current().FindService<KeyValueStore::State>()->changed);
  KeyValueStore::SetInt("Coin", 450);
  h.Restart();
  fault.Lift();
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  EXPECT_EQ(KeyValueStore::GetInt("Building"), 5);
  EXPECT_EQ(KeyValueStore::GetInt("Coin"), 450);
  EXPECT_TRUE(Named(dir, ".tmp-").empty());
}
