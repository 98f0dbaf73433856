#pragma once
// The soak's watch over every frame it steps: what a child moves is never lost, nothing of a scene
// outlives it, the time scale is not left frozen by a scene change, and no frame stalls.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PLAYBOX_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYBOX_SOAK_ASAN 1
#endif
#endif
#ifdef PLAYBOX_SOAK_ASAN
// The sanitizer's allocator count (its header is not shipped with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/Input.h"
#include "engine/object/Find.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "src/dressup/TipQuanBtn.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/hands/ItemCarry.h"
#include "src/interaction/hands/ItemTrigger.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/interaction/drags/UIDragAbility.h"
#include "src/interaction/drags/UIDragFSM.h"
#include "src/publishing/DHInterAD.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/stepgames/YouQiTongGame.h"
#include "src/scenes/story/DragImage.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/DragImage_lv6.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/Piont.h"
#include "src/scenes/story/PuzzleItem.h"
#include "tests/support/ThreadTimes.h"

namespace play {

// Roots of the objects kept across scene changes, each with why it is kept, and whether it may show
// something once a change is over. Anything else kept, or shown by one of these, fails the soak.
struct KeptObject {
  const char* root;
  const char* mayShow;  // what of it may show once a change is over: none, "" all of it, or a path under it
  const char* reason;
};
inline constexpr KeptObject kKeptAcrossScenes[] = {
    {"MySceneLoader(Clone)", nullptr, "the scene loader, made from its template on first use; its fades and panels end with the change"},
    {"ADCanvas", nullptr, "holds the ad manager, one instance for the whole run"},
    {"(singleton) MyADBannerManager", nullptr, "the banner-state holder"},
    {"NotchCanvas", "", "the notch-adaptation view, over the notch in every scene"},
    {"Canvas_Start_Honor", nullptr, "the start screen's shell canvas, marked to survive: exit and game-over dialogs, more games"},
    {"Canvas_Start_Honor_overseas", "DHInterAD",
     "the overseas shell canvas, marked to survive; the studio's interstitial in it opens after a change by the ad rules"},
};

// Where an object shows: the screen point of its position through its canvas's camera.
inline Vec2 ScreenPointOfPosition(SceneObject* o) {
  const Canvas* canvas = Canvas::Of(o);
  const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
  return RectUtility::WorldToScreenPoint(camera, o->GetTransform()->Position());
}

// The screen rectangle of the pictures of an object and its children that show; false when none does.
inline bool ShownBounds(SceneObject* o, Rect& out) {
  bool any = false;
  for (Graphic* g : o->GetComponentsInChildren<Graphic>()) {
    if (!g->Enabled() || g->GetColor().a <= 0.01f || CanvasGroup::GroupAlpha(g->GetObject()) <= 0.01f) continue;
    UIRect* rect = g->GetRect();
    if (!rect) continue;
    const Canvas* canvas = Canvas::Of(g->GetObject());
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    for (const Vec3& corner : rect->WorldCorners()) {
      const Vec2 p = RectUtility::WorldToScreenPoint(camera, corner);
      if (!any) {
        out = Rect(p.x, p.y, 0, 0);
        any = true;
      } else {
        out = Rect::MinMax({std::min(out.x, p.x), std::min(out.y, p.y)},
                           {std::max(out.x + out.width, p.x), std::max(out.y + out.height, p.y)});
      }
    }
  }
  return any;
}

// Whether what shows of an object lies wholly on the screen, to a pixel.
inline bool WhollyOnScreen(const Rect& shown) {
  return shown.x >= -1 && shown.y >= -1 && shown.x + shown.width <= static_cast<float>(Screen::Width()) + 1 &&
         shown.y + shown.height <= static_cast<float>(Screen::Height()) + 1;
}
inline bool WhollyOnScreen(SceneObject* o) {
  Rect shown;
  return o && ShownBounds(o, shown) && WhollyOnScreen(shown);
}

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds of this thread for a fixed piece of the work frames are made of (objects made
// and dropped, a map filled, a sort), the least of a few runs: the unit of the frame bound. A slower
// processor or a sanitizer build stretches it as it stretches frames, and a busy machine stretches
// neither, since a thread's processor time leaves out the time it waits for a processor.
inline double WorkUnitSeconds() {
  static const double unit = [] {
    double least = 1;
    volatile size_t sink = 0;
    for (int run = 0; run < 7; ++run) {
      const double from = ThreadCpuSeconds();
      std::map<uint32_t, std::string> named;
      std::vector<uint32_t> numbers;
      uint32_t x = 2463534242u;
      for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        named[x % 30011] = std::to_string(x);
        numbers.push_back(x);
      }
      std::sort(numbers.begin(), numbers.end());
      sink = sink + named.size() + numbers[numbers.size() / 2];
      least = std::min(least, ThreadCpuSeconds() - from);
    }
    return std::max(least, 1e-6);
  }();
  return unit;
}

// Bytes the program holds from its allocator now: the sanitizer's count in a sanitizer build (its
// allocator stands in for the C library's), else the C library's in-use bytes, mapped blocks included.
inline size_t AllocatedBytes() {
#ifdef PLAYBOX_SOAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

inline std::string PathOf(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

// What a finger can move, found by component type: the object that moves and, where the kind tells,
// whether it is settled now (held by a target's animation, put away, left on the building).
struct Dragged {
  SceneObject* object;
  std::function<bool()> settled;
};

inline void DraggedObjectsOf(Component* c, std::vector<Dragged>& out) {
  auto add = [&](SceneObject* o, std::function<bool()> settled = {}) {
    if (IsAlive(o)) out.push_back({o, std::move(settled)});
  };
  auto addT = [&](Transform* t, std::function<bool()> settled = {}) {
    if (IsAlive(t)) add(t->GetObject(), std::move(settled));
  };
  if (auto* item = dynamic_cast<DragItem*>(c)) {
    Ref<DragItem> ref(item);
    add(c->GetObject(), [ref] { return ref && ref->isInAction; });
  } else if (dynamic_cast<UIDragFSM*>(c) || dynamic_cast<UIDragAbility*>(c) || dynamic_cast<ScrollViewDragItem*>(c) ||
             dynamic_cast<DragBtn*>(c) || dynamic_cast<Piont*>(c)) {
    add(c->GetObject());
  } else if (auto* f = dynamic_cast<FollowMouse*>(c)) {
    add(f->This());
  } else if (auto* carry = dynamic_cast<ItemCarry*>(c)) {
    add(carry->This());
  } else if (auto* trigger = dynamic_cast<ItemTrigger*>(c)) {
    add(trigger->This());
  } else if (auto* carry2 = dynamic_cast<ItemCarry2*>(c)) {
    add(carry2->Hand.Get());
  } else if (auto* d = dynamic_cast<DragImage*>(c)) {
    add(d->GetObject());
    add(d->go.Get());
  } else if (auto* d2 = dynamic_cast<DragImage_lv2*>(c)) {
    add(d2->GetObject());
    add(d2->go.Get());
  } else if (auto* d5 = dynamic_cast<DragImage_lv5*>(c)) {
    add(d5->GetObject());
    add(d5->go.Get());
  } else if (auto* d6 = dynamic_cast<DragImage_lv6*>(c)) {
    add(d6->GetObject());
    add(d6->go.Get());
  } else if (auto* tip = dynamic_cast<TipQuanBtn*>(c)) {
    add(tip->GetObject());
    addT(tip->parent.Get());
  } else if (auto* arm = dynamic_cast<OperatingArmCtrl*>(c)) {
    // The arm's hand: with the edit over the arm hides; a copy let go touching the building or the
    // ground keeps the edit open, set on the building.
    Ref<OperatingArmCtrl> ref(arm);
    addT(arm->hand.Get(), [ref] { return ref && (!ref->isActive || (ref->dragItem && ref->dragItem->isFirm)); });
  } else if (auto* you = dynamic_cast<YouQiTongGame*>(c)) {
    add(you->dragItem.Get());
  }
}

class SoakWatch {
 public:
  // A frame whose work passes these bounds stalls: live objects, log lines, and the main thread's own
  // processor time in units of WorkUnitSeconds, which a busy machine stretches no more than a little.
  // The heaviest frames of the soak's days, several big pictures decoded at once, take about 60 units;
  // a building of 1000 pieces at one spot, about 35 (its mean is checked apart: see the soak's pile day).
  static constexpr size_t kMaxLiveObjects = 60000;
  static constexpr size_t kMaxLogLinesPerFrame = 2000;
  static constexpr double kMaxFrameUnits = 150;
  static double MaxFrameCpuSeconds() { return kMaxFrameUnits * WorkUnitSeconds(); }
  // A frame waits by its own doing (a lock, a disk, a pipe) at most this long: it writes and syncs
  // its own files (a store, a stored picture of a few megabytes, about 0.1 s at most on a busy disk),
  // and never waits for another game or a server (ThreadTimes.h; a busy machine's queue for a
  // processor does not count). A save that waited for another game's lock waited a second.
  static constexpr double kMaxFrameWaitSeconds = 0.75;

  // before: work to do ahead of every frame (a server's replies settled).
  void Install(engine::PlayHarness& h, std::function<void()> before = {}) {
    h_ = &h;
    before_ = std::move(before);
    h.BeforeEachFrame([this] { BeforeFrame(); });
    Reset();
  }
  // After a restart or a direct load: what was seen belongs to the engine before.
  void Reset() {
    scene_ = nullptr;
    sceneName_.clear();
    changing_ = false;
    shownWhileChanging_.clear();
    items_.clear();
    pending_.clear();
    downBefore_ = false;
    frameStartCpu_ = -1;
    logsSeen_ = h_ ? h_->Logs().Entries().size() : 0;
  }

  // A finger that rests on the glass (a palm) from now on, or -2 for none: the watch looks past it,
  // so what the other fingers carry and let go is judged as if it were not there.
  void SetRestingFinger(int finger) { resting_ = finger; }

  // Named in every finding from now on (which pass, which bad day).
  void SetContext(const std::string& context) { context_ = context.empty() ? "" : " (" + context + ")"; }
  const std::vector<std::string>& Findings() const { return findings_; }
  int SceneChanges() const { return changes_; }
  int ReleasesChecked() const { return releasesChecked_; }
  // Processor seconds of the heaviest frame seen, and where it was; the longest a frame waited.
  double HeaviestFrame() const { return heaviestFrame_; }
  const std::string& HeaviestFrameWhere() const { return heaviestWhere_; }
  double LongestWait() const { return longestWait_; }
  const std::string& LongestWaitWhere() const { return longestWaitWhere_; }
  // The frames since StartTally: how many, and their mean processor time in units of WorkUnitSeconds.
  void StartTally() {
    tallySeconds_ = 0;
    tallyFrames_ = 0;
  }
  int TallyFrames() const { return tallyFrames_; }
  double TallyMeanUnits() const { return tallyFrames_ ? tallySeconds_ / tallyFrames_ / WorkUnitSeconds() : 0; }

 private:
  struct Item {
    Ref<SceneObject> object;
    Ref<Transform> homeParent;
    Vec3 homeLocal;
    Vec2 lastScreen;
    bool carried = false;  // followed the finger in the press under way
    std::function<bool()> settled;
  };
  struct PendingCheck {
    double at = 0;  // unscaled time: a frozen game does not stretch the child's second
    std::vector<Ref<SceneObject>> items;
    Vec2 releasedAt;
  };

  void Fail(const std::string& what) {
    if (findings_.size() < 20) findings_.push_back("scene " + sceneName_ + context_ + ": " + what);
  }

  void BeforeFrame() {
    CheckStall();
    if (before_) before_();
    Scene* active = Scenes::ActiveScene();
    if (active != scene_) {
      // A new scene: what the child held or just let go is gone with the old one.
      const bool first = scene_ == nullptr;
      for (auto& check : pending_)
        for (auto& ref : check.items)
          if (SceneObject* o = ref.Get(); o && !o->IsDestroyed() && o->ActiveInHierarchy())
            Fail(PathOf(o) + ", let go as the scene changed, outlives the scene");
      scene_ = active;
      items_.clear();
      pending_.clear();
      changing_ = !first;
      // What the old scene left: the new one may still its world itself as it starts (a game that
      // waits for its first press).
      scaleLeft_ = Clock::TimeScale();
      from_ = sceneName_;
      sceneName_ = active ? active->Name() : "";
      downBefore_ = false;
      shownWhileChanging_ = KeptShown();
    }
    if (changing_ && ChangeOver()) {
      changing_ = false;
      ++changes_;
      CheckAfterChange();
    } else if (changing_) {
      shownWhileChanging_ = KeptShown();
    }
    WatchDrags();
    frameStartCpu_ = ThreadCpuSeconds();
    frameWait_.Restart();
  }

  // The loader has loaded the scene and faded it in.
  static bool ChangeOver() {
    MySceneLoader* l = MySceneLoader::SceneLoaderInstance().Get();
    return !l || (!l->Loading && !l->FadingIn && !l->FadingOut);
  }

  void CheckStall() {
    if (frameStartCpu_ >= 0) {
      const double seconds = ThreadCpuSeconds() - frameStartCpu_;
      tallySeconds_ += seconds;
      ++tallyFrames_;
      if (seconds > heaviestFrame_) {
        heaviestFrame_ = seconds;
        heaviestWhere_ = "scene " + sceneName_ + context_;
      }
      if (seconds > MaxFrameCpuSeconds())
        Fail("a frame took " + std::to_string(seconds) + " s of processor time, " +
             std::to_string(static_cast<int>(seconds / WorkUnitSeconds())) + " units (at most " +
             std::to_string(static_cast<int>(kMaxFrameUnits)) + ")");
      const double waited = frameWait_.Seconds();
      if (waited > longestWait_) {
        longestWait_ = waited;
        longestWaitWhere_ = "scene " + sceneName_ + context_;
      }
      if (waited > kMaxFrameWaitSeconds)
        Fail("a frame waited " + std::to_string(waited) + " s off the processor by its own doing (at most " +
             std::to_string(kMaxFrameWaitSeconds) + ")");
    }
    const size_t live = World::Get().LiveObjectCount();
    if (live > kMaxLiveObjects) Fail("a frame holds " + std::to_string(live) + " live objects");
    const size_t logs = h_->Logs().Entries().size();
    if (logs < logsSeen_) logsSeen_ = 0;  // the log was emptied
    if (logs - logsSeen_ > kMaxLogLinesPerFrame) Fail("a frame wrote " + std::to_string(logs - logsSeen_) + " log lines");
    logsSeen_ = logs;
  }

  // Nothing of the old scene is shown or takes touches, nothing unlisted is kept, and the time
  // scale is not left frozen.
  void CheckAfterChange() {
    const std::string change = "after the change from " + from_ + ": ";
    // An interstitial (the plug-in's or the studio's own) stills the game while it shows.
    const DHInterAD* studioAd = DHInterAD::Instance();
    if (scaleLeft_ < 1 && Clock::TimeScale() < 1 && !engine::DesktopPlugin::Get().IsShowing(engine::PluginAd::Interstitial) &&
        !engine::DesktopPlugin::Get().IsShowing(engine::PluginAd::Rewarded) && !(studioAd && studioAd->IsShowing()))
      Fail(change + "the time scale is left at " + std::to_string(Clock::TimeScale()));
    Scene* kept = Scenes::PersistentScene();
    if (!kept) return;
    for (auto& root : kept->Roots()) {
      if (!root || root->IsDestroyed()) continue;
      bool listed = false;
      for (const KeptObject& k : kKeptAcrossScenes) listed = listed || root->Name() == k.root;
      if (!listed) Fail(change + "\"" + root->Name() + "\" is kept across scenes and is not in the kept list");
    }
    // Only what already showed while the change was under way outlives the old scene: a dialog the
    // back key opens in the frame the change ends belongs to the new one.
    for (const auto& [path, shows] : KeptShown())
      if (shownWhileChanging_.count(path)) Fail(change + path + (shows ? " is shown" : " takes touches"));
  }

  // The first picture of each kept root that shows or takes touches, beyond what its entry allows:
  // its path, and whether it shows (else it takes touches).
  static std::map<std::string, bool> KeptShown() {
    std::map<std::string, bool> out;
    Scene* kept = Scenes::PersistentScene();
    if (!kept) return out;
    for (auto& root : kept->Roots()) {
      if (!root || root->IsDestroyed()) continue;
      const KeptObject* entry = nullptr;
      for (const KeptObject& k : kKeptAcrossScenes)
        if (root->Name() == k.root) entry = &k;
      if (!entry || !root->ActiveInHierarchy() || (entry->mayShow && !*entry->mayShow)) continue;
      const std::string allowed = entry->mayShow ? PathOf(root.get()) + "/" + entry->mayShow : "";
      for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
        if (!g->Enabled()) continue;
        const std::string path = PathOf(g->GetObject());
        if (!allowed.empty() && (path == allowed || path.rfind(allowed + "/", 0) == 0)) continue;
        const bool shows = g->GetColor().a > 0.01f && CanvasGroup::GroupAlpha(g->GetObject()) > 0.01f;
        const bool takesTouches = g->raycastTarget && CanvasGroup::AllowsRaycasts(g->GetObject());
        if (shows || takesTouches) {
          out[path] = shows;
          break;
        }
      }
    }
    return out;
  }

  void CollectItems() {
    objectsAtCollect_ = World::Get().LiveObjectCount();
    std::vector<Dragged> found;
    ForEachObject(
        [&](SceneObject* o) {
          for (auto& c : o->Components())
            if (c && !c->IsDestroyed()) DraggedObjectsOf(c.get(), found);
          return true;
        },
        false);
    for (Dragged& d : found) {
      SceneObject* o = d.object;
      auto known = items_.find(o);
      if (known != items_.end() && known->second.object.Get() == o) continue;
      if (o->GetScene() != scene_) continue;
      Item item;
      item.object.Reset(o);
      item.settled = std::move(d.settled);
      item.homeParent.Reset(o->GetTransform()->Parent());
      item.homeLocal = o->GetTransform()->LocalPosition();
      item.lastScreen = ScreenPointOfPosition(o);
      items_[o] = item;
    }
  }

  // Every finger down (or the mouse): where it is and how far it moved in the last frame.
  struct Pointer {
    Vec2 at, moved;
  };
  std::vector<Pointer> Pointers() const {
    std::vector<Pointer> out;
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      if (t.fingerId != resting_) out.push_back({t.position, t.deltaPosition});
    }
    const Vec2 mouse = Input::MousePosition().xy();
    if (Input::TouchCount() == 0 && Input::GetMouseButton(0)) out.push_back({mouse, mouse - lastPointer_});
    return out;
  }

  void WatchDrags() {
    const std::vector<Pointer> pointers = Pointers();
    const bool down = !pointers.empty();
    const Vec2 pointer = down ? pointers.front().at : Input::MousePosition().xy();
    if (down && !downBefore_) {
      CollectItems();
      for (auto& [o, item] : items_) item.carried = false;
    } else if (down && World::Get().LiveObjectCount() != objectsAtCollect_) {
      CollectItems();  // a pull-out made while the finger is down
    }
    if (down) {
      for (auto& [o, item] : items_) {
        SceneObject* obj = item.object.Get();
        if (!obj || !obj->ActiveInHierarchy()) continue;
        const Vec2 s = ScreenPointOfPosition(obj);
        const Vec2 step = s - item.lastScreen;
        // Carried by any finger: under it, or moved as it moved. A second finger carries as the first does.
        for (const Pointer& p : pointers) {
          const bool under = (s - p.at).Length() < 2;
          const bool along = p.moved.Length() > 3 && (step - p.moved).Length() < 2;
          if (under || along) item.carried = true;
        }
        item.lastScreen = s;
      }
    } else if (downBefore_) {
      PendingCheck check;
      check.at = Clock::UnscaledTime() + 1;
      check.releasedAt = lastPointer_;
      for (auto& [o, item] : items_)
        if (item.carried && item.object) check.items.push_back(item.object);
      if (!check.items.empty()) pending_.push_back(check);
    }
    if (!down)
      for (auto& [o, item] : items_)
        if (SceneObject* obj = item.object.Get()) item.lastScreen = ScreenPointOfPosition(obj);
    downBefore_ = down;
    lastPointer_ = pointer;
    for (size_t i = pending_.size(); i-- > 0;) {
      if (Clock::UnscaledTime() < pending_[i].at) continue;
      // A reminder's wiggle turns an item for a moment and swings its corners out; where it lies is
      // judged once it stands straight again (a wiggle lasts 1.5 s, so 5 s is more than enough).
      const bool turned = std::any_of(pending_[i].items.begin(), pending_[i].items.end(), [](const Ref<SceneObject>& r) {
        SceneObject* o = r.Get();
        return o && !o->IsDestroyed() && TurnedOnItsOwn(o);
      });
      if (turned && Clock::UnscaledTime() < pending_[i].at + 5) continue;
      for (auto& ref : pending_[i].items) CheckLetGo(ref.Get(), pending_[i].releasedAt, down);
      ++releasesChecked_;
      pending_.erase(pending_.begin() + static_cast<long>(i));
    }
  }

  static bool TurnedOnItsOwn(SceneObject* o) {
    const float z = std::fmod(o->GetTransform()->LocalEulerAngles().z + 360.0f, 360.0f);
    return std::min(z, 360.0f - z) > 0.5f;
  }

  // A second after it was let go an item is home, on a target, or wholly on the screen and free.
  void CheckLetGo(SceneObject* o, Vec2 releasedAt, bool fingerDown) {
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    auto it = items_.find(o);
    if (it == items_.end()) return;
    const Item& item = it->second;
    if (fingerDown && item.carried) return;  // picked up again: its own release is checked
    Transform* t = o->GetTransform();
    if (t->Parent() == item.homeParent.Get() && (t->LocalPosition() - item.homeLocal).Length() < 1) return;
    if (item.settled && item.settled()) return;
    auto* drag = o->GetComponent<DragItem>();
    if (drag && t->Parent() == drag->oldParent.Get() && (t->LocalPosition() - drag->defPos).Length() < 1) return;
    Rect shown;
    if (!ShownBounds(o, shown)) return;  // nothing of it shows: used up or put away
    const bool onScreen = WhollyOnScreen(shown);
    char where[160];
    std::snprintf(where, sizeof where, " let go at (%.0f, %.0f) lies at (%.0f, %.0f)-(%.0f, %.0f) a second later", releasedAt.x,
                  releasedAt.y, shown.x, shown.y, shown.x + shown.width, shown.y + shown.height);
    if (!onScreen) {
      Fail(PathOf(o) + where + ", not wholly on the screen, away from home");
      return;
    }
    if (drag && drag->isPickUp && !fingerDown) Fail(PathOf(o) + where + ", still held with no finger down");
    if (auto* fsm = o->GetComponent<UIDragFSM>(); fsm && !fingerDown && (fsm->isDraging || fsm->followMouse))
      Fail(PathOf(o) + where + ", still dragging with no finger down");
  }

  engine::PlayHarness* h_ = nullptr;
  std::function<void()> before_;
  Scene* scene_ = nullptr;
  std::string sceneName_, from_, context_, heaviestWhere_;
  bool changing_ = false;
  float scaleLeft_ = 1;  // the time scale as the new scene came
  std::map<std::string, bool> shownWhileChanging_;
  int changes_ = 0;
  int releasesChecked_ = 0;
  std::map<SceneObject*, Item> items_;
  std::vector<PendingCheck> pending_;
  bool downBefore_ = false;
  Vec2 lastPointer_;
  int resting_ = -2;
  double frameStartCpu_ = -1;
  double heaviestFrame_ = 0;
  testsupport::WaitClock frameWait_;
  double longestWait_ = 0;
  std::string longestWaitWhere_;
  double tallySeconds_ = 0;
  int tallyFrames_ = 0;
  size_t logsSeen_ = 0;
  size_t objectsAtCollect_ = 0;
  std::vector<std::string> findings_;
};

}  // namespace play
