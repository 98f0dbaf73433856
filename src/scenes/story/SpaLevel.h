#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"

// What the two care levels (the prince's face, the princess's spa) share: the level's static
// instance (set when it is created; it reads absent once the level is gone), the sounds their drop
// targets play too, the finish event, their buttons, and the end of the level. T names itself
// (T::kName) for the registry and for the line about a field without a button.
template <class T>
class SpaLevel : public Component {
 public:
  static inline Ref<T> instance;
  std::string tongguan = "ok";
  std::string clickSoundName = "click_btn";
  std::string xiaochenggong = "小成功";
  CallbackList<> finEvent;

  void OnCreated() override { instance.Reset(static_cast<T*>(this)); }
  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

 protected:
  // The type with the sounds, its first fields; the level's own follow.
  static TypeBuilder<T> RegisterWithSounds() {
    return TypeRegistry::Get()
        .ComponentType<T>(T::kName)
        .Field("tongguan", &T::tongguan)
        .Field("clickSoundName", &T::clickSoundName)
        .Field("xiaochenggong", &T::xiaochenggong);
  }
  // finEvent after the level's own fields, ToMap, Play and Finish after its own methods.
  static void RegisterEnd(TypeBuilder<T> t) {
    t.Field("finEvent", &T::finEvent).Method("ToMap", &T::ToMap).Method("Play", &T::Play).Method("Finish", &T::Finish);
  }

  void Wire(SceneObject* o, std::function<void()> action);
  // The level done: the effect at the level and the cheer, the level due stored, the map a second later.
  void EndLevel(int due);
};
