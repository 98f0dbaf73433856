#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// What both traced paths share: the elements in order, the index of the next one, the blink from Play
// on, and the finish. T names the element's part that carries the image and the contact
// (T::ContactOf) and how long the path takes to fade out at the end (T::kFadeOutSeconds). The last
// path created is T::instance.
template <class T>
class TracedPath : public Component {
 public:
  static inline Ref<T> instance;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  std::vector<Ref<SceneObject>> gos;
  int index = 0;
  bool isFlicker = false;

  int count() const { return static_cast<int>(gos.size()); }
  // Fades in and takes touches, the first element's contact on, the blink started.
  void Play();
  // finishMessage and finishEvent (emptied then); the path fades out and is gone.
  void Finish();

  void OnCreated() override { instance.Reset(static_cast<T*>(this)); }

 protected:
  // The first fields of both, by their names in the scene files.
  template <class C>
  static TypeBuilder<C> PathFields(TypeBuilder<C> t) {
    return t.Field("finishMessage", &C::finishMessage)
        .Field("finishEvent", &C::finishEvent)
        .Field("gos", &C::gos)
        .Field("index", &C::index);
  }
  SceneObject* FirstContact() const { return gos.empty() ? nullptr : T::ContactOf(gos.front().Get()); }
};

// A path of arrow elements traced by passing a tool through them. The contact pieces on the
// elements advance index; the path blinks the element to trace next and fades out on Finish.
class Arrow : public TracedPath<Arrow> {
 public:
  int index_shanshuo = 0;

  static constexpr float kFadeOutSeconds = 0.5f;
  // An element's first child carries its image and collider.
  static SceneObject* ContactOf(SceneObject* element);

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();
};

// A figure of dots joined by moving the pointer over them; each dot carries its own image and collider.
class Arrow_point : public TracedPath<Arrow_point> {
 public:
  static constexpr float kFadeOutSeconds = 1.0f;
  static SceneObject* ContactOf(SceneObject* element) { return element; }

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
