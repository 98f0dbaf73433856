#pragma once
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "src/core/Singleton.h"

// Spawns effect templates from the resource folder at a world position (by name, by index, or as a
// random small-success, success or big-success effect) under the scene's canvas; each destroys
// itself 10 s after it starts.
class ParticleManager : public Singleton<ParticleManager> {
 public:
  // Editor-only sources of the path lists (CopyName); empty at run time.
  std::vector<Ref<SceneObject>> particleArray;
  std::vector<std::string> particlePathArray;
  std::vector<Ref<SceneObject>> SmallSuccessArray;
  std::vector<std::string> SmallSuccessPathArray;
  std::vector<Ref<SceneObject>> SuccessArray;
  std::vector<std::string> SuccessPathArray;
  std::vector<Ref<SceneObject>> BigSuccessArray;
  std::vector<std::string> BigSuccessPathArray;
  // Default parent of every effect; found above the manager when the scene leaves it unset.
  Ref<Canvas> canvas;

  static constexpr float kLifetime = 10;

  // The first template of particlePathArray named name (ignoring case), else the first whose name
  // contains it, else for "SmallSuccess" the first containing "star"; activated and played.
  SceneObject* Show(Vec3 position, const std::string& name, Transform* parentTran = nullptr,
                    bool standardization = false);
  // The template at index, as it is stored (neither activated nor played here).
  SceneObject* Show(Vec3 position, int index = 0, Transform* parentTran = nullptr);

  static void SmallSuccess(Vec3 position);
  static void SmallSuccess(Transform* tran);
  static void SmallSuccess(SceneObject* go);
  // Then "小成功" when withSound, and a 0.5 s fade of tran to 1 (withDisplay) or 0.
  static void SmallSuccess(Transform* tran, bool withSound, bool withDisplay);
  static void Success(Vec3 position);
  static void Success(Transform* tran);
  static void Success(SceneObject* go);
  static void Success();
  static void BigSuccess();
  static void Play(ParticleSystem* liZi);
  // Stops liZi durationTime seconds later.
  static void Play(ParticleSystem* liZi, float durationTime);

  void Test();
  // Editor step: templates referenced directly become path lists of their names.
  void CopyName();

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();

 private:
  SceneObject* ShowRandom(const std::vector<std::string>& paths, Vec3 position);
  // A copy of the template under parent (or the canvas) at position, destroyed 10 s after it starts.
  SceneObject* Spawn(SceneObject* prefab, Vec3 position, Transform* parentTran);
  Transform* DefaultParent();
  static void ActivateAndPlay(SceneObject* effect);
};
