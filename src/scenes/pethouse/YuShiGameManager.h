#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DragItem;
class DragItemTrigger1Time;
class DragWithFloatValue2;
class FightBugsGame;
class JianZhiJiaGame;
class PetShowerCtrl;
class ViewItemDisplay;

// The bathroom: body wash, shower, dryer, comb, the insect game behind the magnifier and the nail
// game behind the clipper, one after the other; then the room-finish bubble.
class YuShiGameManager : public Component {
 public:
  Ref<ViewItemDisplay> uiView;
  Ref<DragItem> muYuLu;  // the body wash, aimed at the bubble patches
  Ref<PetShowerCtrl> huaSa;
  Ref<DragWithFloatValue2> chuiFengJi;
  Ref<PetShowerCtrl> shuZi;
  Ref<DragItemTrigger1Time> fangDaJing;
  Ref<FightBugsGame> fangDaJingGame;
  Ref<DragItemTrigger1Time> zhiJiaJian;
  Ref<JianZhiJiaGame> zhiJiaJianGame;
  Ref<SceneObject> zhiJiaOld;  // the long nails
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void MuYuLuStart();
  void HuaSaStart();
  void ChuiFengJiStart();
  void ShuZiStart();
  void FangDaJingGameStart();
  void FangDaJingGameOver();
  void ZhiJiaJianGameStart();
  void ZhiJiaJianGameOver();
  void Finish();

  static void Register();
};

// Follows a rubbing step's progress and drops the items stuck on the pet, in order, as it grows.
class PetShowerCtrl : public Component {
 public:
  Ref<DragWithFloatValue2> huaSa;
  std::vector<Ref<SceneObject>> shuYeArray;
  CallbackList<> finEvent;

  void Play();
  void HuaSaValueChange(float value);
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

// A bubble patch on the pet that shows where the body wash touched it.
class YuShiPaoPaoAnim : public DragItemAnimLauncher {
 public:
  CallbackList<> finEvent;

  void AnimPlay(SceneObject* targetGO) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
