// Story level 3 with a stored building of 1,000 small walls, two wide and 500 high, each overlapping
// the walls around it: loading it with its first contact pass (every contact entered), 60 contact
// passes after it, and leaving the level. Beside it, in the same run, the plain baseline: the same
// level with a building of 100 walls, 50 high, and with one wall, whose cost both subtract. Prints
// each (median of the runs) and the ratio of the cost per wall at 1,000 to that at 100: about 1 while
// the level grows with its pieces, 10 with their square.
//   build/bench/scenes/lv3_pieces [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/AllModules.h"
#include "src/scenes/story/PuzzleCtrl.h"

using namespace engine;

namespace {

constexpr int kPieces = 1000;
constexpr int kBaseline = 100;
constexpr int kColumns = 2;
constexpr int kPasses = 60;
using Clock = std::chrono::steady_clock;

std::string Walls(int pieces) {
  std::string s;
  for (int i = 0; i < pieces; ++i)
    s += R"({"key":"qiang","position":{"x":)" + std::to_string(-200 + 44 * (i % kColumns)) + R"(,"y":)" +
         std::to_string(-25 + 24 * (i / kColumns)) + R"(,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  return s;
}

struct Run {
  double firstMs = 0, framesMs = 0, leaveMs = 0;
  long long pairs = 0;  // compared by the last contact pass
};

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

Run Play(PlayHarness& h, int pieces) {
  // The level starts with nothing stored; the building is loaded by hand, timed with its first
  // contact pass (every contact entered), apart from the level's own first frame.
  KeyValueStore::SetString("Puzzle", "");
  if (!h.LoadScene("LV3")) {
    std::fprintf(stderr, "lv3_pieces: LV3 does not load\n%s", h.Logs().Dump().c_str());
    std::exit(1);
  }
  h.Frame();
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  KeyValueStore::SetString("Puzzle", Walls(pieces));
  Run run;
  const auto t0 = Clock::now();
  ctrl->Load();
  Physics2D::RunContacts();
  const auto t1 = Clock::now();
  for (int i = 0; i < kPasses; ++i) Physics2D::RunContacts();
  const auto t2 = Clock::now();
  run.pairs = Physics2D::ContactPairTests();
  h.LoadSceneText("Bench", R"({"objects": []})");
  const auto t3 = Clock::now();
  run.firstMs = Ms(t0, t1);
  run.framesMs = Ms(t1, t2);
  run.leaveMs = Ms(t2, t3);
  return run;
}

// On a shared machine the middle run is steadier than the mean.
double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  PlayHarness h(o);
  Scenes::LoadBuildList();
  const int sizes[] = {1, kBaseline, kPieces};
  std::vector<double> first[3], frames[3], leave[3];
  long long pairs[3] = {};
  Play(h, kPieces);  // warm the template and sprite caches
  for (int r = 0; r < runs; ++r)
    for (int k = 0; k < 3; ++k) {
      Run run = Play(h, sizes[k]);
      first[k].push_back(run.firstMs);
      frames[k].push_back(run.framesMs);
      leave[k].push_back(run.leaveMs);
      pairs[k] = run.pairs;
    }
  double l[3], f[3], e[3];
  for (int k = 0; k < 3; ++k) {
    l[k] = Median(first[k]);
    f[k] = Median(frames[k]);
    e[k] = Median(leave[k]);
  }
  const double scale = static_cast<double>(kPieces - 1) / (kBaseline - 1);
  auto ratio = [&](const double* v) { return (v[2] - v[0]) / (scale * (v[1] - v[0])); };
  std::printf("lv3_pieces load_and_first_pass_ms 1=%.2f %d=%.2f %d=%.2f per_piece_ratio=%.2f\n", l[0], kBaseline, l[1],
              kPieces, l[2], ratio(l));
  std::printf("lv3_pieces %d_contact_passes_ms 1=%.2f %d=%.2f %d=%.2f per_piece_ratio=%.2f\n", kPasses, f[0], kBaseline,
              f[1], kPieces, f[2], ratio(f));
  std::printf("lv3_pieces leave_ms 1=%.2f %d=%.2f %d=%.2f per_piece_ratio=%.2f\n", e[0], kBaseline, e[1], kPieces, e[2],
              ratio(e));
  const double p[3] = {static_cast<double>(pairs[0]), static_cast<double>(pairs[1]), static_cast<double>(pairs[2])};
  std::printf("lv3_pieces pairs_compared_per_pass 1=%.0f %d=%.0f %d=%.0f per_piece_ratio=%.2f\n", p[0], kBaseline, p[1],
              kPieces, p[2], ratio(p));
  return 0;
}
