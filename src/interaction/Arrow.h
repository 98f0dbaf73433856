#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A path of arrow elements traced by passing a tool through them. The contact pieces on the
// elements advance index; the path blinks the element to trace next and fades out on Finish.
class Arrow : public Component {
 public:
  static inline Ref<Arrow> instance;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  std::vector<Ref<SceneObject>> gos;
  int index = 0;
  int index_shanshuo = 0;
  bool isFlicker = false;

  int count() const { return static_cast<int>(gos.size()); }
  void Play();
  void Finish();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();
};

// A figure of dots joined by moving the pointer over them; each dot carries its own image and collider.
class Arrow_point : public Component {
 public:
  static inline Ref<Arrow_point> instance;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  std::vector<Ref<SceneObject>> gos;
  int index = 0;
  bool isFlicker = false;

  int count() const { return static_cast<int>(gos.size()); }
  void Play();
  void Finish();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Element helpers shared with the contact pieces.
namespace ArrowParts {
// The first child of an element; none when it has none.
SceneObject* FirstChild(SceneObject* element);
void SetCollider(SceneObject* o, bool on);
void SetImage(SceneObject* o, bool on);
// The 2 Hz blink: alpha 1 in the second half of every 0.5 s.
void Blink(SceneObject* element);
}  // namespace ArrowParts
