/*
 * Loads scenes and swaps the active one, keeping its state in a service of the current Runtime.
 * Load and LoadAsync only queue a request; Advance later takes requests from the front, parses and
 * builds them through Prepare, and hands them to Activate. LoadNow and LoadNowFromText run the
 * same two steps at once, past the queue. An unloaded scene is parked in a retired list until
 * ReleaseRetired. The persistent scene is left alone by these swaps.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"

namespace engine {

struct Scenes::State {
  std::vector<std::string> buildList;
  // Starts as an unnamed empty scene with build index -1, so the active scene can be asked for its
  // name before anything has loaded.
  std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  std::vector<std::unique_ptr<Scene>> retired;
  struct Pending {
    std::shared_ptr<AsyncLoad> handle;
    bool sync = false;
    Json doc;
    // Empty means that Prepare reads the file instead.
    std::string text;  // a scene given as text instead of a file
    std::unique_ptr<Scene> scene;
    std::vector<SceneObject*> roots;
  };
  std::deque<Pending> pending;
  // Both kinds of listener share one list and one handle counter, with the unused function left
  // empty, so a handle alone is enough to remove either kind.
  struct Listener {
    int handle;
    std::function<void(const std::string&)> start;
    std::function<void(Scene*)> loaded;
  };
  std::vector<Listener> listeners;
  int nextHandle = 1;
};

namespace {

Scenes::State& S() { return Runtime::Current().Service<Scenes::State>(); }

std::string ScenePath(const std::string& name) { return Assets::Root() + "/scenes/" + name + ".json"; }

void RaiseStart(const std::string& name) {
  // Iterates over a copy, so a callback may add or remove listeners. One removed during the round
  // is still called in it.
  auto ls = S().listeners;
  for (auto& l : ls)
    if (l.start) l.start(name);
}

// Parse (stage 0) and build (stage 1); false once it has failed.
bool Prepare(Scenes::State::Pending& p, bool all) {
  // Without all, a call does at most one stage: the first parses and leaves progress at 0.45, the
  // second builds and leaves 0.9. Further calls at stage 2 do nothing and return true, which lets
  // a load wait for activation.
  AsyncLoad& h = *p.handle;
  if (h.stage == 0) {
    std::string error;
    bool parsed = p.text.empty() ? ParseJsonFile(ScenePath(h.sceneName), p.doc, error)
                                 : ParseJsonText(p.text, h.sceneName, p.doc, error);
    if (!parsed) {
      Log::Error("Scene \"" + h.sceneName + "\" does not load: " + error);
      return false;
    }
    h.stage = 1;
    h.progress = 0.45f;
    if (!all) return true;
  }
  if (h.stage == 1) {
    p.scene = std::make_unique<Scene>(h.sceneName, h.buildIndex);
    ReadContext ctx;
    ctx.file = "scenes/" + h.sceneName + ".json";
    ctx.UseAssets();
    if (!SceneReader::Build(p.doc, p.scene.get(), false, ctx, p.roots)) {
      Log::Error("Scene \"" + h.sceneName + "\" does not load: " + ctx.error);
      // Carries out the queued destroys while p.scene still exists; the callers drop it after this
      // returns.
      World::Get().FlushDestroys();
      return false;
    }
    // The parsed document is no longer needed once built, and the load may wait a long time for
    // activation.
    p.doc = Json();
    h.stage = 2;
    h.progress = 0.9f;
  }
  return true;
}

void Activate(Scenes::State::Pending& p) {
  Scenes::State& s = S();
  World& world = World::Get();
  // The old scene goes first: its objects get OnDisabled and OnDestroyed.
  for (auto& r : s.active->roots_) world.Destroy(r.get());
  // Flushed before the swap, so code run by the destroys still sees the old scene as the active
  // one.
  world.FlushDestroys();
  s.active->loaded_ = false;
  // Parked rather than freed, since released objects may still point to their scene until they are
  // freed too.
  s.retired.push_back(std::move(s.active));
  s.active = std::move(p.scene);
  // Activation runs object code that can change roots_, for example through MoveToPersistent. The
  // copy keeps the loop valid and the roots alive; one destroyed by an earlier root is skipped,
  // and roots added meanwhile are not visited.
  for (auto& r : std::vector<std::shared_ptr<SceneObject>>(s.active->roots_))
    if (!r->IsDestroyed()) world.ActivateTree(r.get());
  p.handle->progress = 1;
  p.handle->done = true;
  p.handle->stage = 3;
  auto ls = s.listeners;
  for (auto& l : ls)
    if (l.loaded) l.loaded(s.active.get());
}

// Sets done as well as failed, so code waiting on IsDone does not wait forever and must check
// failed to tell the outcome. The active scene stays as it was.
void Fail(Scenes::State::Pending& p) {
  p.handle->failed = true;
  p.handle->done = true;
  p.handle->progress = 1;
  p.scene.reset();
}

std::shared_ptr<AsyncLoad> Request(const std::string& name, int index, bool sync) {
  auto h = std::make_shared<AsyncLoad>();
  h->sceneName = name;
  h->buildIndex = index;
  // Listeners run before this request is queued, so a load requested by one of them goes ahead of
  // it.
  RaiseStart(name);
  Scenes::State::Pending p;
  p.handle = h;
  p.sync = sync;
  S().pending.push_back(std::move(p));
  return h;
}

}  // namespace

const std::vector<std::string>& Scenes::BuildList() { return S().buildList; }
void Scenes::SetBuildList(std::vector<std::string> names) { S().buildList = std::move(names); }

bool Scenes::LoadBuildList() {
  std::string path = Assets::Root() + "/scenes/build_list.json";
  Json j;
  std::string error;
  if (!ParseJsonFile(path, j, error)) {
    Log::Error("Build list: " + error);
    return false;
  }
  // Accepts both a bare list such as ["A", "B"] and an object of the form {"scenes": ["A", "B"]}.
  if (j.is_object() && j.contains("scenes")) j = j["scenes"];
  if (!j.is_array()) {
    Log::Error("Build list: " + path + ": expected a list of scene names");
    return false;
  }
  // Names are gathered aside first, so a bad entry leaves the current build list unchanged.
  std::vector<std::string> names;
  for (auto& e : j) {
    if (!e.is_string()) {
      Log::Error("Build list: " + path + ": every entry is a scene name");
      return false;
    }
    names.push_back(e.get<std::string>());
  }
  SetBuildList(std::move(names));
  return true;
}

bool Scenes::InBuildList(std::string_view name) { return BuildIndexOf(name) >= 0; }
bool Scenes::InBuildList(int index) { return index >= 0 && index < BuildCount(); }
int Scenes::BuildCount() { return static_cast<int>(S().buildList.size()); }

// With duplicate names the first position wins. In the list "A", "B", "A", the name "A" gives 0
// and an unknown name gives -1.
int Scenes::BuildIndexOf(std::string_view name) {
  auto& b = S().buildList;
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Scenes::NameAt(int index) { return InBuildList(index) ? S().buildList[static_cast<size_t>(index)] : ""; }

bool Scenes::Load(std::string_view name) {
  int idx = BuildIndexOf(name);
  if (idx < 0) {
    Log::Error("Scenes: \"" + std::string(name) + "\" is not in the build list");
    return false;
  }
  // True means the request was queued; a file that fails to parse or build shows up only later, in
  // Advance.
  Request(std::string(name), idx, true);
  return true;
}

bool Scenes::Load(int buildIndex) {
  if (!InBuildList(buildIndex)) {
    Log::Error("Scenes: no scene at build index " + std::to_string(buildIndex));
    return false;
  }
  Request(NameAt(buildIndex), buildIndex, true);
  return true;
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(std::string_view name) {
  int idx = BuildIndexOf(name);
  if (idx < 0) {
    Log::Error("Scenes: \"" + std::string(name) + "\" is not in the build list");
    return nullptr;
  }
  return Request(std::string(name), idx, false);
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(int buildIndex) {
  if (!InBuildList(buildIndex)) {
    Log::Error("Scenes: no scene at build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return Request(NameAt(buildIndex), buildIndex, false);
}

// A name outside the build list is accepted and gets build index -1. Start listeners are told even
// if the load then fails. Requests already queued stay queued.
bool Scenes::LoadNow(std::string_view name) {
  int idx = BuildIndexOf(name);
  RaiseStart(std::string(name));
  State::Pending p;
  p.handle = std::make_shared<AsyncLoad>();
  p.handle->sceneName = std::string(name);
  p.handle->buildIndex = idx;
  if (!Prepare(p, true)) return false;
  Activate(p);
  // Released objects go before the retired scenes they may still point to.
  World::Get().ReleaseGraveyard();
  ReleaseRetired();
  return true;
}

bool Scenes::LoadNowFromText(std::string_view name, const std::string& jsonText) {
  RaiseStart(std::string(name));
  State::Pending p;
  p.handle = std::make_shared<AsyncLoad>();
  p.handle->sceneName = std::string(name);
  p.handle->buildIndex = BuildIndexOf(name);
  // An empty text would make Prepare read a file, so a blank takes its place and fails as JSON
  // instead.
  p.text = jsonText.empty() ? " " : jsonText;
  if (!Prepare(p, true)) return false;
  Activate(p);
  World::Get().ReleaseGraveyard();
  ReleaseRetired();
  return true;
}

void Scenes::ReleaseRetired() { S().retired.clear(); }

bool Scenes::LoadPending() { return !S().pending.empty(); }

void Scenes::Advance() {
  State& s = S();
  // Sync loads run whole; an async one moves one stage a frame and waits for activation.
  while (!s.pending.empty()) {
    // Activation may queue further loads. Adding to the back of a deque leaves references to its
    // elements valid, so p can still be used afterwards.
    State::Pending& p = s.pending.front();
    bool sync = p.sync;
    if (!Prepare(p, sync)) {
      Fail(p);
      s.pending.pop_front();
      continue;
    }
    // An async load that may activate parses in one call, then builds and activates in the next.
    // While it is unfinished or held back by allowSceneActivation, everything queued behind it
    // waits too.
    if (p.handle->stage < 2) break;
    if (!sync && !p.handle->allowSceneActivation) break;
    Activate(p);
    s.pending.pop_front();
    // After a sync load the loop goes on, so two of them queued in one frame both run and the
    // second ends up active. An async activation ends the call.
    if (!sync) break;
  }
}

Scene* Scenes::ActiveScene() { return S().active.get(); }
std::string Scenes::ActiveSceneName() { return S().active->Name(); }
int Scenes::ActiveBuildIndex() { return S().active->BuildIndex(); }
Scene* Scenes::PersistentScene() { return S().persistent.get(); }

std::array<Scene*, 2> Scenes::LoadedScenes() { return {S().active.get(), S().persistent.get()}; }

// Does nothing for a child object or for a root that is already persistent. Activate destroys only
// the roots of the active scene, so a moved root survives the next load.
void Scenes::MoveToPersistent(SceneObject* root) {
  State& s = S();
  Scene* from = root->scene_;
  if (from == s.persistent.get() || root->parent_) return;
  // This extra owner keeps the object alive once it is erased from its old scene's list.
  std::shared_ptr<SceneObject> keep = std::static_pointer_cast<SceneObject>(root->shared_from_this());
  if (from) {
    auto& v = from->roots_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  }
  s.persistent->roots_.push_back(keep);
  // Walks the whole subtree, because each object holds its own scene pointer.
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_ = s.persistent.get();
    for (auto& c : o->children_) stack.push_back(c.get());
  }
}

int Scenes::AddLoadStartListener(std::function<void(const std::string&)> fn) {
  State& s = S();
  s.listeners.push_back({s.nextHandle, std::move(fn), nullptr});
  return s.nextHandle++;
}

int Scenes::AddLoadedListener(std::function<void(Scene*)> fn) {
  State& s = S();
  s.listeners.push_back({s.nextHandle, nullptr, std::move(fn)});
  return s.nextHandle++;
}

// An unknown handle removes nothing.
void Scenes::RemoveListener(int handle) {
  auto& v = S().listeners;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& l) { return l.handle == handle; }), v.end());
}

}  // namespace engine
