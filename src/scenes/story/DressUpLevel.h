#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"

class DressUpSystemCreate2;

// What the story's dress-up levels share: the dress-up they start when they first run, the finish
// button that leaves for the story map with the next level due, the clear button, and the thought
// bubble that the model's zoom fades.
class DressUpLevel : public Component {
 public:
  std::string tongguan = "ok";
  // Carries the dress-up system.
  Ref<SceneObject> _GameObject;
  Ref<SceneObject> FinishBtn;
  Ref<SceneObject> qingchutubiao;
  Ref<SceneObject> xiangfakuang;
  CallbackList<> finEvent;

  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

 protected:
  DressUpSystemCreate2* System() const;
  // The model back to its normal view, out of a zoom on its head (or one under way).
  void ShowWholeModel();
  // Starts the dress-up, wires the finish and clear buttons, and shows the face.
  void Begin(SceneObject* face, int nextLevel, std::function<void()> clear);
  void NextLevel(int nextLevel);

  template <class T>
  static void RegisterCommon(TypeBuilder<T>& type) {
    type.Field("tongguan", &T::tongguan)
        .Field("_GameObject", &T::_GameObject)
        .Field("FinishBtn", &T::FinishBtn)
        .Field("qingchutubiao", &T::qingchutubiao)
        .Field("xiangfakuang", &T::xiangfakuang)
        .Field("finEvent", &T::finEvent)
        .Method("ToMap", &T::ToMap)
        .Method("Play", &T::Play)
        .Method("Finish", &T::Finish);
  }
};
