#pragma once
#include "src/core/EngineUse.h"

class DressUpSystemCreate2;
class ImageChange;

// A wearable part of the dress-up model: a plain image shown or hidden, or a reveal picture that the
// child rubs in with a tool.
class DressUpEntityCtrl : public Component {
 public:
  Ref<DressUpSystemCreate2> modelManager;
  bool isPoint = false;
  Ref<Transform> point1;
  Ref<Transform> point2;
  bool isSmall = false;

  bool isImageChange() const;
  // Plain: its object is active. Reveal: active, in reveal mode and fully rubbed in.
  bool IsShowing() const;

  void OnFirstFrame() override { Init(); }
  // A reveal picture's finish comes back here as "ShowParticle".
  void Init();
  void ShowParticle();
  void Show(bool value);
  void ShowTest() { Show(true); }
  void HideTest() { Show(false); }
  void ShowImmediate();
  void Clear();
  void ShowOld(bool value);

  static void Register();

 private:
  ImageChange* Picture() const;
};
