#pragma once
#include <vector>

#include "engine/fx/SkeletonPuppet.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// Markers and placeholders of the scene builders: they carry fields so the files that hold them
// load, and do nothing.
class HideAnim : public Component {
 public:
  static void Register();
};
class EditorMarkPos : public Component {
 public:
  static void Register();
};

class EffectShow : public Component {
 public:
  Ref<SceneObject> prefab;
  void Show() {}

  static void Register();
};

class AnimArrayPlay : public Component {
 public:
  std::vector<Ref<SkeletonPuppet>> array;
  std::vector<float> times;
  int index = 0;
  void Play() {}

  static void Register();
};

class TestLine : public Component {
 public:
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  Ref<Image> image;
  CallbackList<> finEvent;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
