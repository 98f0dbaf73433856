#pragma once
#include <string_view>

#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

// What the two rub-to-progress steps share: ten contacts take the value to 1 on the scene's bar,
// then the finish cheers and moves the drag steps' sequencer on UI on twice, the second time with
// finMsg and finEvent. Contacts after the finish are ignored.
class FloatValueDrag : public Component {
 public:
  Ref<Transform> UI;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float finMsgDelayTime;
  FloatEvent valueChangeEvent;
  // Where the cheer shows when the step has no picture of its own.
  Ref<SceneObject> triggerActivation;

  float Value() const { return floatValue; }

 protected:
  explicit FloatValueDrag(float finDelay) : finMsgDelayTime(finDelay) {}

  // The type with UI, the first field of each step; then the step's own fields, then these.
  template <class T>
  static TypeBuilder<T> RegisterWithUI(std::string_view name) {
    return TypeRegistry::Get().ComponentType<T>(name).Field("UI", &T::UI);
  }
  template <class T>
  static TypeBuilder<T> FinishFields(TypeBuilder<T> t) {
    return t.Field("finMsg", &T::finMsg)
        .Field("finEvent", &T::finEvent)
        .Field("finMsgDelayTime", &T::finMsgDelayTime)
        .Field("valueChangeEvent", &T::valueChangeEvent)
        .Field("triggerActivation", &T::triggerActivation);
  }

  // One contact: the value up by 0.1, the bar (shown from zero at the first contact) and
  // valueChangeEvent told. False once finished, with nothing changed; `who` names the step in the
  // one line about a missing bar.
  bool AddContact(const char* who);

  enum class BarHides { AtOnce, WithTheCheer };
  // The cheer at effectAt (else at triggerActivation) after 0.5 s; the first move on after 1 s, the
  // second finMsgDelayTime later.
  void RunFinish(const Ref<Transform>& effectAt, BarHides bar);

  float floatValue = 0;
  bool finished_ = false;

 private:
  bool warnedNoBar_ = false;
};
