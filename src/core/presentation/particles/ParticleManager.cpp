/*
 * Loads effect templates by resource path, copies them under a canvas at a given position and
 * gives each copy a limited life. Show by name searches the names of the loaded templates, while
 * the success helpers draw at random from their own path lists through the single Instance. Copies
 * are made in Spawn and started by ActivateAndPlay, except in Show by index, which returns the
 * copy without starting it. The Play overloads work on a particle system that already exists.
 */
#include "src/core/presentation/particles/ParticleManager.h"

#include <functional>

#include "engine/scene/Assets.h"
#include "engine/time/Random.h"
#include "src/core/DestroyByTime.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleName.h"

namespace {
// A failure is logged with the loader's reason and returned as null, so callers need only test the
// result.
SceneObject* LoadEffect(const std::string& path) {
  std::string whyNot;
  SceneObject* prefab = Assets::LoadTemplate(path, whyNot);
  if (!prefab) Log::Warning("ParticleManager: no effect at \"" + path + "\": " + whyNot);
  return prefab;
}
}  // namespace

void ParticleManager::OnCreated() {
  // A canvas assigned in the scene wins over the enclosing one.
  if (!canvas) canvas.Reset(Canvas::Of(GetObject()));
}

void ParticleManager::OnFirstFrame() {
  // Warms the resource cache with the two effects the dress-up scenes show first.
  MySuperInvoke::Run(0.1f, [] {
    for (const char* path : {"huandongxi", "huanzhuang_xiao"}) {
      std::string whyNot;
      if (!Assets::LoadTemplate(path, whyNot)) Log::Warning("ParticleManager: no preload \"" + std::string(path) + "\"");
    }
  });
}

Transform* ParticleManager::DefaultParent() {
  if (Canvas* c = canvas.Get()) return c->GetTransform();
  Log::Error("Missing Canvas");
  return nullptr;
}

SceneObject* ParticleManager::Spawn(SceneObject* prefab, Vec3 position, Transform* parentTran) {
  // Without a canvas DefaultParent logs an error and gives null, and the copy is still attempted
  // with that.
  Transform* parent = parentTran ? parentTran : DefaultParent();
  SceneObject* effect = CreateCopy(prefab, parent);
  if (!effect) return nullptr;
  effect->GetTransform()->SetPosition(position);
  // A template that brings its own DestroyByTime has its time overwritten here instead of getting
  // a second timer.
  effect->GetOrAddComponent<DestroyByTime>()->time = kLifetime;
  return effect;
}

void ParticleManager::ActivateAndPlay(SceneObject* effect) {
  if (!effect) return;
  effect->SetActive(true);
  if (ParticleSystem* root = effect->GetComponent<ParticleSystem>()) {
    root->Play();
    return;
  }
  // Systems only on the children: play those rather than a new empty one on the root.
  std::vector<ParticleSystem*> systems = GetParticleSystems(effect, true);
  if (systems.empty()) {
    effect->AddComponent<ParticleSystem>()->Play();
    return;
  }
  for (ParticleSystem* ps : systems) ps->Play(false);
}

SceneObject* ParticleManager::Show(Vec3 position, const std::string& name, Transform* parentTran,
                                   bool standardization) {
  std::string key = ToLowerAscii(name);
  // Templates are loaded at most once per call and only as far as the search gets: an exact match
  // at index 0 loads just one. The tried flags remember failures too, so a bad path warns once
  // although up to three passes run over the list.
  std::vector<SceneObject*> loaded(particlePathArray.size(), nullptr);
  std::vector<bool> tried(particlePathArray.size(), false);
  auto templateName = [&](size_t i) -> const SceneObject* {
    if (!tried[i]) {
      tried[i] = true;
      loaded[i] = LoadEffect(particlePathArray[i]);
    }
    return loaded[i];
  };
  auto find = [&](const std::function<bool(const std::string&)>& match) -> SceneObject* {
    for (size_t i = 0; i < particlePathArray.size(); ++i)
      if (const SceneObject* t = templateName(i); t && match(ToLowerAscii(t->Name()))) return loaded[i];
    return nullptr;
  };
  // The exact pass covers the whole list before a partial one starts. With "bigstar" listed ahead
  // of "star", a request for "star" gets "star"; a partial pass alone would stop at "bigstar".
  SceneObject* prefab = find([&](const std::string& n) { return n == key; });
  if (!prefab) prefab = find([&](const std::string& n) { return Contains(n, key); });
  // Only the small-success name has this last resort, the first template with "star" in its name.
  if (!prefab && key == ToLowerAscii(ParticleName::SmallSuccess))
    prefab = find([](const std::string& n) { return Contains(n, "star"); });
  if (!prefab) {
    Log::Info("don't have particle :" + name);
    return nullptr;
  }
  SceneObject* effect = Spawn(prefab, position, parentTran);
  if (!effect) return nullptr;
  // This replaces the template's own scale; the parent's scale still applies on top.
  if (standardization) effect->GetTransform()->SetLocalScale({1, 1, 1});
  ActivateAndPlay(effect);
  return effect;
}

SceneObject* ParticleManager::Show(Vec3 position, int index, Transform* parentTran) {
  // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(particlePathArray.size())) {
    Log::Error("OutOfRange");
    return nullptr;
  }
  SceneObject* prefab = LoadEffect(particlePathArray[static_cast<size_t>(index)]);
  return prefab ? Spawn(prefab, position, parentTran) : nullptr;
}

SceneObject* ParticleManager::ShowRandom(const std::vector<std::string>& paths, Vec3 position) {
  if (paths.empty()) {
    Log::Error("OutOfRange");
    return nullptr;
  }
  // One path is drawn; if it fails to load, no other is tried.
  SceneObject* prefab = LoadEffect(paths[static_cast<size_t>(Random::Range(0, static_cast<int>(paths.size())))]);
  if (!prefab) return nullptr;
  SceneObject* effect = Spawn(prefab, position, nullptr);
  // Spawn may have returned null, which ActivateAndPlay accepts and the caller then receives.
  ActivateAndPlay(effect);
  return effect;
}

void ParticleManager::SmallSuccess(Vec3 position) { Instance()->ShowRandom(Instance()->SmallSuccessPathArray, position); }
void ParticleManager::SmallSuccess(Transform* tran) {
  if (IsAlive(tran)) SmallSuccess(tran->Position());
}
void ParticleManager::SmallSuccess(SceneObject* go) {
  if (IsAlive(go)) SmallSuccess(go->GetTransform()->Position());
}

void ParticleManager::SmallSuccess(Transform* tran, bool withSound, bool withDisplay) {
  if (!IsAlive(tran)) return;
  SmallSuccess(tran->Position());
  if (withSound) MyPlaySound::PlayDef(SoundName::SmallSuccess, 0);
  // withDisplay sets where the fade ends, not whether there is one: true brings tran in, false
  // fades it out.
  MyUGUI::Fade(tran, withDisplay ? 1.0f : 0.0f, 0.5f);
}

void ParticleManager::Success(Vec3 position) { Instance()->ShowRandom(Instance()->SuccessPathArray, position); }
void ParticleManager::Success(Transform* tran) {
  if (IsAlive(tran)) Success(tran->Position());
}
void ParticleManager::Success(SceneObject* go) {
  if (IsAlive(go)) Success(go->GetTransform()->Position());
}
void ParticleManager::Success() { Success(Instance()->GetTransform()->Position()); }

void ParticleManager::BigSuccess() {
  ParticleManager* m = Instance();
  m->ShowRandom(m->BigSuccessPathArray, m->GetTransform()->Position());
}

void ParticleManager::Play(ParticleSystem* liZi) {
  if (!IsAlive(liZi)) {
    Log::Error("缺失粒子");
    return;
  }
  liZi->GetObject()->SetActive(true);
  liZi->Play();
}

void ParticleManager::Play(ParticleSystem* liZi, float durationTime) {
  Play(liZi);
  // The check is repeated because the Play above only logs a dead system and returns normally.
  if (!IsAlive(liZi)) return;
  MySuperInvoke::Run(liZi, durationTime, [liZi] { liZi->Stop(); });
}

void ParticleManager::Test() { Show(Vec3{}, 0); }

void ParticleManager::CopyName() {
  auto copy = [](std::vector<Ref<SceneObject>>& objects, std::vector<std::string>& paths) {
    // Names are copied only when there are fewer paths than objects: 3 objects with 2 paths
    // rebuild the whole list, 3 with 3 leave it alone. An empty slot becomes an empty string,
    // which keeps the indexes aligned.
    if (paths.size() < objects.size()) {
      paths.clear();
      for (auto& o : objects) paths.push_back(o ? o->Name() : std::string());
    }
    // The objects are dropped in either case, so a second call finds none and leaves the paths
    // unchanged.
    objects.clear();
  };
  copy(particleArray, particlePathArray);
  copy(SmallSuccessArray, SmallSuccessPathArray);
  copy(SuccessArray, SuccessPathArray);
  copy(BigSuccessArray, BigSuccessPathArray);
}

void ParticleManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using PM = ParticleManager;
  r.ComponentType<PM>("ParticleManager")
      .Field("particleArray", &PM::particleArray)
      .Field("particlePathArray", &PM::particlePathArray)
      .Field("SmallSuccessArray", &PM::SmallSuccessArray)
      .Field("SmallSuccessPathArray", &PM::SmallSuccessPathArray)
      .Field("SuccessArray", &PM::SuccessArray)
      .Field("SuccessPathArray", &PM::SuccessPathArray)
      .Field("BigSuccessArray", &PM::BigSuccessArray)
      .Field("BigSuccessPathArray", &PM::BigSuccessPathArray)
      .Field("canvas", &PM::canvas)
      .Method("Test", &PM::Test)
      .Method("CopyName", &PM::CopyName);
}
