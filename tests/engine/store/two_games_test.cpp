// Two games on one data folder (a parent who starts the game twice): each a process of its own. The
// other game is a child process with an engine of its own on the same folder, driven line by line over
// pipes; every step waits for its reply, so the two take turns exactly as the script says. A frame of
// this game never waits for the other's lock: how long it waits by its own doing is read from the
// kernel's count of the thread's times, which a busy machine does not stretch.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StalledWrite.h"
#include "tests/engine/store/StoreFiles.h"
#include "tests/support/ThreadTimes.h"

using namespace engine;

namespace {

using storetest::ReadAll;

// The store's file as "key=value" pairs in key order (every value here is a string).
std::string OnDisk(const std::string& dir) {
  KeyValueStore::Values values;
  if (!KeyValueStore::Parse(ReadAll(dir + "/store.json"), values)) return "(no store)";
  std::string out;
  for (auto& [k, v] : values)
    out += (out.empty() ? "" : " ") + k + "=" + (std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "?");
  return out;
}

// Whether a game waits for its turn at the folder's lock: its save marks the folder so.
bool AGameWaits(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct flock f {};
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
  f.l_len = 1;
  const bool waits = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
  if (fd >= 0) ::close(fd);
  return waits;
}

// What a game does at one line of the script: "set KEY VALUE", "del KEY", "clear", "frame", "get KEY"
// (answers "=VALUE" or "none"); "hold" takes the folder's lock as a save does and reads the file,
// "put KEY VALUE" writes what it read with KEY set, as a save caught between its read and its write,
// "release" lets the lock go, and "release-when-waited" lets it go once a game waits for it (or the
// next line comes, so that a game that never waits cannot hold the script up).
struct Player {
  std::string dir;
  std::function<void()> frame;
  std::function<bool()> told = [] { return false; };
  int lock = -1;
  std::string held;

  std::string Do(const std::string& line) {
    std::istringstream in(line);
    std::string verb, key, value;
    in >> verb >> key >> value;
    if (verb == "set") {
      KeyValueStore::SetString(key, value);
    } else if (verb == "del") {
      KeyValueStore::DeleteKey(key);
    } else if (verb == "clear") {
      KeyValueStore::DeleteAll();
    } else if (verb == "frame") {
      frame();
    } else if (verb == "get") {
      return KeyValueStore::HasKey(key) ? "=" + KeyValueStore::GetString(key) : "none";
    } else if (verb == "hold") {
      lock = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) return "busy";
      held = ReadAll(dir + "/store.json");
    } else if (verb == "put") {
      KeyValueStore::Values values;
      KeyValueStore::Parse(held, values);
      values[key] = value;
      if (!KeyValueStore::WriteFileAtomically(dir + "/store.json", KeyValueStore::Serialize(values))) return "failed";
    } else if (verb == "release" || verb == "release-when-waited") {
      while (verb != "release" && !AGameWaits(dir) && !told()) ::usleep(200);
      ::close(lock);
      lock = -1;
    } else {
      return "unknown: " + line;
    }
    return "ok";
  }
};

// The other game: forked, with an engine of its own on dir, until it is told to quit.
class OtherGame {
 public:
  explicit OtherGame(const std::string& dir) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(toChild[1]);
      ::close(fromChild[0]);
      Run(dir, ::fdopen(toChild[0], "r"), ::fdopen(fromChild[1], "w"));
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    to_ = ::fdopen(toChild[1], "w");
    from_ = ::fdopen(fromChild[0], "r");
  }
  ~OtherGame() {
    if (pid_ <= 0) return;
    Do("quit");
    std::fclose(to_);
    std::fclose(from_);
    ::waitpid(pid_, nullptr, 0);
  }
  std::string Do(const std::string& line) {
    Send(line);
    return Reply();
  }
  // A step whose reply is read later: meanwhile this game goes on.
  void Send(const std::string& line) {
    if (!to_) return;
    std::fprintf(to_, "%s\n", line.c_str());
    std::fflush(to_);
  }
  std::string Reply() {
    if (!to_ || !from_) return "(no other game)";
    char reply[4096];
    if (!std::fgets(reply, sizeof reply, from_)) return "(the other game is gone)";
    std::string r(reply);
    if (!r.empty() && r.back() == '\n') r.pop_back();
    return r;
  }

 private:
  [[noreturn]] static void Run(const std::string& dir, FILE* in, FILE* out) {
    Log::SetPrint(false);
    std::optional<LogCapture> logs;
    logs.emplace();
    EngineOptions o;
    o.dataDir = dir;
    o.seedGiven = true;
    o.headless = true;
    std::optional<Engine> engine;
    engine.emplace(o);
    Player player{dir, [&] { engine->Step(Harness::kStep); }, [in] {
                    pollfd p{::fileno(in), POLLIN, 0};
                    return ::poll(&p, 1, 0) > 0;
                  }};
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
      std::string command(line);
      if (!command.empty() && command.back() == '\n') command.pop_back();
      std::string reply;
      if (command == "quit") {
        engine.reset();
        reply = "ok";
      } else if (command == "errors") {
        reply = std::to_string(logs->ErrorCount()) + " " + (logs->ErrorCount() ? logs->Errors().front() : "");
      } else if (command == "stall") {
        // Its next save is held in its write ("stalled" answers the frame, "go" lets it on).
        reply = storetest::StallNextWrite(::fileno(out), ::fileno(in)) ? "ok" : "cannot stall";
      } else if (command == "failures") {
        auto* s = Runtime::Current().FindService<KeyValueStore::State>();
        reply = s ? std::to_string(s->failures) : "none";
      } else if (command == "go") {
        reply = "ok";  // the held save's frame, which the word went on
      } else {
        reply = player.Do(command);
      }
      std::fprintf(out, "%s\n", reply.c_str());
      std::fflush(out);
      if (command == "quit") ::_exit(0);
    }
    ::_exit(1);
  }

  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

struct Line {
  char who;            // 'A' this game (in this process), 'B' the other game, 'F' the file on disk
  const char* what;    // the step, or for 'F' the file's whole content
  const char* expect;  // the reply expected, or nullptr for "ok"
};

// Plays a script, each line in turn, until a reply or the file is not as it expects.
void PlayScript(const std::vector<Line>& script, Player& a, OtherGame& b, const std::string& dir) {
  for (size_t i = 0; i < script.size(); ++i) {
    const Line& l = script[i];
    SCOPED_TRACE("line " + std::to_string(i) + ": " + l.who + " " + l.what);
    if (l.who == 'F') {
      ASSERT_EQ(OnDisk(dir), l.what);
      continue;
    }
    const std::string reply = l.who == 'A' ? a.Do(l.what) : b.Do(l.what);
    ASSERT_EQ(reply, l.expect ? l.expect : "ok");
  }
}

// This game with "Outfit" saved as "old", and the other game started on its folder after it.
class TwoGamesOverASave : public ::testing::Test {
 protected:
  TwoGamesOverASave() {
    KeyValueStore::SetString("Outfit", "old");
    h.Frame();
    b = std::make_unique<OtherGame>(dir);
  }
  Harness h;
  const std::string dir = h.DataDir();
  std::unique_ptr<OtherGame> b;
  Player a{dir, [this] { h.Frame(); }};
};

}  // namespace

// Each game saves only what it changed, over what the file holds at that moment, and takes in the
// other's keys: an outfit saved by one is never written back to the old one by the other, a key
// deleted by one is not brought back by the other's copy, and clearing the store clears it for both.
TEST(TwoGames, NeitherGameLosesWhatTheOtherSaved) {
  Harness h;
  const std::string dir = h.DataDir();
  KeyValueStore::Values start = {{"Building", std::string("0")}, {"Coin", std::string("500")},
                                 {"Hat", std::string("red")},    {"Outfit", std::string("old")},
                                 {"Pet", std::string("cat")}};
  ASSERT_TRUE(KeyValueStore::WriteFileAtomically(dir + "/store.json", KeyValueStore::Serialize(start)));
  h.Restart();
  OtherGame b(dir);
  Player a{dir, [&] { h.Frame(); }};
  PlayScript({
      // Both read the store as they start.
      {'A', "get Coin", "=500"},
      {'B', "get Coin", "=500"},
      // The filed case: the dress-up saves a new outfit, the level its building a moment later.
      {'B', "set Outfit new"},
      {'B', "frame"},
      {'A', "set Building 5"},
      {'A', "frame"},
      {'F', "Building=5 Coin=500 Hat=red Outfit=new Pet=cat"},
      {'A', "get Outfit", "=new"},  // taken in by the level's save
      // A deletion by either game holds against the other's older copy.
      {'B', "del Hat"},
      {'B', "frame"},
      {'A', "set Coin 400"},
      {'A', "frame"},
      {'A', "del Pet"},
      {'A', "frame"},
      {'B', "set Outfit newer"},
      {'B', "frame"},
      {'F', "Building=5 Coin=400 Outfit=newer"},
      {'B', "get Building", "=5"},
      {'B', "get Pet", "none"},
      {'A', "get Hat", "none"},
      // Both change one key: the later save has it.
      {'A', "set Outfit mine"},
      {'B', "set Outfit yours"},
      {'A', "frame"},
      {'B', "frame"},
      {'F', "Building=5 Coin=400 Outfit=yours"},
      // A parent's "clear the save" in one game: the other's next save brings nothing back.
      {'A', "clear"},
      {'A', "frame"},
      {'B', "set Star gold"},
      {'B', "frame"},
      {'F', "Star=gold"},
      {'B', "get Coin", "none"},
  }, a, b, dir);
  EXPECT_EQ(b.Do("errors"), "0 ");
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  h.Restart();
  EXPECT_EQ(KeyValueStore::GetString("Star"), "gold");
  EXPECT_FALSE(KeyValueStore::HasKey("Outfit"));
}

// The other game is in the middle of its save (it holds the lock and has read the file): this game's
// frame does not wait for it, nor write, and tries again at the next frame's end. Once the other has
// written, the next try saves over what it wrote. A lock held for over a second is one failed save,
// with one line, tried again on the retry interval, and saved once it comes free.
TEST_F(TwoGamesOverASave, AFrameNeverWaitsForTheLockOfTheOtherGamesSave) {
  if (!testsupport::WaitClock::Available()) GTEST_SKIP() << "the kernel does not count the thread's times here";
  auto* state = Runtime::Current().FindService<KeyValueStore::State>();
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(b->Do("hold"), "ok");
  a.Do("set Building 5");
  testsupport::WaitClock waited;
  for (int frame = 0; frame < 30; ++frame) a.Do("frame");
  EXPECT_LT(waited.Seconds(), 0.2) << "half a second of frames waited for the lock";
  EXPECT_EQ(OnDisk(dir), "Outfit=old");
  EXPECT_EQ(state->failures, 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  ASSERT_EQ(b->Do("put Outfit new"), "ok");
  ASSERT_EQ(b->Do("release"), "ok");
  a.Do("frame");
  EXPECT_EQ(OnDisk(dir), "Building=5 Outfit=new");

  // Held on: after a second of tries, one line; saved at the first try once it is free.
  ASSERT_EQ(b->Do("hold"), "ok");
  a.Do("set Building 6");
  waited.Restart();
  h.Seconds(3);
  EXPECT_LT(waited.Seconds(), 0.5) << "three seconds of frames waited for the lock";
  EXPECT_EQ(state->failures, 2) << "the try at a second, and the next a second later";
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_TRUE(h.Logs().ContainsError("Store: cannot save " + dir + "/store.json (another game has held the lock on " +
                                     dir + " for over a second)"))
      << h.Logs().Errors().front();
  ASSERT_EQ(b->Do("release"), "ok");
  ASSERT_TRUE(h.FramesUntil([&] { return state->failures == 0; }, 5));
  EXPECT_EQ(OnDisk(dir), "Building=6 Outfit=new");
  EXPECT_EQ(h.Logs().Count("Store: saved " + dir + "/store.json again after 2 failed tries"), 1) << h.Logs().Dump();
  // The lock went with the save: the other game takes it at once.
  EXPECT_EQ(b->Do("hold"), "ok");
  EXPECT_EQ(b->Do("release"), "ok");
}

// The other game's own save is held between its read of the file and its write: no save of this game
// writes the file meanwhile, since the new file would be written over by one made from what the other
// read before. Let go, the held write fails (as on a full disk) and both saves go in on their next
// tries, each over the other's.
TEST_F(TwoGamesOverASave, NoSaveWritesBetweenTheOtherGamesReadAndItsWrite) {
  ASSERT_EQ(b->Do("set Outfit new"), "ok");
  ASSERT_EQ(b->Do("stall"), "ok");
  ASSERT_EQ(b->Do("frame"), "stalled");
  a.Do("set Building 5");
  for (int frame = 0; frame < 5; ++frame) a.Do("frame");
  EXPECT_EQ(OnDisk(dir), "Outfit=old") << "written while the other game's save was under way";
  ASSERT_EQ(b->Do("go"), "ok");
  ASSERT_EQ(b->Do("failures"), "1");
  a.Do("frame");
  for (int frame = 0; frame < 90 && b->Do("failures") != "0"; ++frame) b->Do("frame");
  EXPECT_EQ(OnDisk(dir), "Building=5 Outfit=new");
  EXPECT_EQ(b->Do("get Building"), "=5");
}

// Two games that both save at every frame each get their turn: a game whose save found the lock held
// has the next one, the other's next save letting it go by. A game that waits and never takes its
// turn (stopped) holds the other up for one try, no more.
TEST(TwoGames, TwoGamesSavingAtEveryFrameTakeTurns) {
  Harness h;
  const std::string dir = h.DataDir();
  OtherGame b(dir);
  Player a{dir, [&] { h.Frame(); }};
  PlayScript({
      {'B', "get Star", "none"},
      // This game's save finds the lock held: the other game's next save lets it go first.
      {'B', "hold"},
      {'A', "set Star gold"},
      {'A', "frame"},
      {'B', "release"},
      {'B', "set Outfit b1"},
      {'B', "frame"},
      {'F', "(no store)"},
      {'A', "frame"},
      {'F', "Star=gold"},
      {'B', "frame"},
      {'F', "Outfit=b1 Star=gold"},
      // This game waits and then stands still: the other saves at its second try.
      {'B', "hold"},
      {'A', "set Star silver"},
      {'A', "frame"},
      {'B', "release"},
      {'B', "set Outfit b2"},
      {'B', "frame"},
      {'B', "frame"},
      {'F', "Outfit=b2 Star=gold"},
      {'A', "frame"},
      {'F', "Outfit=b2 Star=silver"},
  }, a, b, dir);
  EXPECT_EQ(b.Do("errors"), "0 ");
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The last save waits for the lock: the changes go in once the other game lets it go. Held for good
// (the other game stopped in its save), the exit gives up after two seconds, with one line that says
// the changes since the last save are lost; what was saved before stays.
TEST_F(TwoGamesOverASave, TheLastSaveWaitsForTheLockAndSaysWhenItNeverComes) {
  ASSERT_EQ(b->Do("hold"), "ok");
  KeyValueStore::SetString("Building", "5");
  b->Send("release-when-waited");
  h.Restart();
  b->Send("release");
  ASSERT_EQ(b->Reply(), "ok");
  ASSERT_EQ(b->Reply(), "ok");
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  EXPECT_EQ(OnDisk(dir), "Building=5 Outfit=old");

  ASSERT_EQ(b->Do("hold"), "ok");
  KeyValueStore::SetString("Building", "6");
  h.Logs().Clear();
  h.Restart();
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_TRUE(h.Logs().ContainsError("Store: cannot save " + dir + "/store.json at exit (another game has held the lock on " +
                                     dir + " for 2 s); the changes since the last save are lost"))
      << h.Logs().Errors().front();
  EXPECT_EQ(OnDisk(dir), "Building=5 Outfit=old");
  ASSERT_EQ(b->Do("release"), "ok");
}
