// Story level 3 with stored buildings, in two shapes.
//
// A pile: 1,000 walls stored at one spot on the ground (a child tapping a palette cell again and
// again), so every wall touches every other and each lists all the others. Loading the level to its
// first frame, 60 frames after it, 60 frames with one wall moved within the pile and then away and
// back, and the contact pass alone against a flat pass over the same pairs in the same run (the
// exact test of each pair and a stay told to both sides, without the broad phase, the comparison
// with the last pass or the lookup of the receivers): once over the still pile, and once with the
// whole building nudged, so that every pair is looked at again. Prints their ratios, the bytes the
// pass keeps per touching pair and the lists per listed contact, and the peak memory of the process
// once the pile has played (before the flat pass's own list). Then a finger over the pile: its top
// wall taken onto the arm and dragged to and fro over the others, every one of them under the finger,
// its frames against the still frames of the same pile (a plain frame): at 1,000 walls and at 5,000,
// where the first frame is printed too (25 million contact enters). The pile is timed in the
// thread's processor time, so other work on the machine does not count.
//
// Walls: a building of 1,000 small walls, two wide and 500 high, each overlapping the walls around
// it: loading it with its first contact pass (every contact entered), 60 contact passes after it,
// and leaving the level. Beside it, in the same run, the plain baseline: the same level with a
// building of 100 walls, 50 high, and with one wall, whose cost both subtract. Prints each (median
// of the runs) and the ratio of the cost per wall at 1,000 to that at 100: about 1 while the level
// grows with its pieces, 10 with their square.
//   build/bench/scenes/lv3_pieces [runs] [piled walls] [larger pile]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayDriver.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/AllModules.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "src/scenes/story/PuzzleStartArea.h"

using namespace engine;

namespace {

constexpr int kPieces = 1000;
constexpr int kBaseline = 100;
constexpr int kColumns = 2;
constexpr int kPasses = 60;
constexpr int kPiled = 1000;
constexpr int kLargerPile = 5000;
using Clock = std::chrono::steady_clock;

std::string Wall(int x, int y) {
  return R"({"key":"qiang","position":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
         R"(,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
}

std::string Walls(int pieces) {
  std::string s;
  for (int i = 0; i < pieces; ++i) s += Wall(-200 + 44 * (i % kColumns), -25 + 24 * (i / kColumns));
  return s;
}

// On the ground, all at one spot.
std::string Pile(int pieces) {
  std::string s;
  for (int i = 0; i < pieces; ++i) s += Wall(0, -25);
  return s;
}

struct Run {
  double firstMs = 0, framesMs = 0, leaveMs = 0;
  long long pairs = 0;  // compared by the last contact pass
};

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// This thread's processor time: what the pile costs, whatever else the machine runs meanwhile.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// On a shared machine the middle run is steadier than the mean.
double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void LoadLevel(PlayHarness& h) {
  if (!h.LoadScene("LV3")) {
    std::fprintf(stderr, "lv3_pieces: LV3 does not load\n%s", h.Logs().Dump().c_str());
    std::exit(1);
  }
}

Run Play(PlayHarness& h, int pieces) {
  // The level starts with nothing stored; the building is loaded by hand, timed with its first
  // contact pass (every contact entered), apart from the level's own first frame.
  KeyValueStore::SetString("Puzzle", "");
  LoadLevel(h);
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

// A touching pair as the flat pass sees it: both outlines and both handlers, found beforehand.
struct FlatPair {
  Collider2D *a, *b;
  const Shape2D *sa, *sb;
  ContactHandler *ha, *hb;
};

ContactHandler* HandlerOf(Collider2D* c) {
  for (auto& comp : c->GetObject()->Components())
    if (auto* h = dynamic_cast<ContactHandler*>(comp.get())) return h;
  return nullptr;
}

// The top wall of the pile taken onto the arm and dragged to and fro over the others, the finger
// over all of them at every frame: the median frame against the median still frame of the pile.
void DragOverThePile(PlayHarness& h, int pieces, const std::vector<double>& still) {
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  std::vector<PuzzleItem*> pile = ctrl->Gather();
  Vec2 at;
  if (pile.empty() || !PlayDriver::ScreenPointOf(pile.back()->GetObject(), at)) {
    std::fprintf(stderr, "lv3_pieces: no pile to drag over\n");
    std::exit(1);
  }
  h.Press(at);
  h.Frame();
  if (!ctrl->operatingArmCtrl || !ctrl->operatingArmCtrl->isActive) {
    std::fprintf(stderr, "lv3_pieces: the top wall is not on the arm\n");
    std::exit(1);
  }
  std::vector<double> drag;
  for (int i = 0; i < kPasses; ++i) {
    h.Driver().MoveTo(at + Vec2{static_cast<float>(i % 2 ? 6 : -6), static_cast<float>(i % 3)}, 0);
    const double f0 = CpuMs();
    h.Frame();
    drag.push_back(CpuMs() - f0);
  }
  h.Release();
  h.Frames(30);
  const double plain = Median(still);
  std::printf("lv3_pieces pile_%d drag_frame_ms median=%.2f worst=%.2f plain_frame_ms=%.2f drag_over_plain=%.2f\n",
              pieces, Median(drag), *std::max_element(drag.begin(), drag.end()), plain, Median(drag) / plain);
}

// The pile loaded with the level, its frames, a drag over it, and (whole) a piece moved within it and
// its contact pass against the flat one.
void PlayPile(PlayHarness& h, int pieces, int runs, bool whole) {
  KeyValueStore::SetString("Puzzle", Pile(pieces));
  const double t0 = CpuMs();
  LoadLevel(h);
  h.Frame();
  const double firstMs = CpuMs() - t0;
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  size_t firm = 0, listed = 0;
  std::vector<Collider2D*> colliders;
  for (PuzzleItem* p : ctrl->Gather()) {
    firm += p->isFirm;
    listed += p->collisionGOs.size();
    colliders.push_back(p->GetObject()->GetComponent<Collider2D>());
  }
  if (firm != static_cast<size_t>(pieces) || listed != static_cast<size_t>(pieces) * static_cast<size_t>(pieces)) {
    std::fprintf(stderr, "lv3_pieces: the pile stands wrong: %zu firm, %zu contacts listed\n", firm, listed);
    std::exit(1);
  }
  colliders.push_back(ctrl->puzzleStartArea->GetObject()->GetComponent<Collider2D>());
  std::vector<double> frames;
  for (int i = 0; i < kPasses; ++i) {
    const double f0 = CpuMs();
    h.Frame();
    frames.push_back(CpuMs() - f0);
  }
  const double worstFrame = *std::max_element(frames.begin(), frames.end());
  std::printf("lv3_pieces pile_%d first_frame_ms=%.1f frame_ms median=%.2f worst=%.2f\n", pieces, firstMs,
              Median(frames), worstFrame);
  if (!whole) {
    DragOverThePile(h, pieces, frames);
    h.LoadSceneText("Bench", R"({"objects": []})");
    return;
  }
  const double playedPeakMb = PeakMb();
  size_t listBytes = 0;
  for (PuzzleItem* p : ctrl->Gather()) listBytes += p->collisionGOs.Bytes();

  // A child at the pile: one piece moved within it, then away and back, a frame each.
  Transform* moved = ctrl->Gather()[pieces / 2]->GetTransform();
  const Vec3 home = moved->LocalPosition();
  std::vector<double> moving;
  for (int i = 0; i < kPasses; ++i) {
    const float dx = i < kPasses / 2 ? static_cast<float>(i % 4) : (i % 2 ? 0.0f : 5000.0f);
    moved->SetLocalPosition(home + Vec3{dx, 0, 0});
    const double f0 = CpuMs();
    h.Frame();
    moving.push_back(CpuMs() - f0);
  }
  moved->SetLocalPosition(home);
  h.Frame();

  std::vector<ContactHandler*> handlers;
  for (Collider2D* c : colliders) handlers.push_back(HandlerOf(c));
  std::vector<FlatPair> flat;
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      if (colliders[i]->IsTouching(colliders[j]))
        flat.push_back({colliders[i], colliders[j], &colliders[i]->WorldShape(), &colliders[j]->WorldShape(),
                        handlers[i], handlers[j]});
  const size_t kept = Physics2D::ContactPairCount();
  if (kept != flat.size()) {
    std::fprintf(stderr, "lv3_pieces: the contact pass keeps %zu pairs, %zu touch\n", kept, flat.size());
    std::exit(1);
  }
  // The pass over the still pile, and over the pile once every piece moved (the building nudged),
  // each against the flat pass in the same run.
  Transform* area = ctrl->factoryArea.Get();
  const Vec3 areaAt = area->LocalPosition();
  auto flatPass = [&] {
    for (const FlatPair& p : flat)
      if (Geometry2D::Overlap(*p.sa, *p.sb)) {
        p.ha->OnContactStay(p.b);
        p.hb->OnContactStay(p.a);
      }
  };
  std::vector<double> pass, plain, full, fullPlain;
  for (int r = 0; r < std::max(15, runs); ++r) {
    const double c0 = CpuMs();
    Physics2D::RunContacts();
    const double c1 = CpuMs();
    flatPass();
    const double c2 = CpuMs();
    area->SetLocalPosition(areaAt + Vec3{r % 2 ? 0.0f : 0.5f, 0, 0});
    const double c3 = CpuMs();
    Physics2D::RunContacts();
    const double c4 = CpuMs();
    flatPass();
    const double c5 = CpuMs();
    pass.push_back(c1 - c0);
    plain.push_back(c2 - c1);
    full.push_back(c4 - c3);
    fullPlain.push_back(c5 - c4);
  }
  if (Physics2D::ContactPairCount() != kept) {
    std::fprintf(stderr, "lv3_pieces: the nudged pile keeps %zu pairs, %zu before\n", Physics2D::ContactPairCount(), kept);
    std::exit(1);
  }
  const double bytesPerPair = static_cast<double>(Physics2D::ContactPairBytes()) / static_cast<double>(kept);
  std::printf("lv3_pieces pile_%d moving_frame_ms median=%.2f worst=%.2f\n", pieces, Median(moving),
              *std::max_element(moving.begin(), moving.end()));
  std::printf("lv3_pieces pile_%d contact_pass_ms=%.2f flat_pass_ms=%.2f contact_over_flat=%.2f pairs=%zu\n", pieces,
              Median(pass), Median(plain), Median(pass) / Median(plain), kept);
  std::printf("lv3_pieces pile_%d moved_pass_ms=%.2f flat_pass_ms=%.2f moved_over_flat=%.2f\n", pieces, Median(full),
              Median(fullPlain), Median(full) / Median(fullPlain));
  std::printf("lv3_pieces pile_%d bytes_per_kept_pair=%.1f list_bytes_per_contact=%.1f peak_mb=%.0f\n", pieces,
              bytesPerPair, static_cast<double>(listBytes) / static_cast<double>(listed), playedPeakMb);
  DragOverThePile(h, pieces, frames);
  h.LoadSceneText("Bench", R"({"objects": []})");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const int piled = argc > 2 ? std::max(2, std::atoi(argv[2])) : kPiled;
  const int larger = argc > 3 ? std::max(2, std::atoi(argv[3])) : kLargerPile;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  PlayHarness h(o);
  Scenes::LoadBuildList();
  // First, while the process's peak is the pile's own.
  PlayPile(h, piled, runs, true);
  PlayPile(h, larger, runs, false);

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
