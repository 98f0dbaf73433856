#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/Singleton.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class CanTingJianXingXingGame;
class DaoGouLiangAnim;
class DragItem;
class EatFoodMouthCtrl;
class ShaoZiFoodInAnim;
class ShaoZiFoodOutAnim;
class ShaoZiManager;
class ViewItemDisplay;

// The kitchen: five servings. The pet thinks of a food, the child drops packages into the bowl until
// the right one is in it, feeds the pet from the bowl and collects five stars; then the bubble.
class CanTingGameManager : public Singleton<CanTingGameManager> {
 public:
  int index = 0;
  std::string foodName;
  bool isDog = true;
  std::vector<Ref<SceneObject>> dogPack;
  std::vector<Ref<SceneObject>> catPack;
  std::vector<Ref<SceneObject>> xiangFaKuangArray1;  // the thought pictures, dog; named after their food
  std::vector<Ref<SceneObject>> xiangFaKuangArray2;  // the same, cat
  std::vector<Ref<SceneObject>> shaoZhongShiWu1;     // the food on the feeding tool, dog
  std::vector<Ref<SceneObject>> shaoZhongShiWu2;     // the same, cat
  std::vector<Ref<DragItem>> dragItems;              // the packages, named after their food
  Ref<ViewItemDisplay> uiView1;                      // the package panel
  Ref<ViewItemDisplay> shiWuXiangFaView;             // the thought bubble
  Ref<DaoGouLiangAnim> daoGouLiangAnim;
  Ref<Transform> shiWuContent;  // shakes when the bowl's food is dragged too early
  Ref<DragItem> shaoZiDragItem;
  std::vector<Ref<ShaoZiFoodInAnim>> shaoZiFoodInAnims;
  Ref<ShaoZiFoodOutAnim> shaoZiFoodOutAnim;
  Ref<ShaoZiManager> shaoZiManager;
  Ref<EatFoodMouthCtrl> mouthCtrl;
  Ref<DragItem> shiWuDragItem;  // the food the child drags from the bowl to the pet
  Ref<CanTingJianXingXingGame> canTingJianXingXingGame;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kFoods = 5;
  static constexpr int kServings = 5;

  void OnCreated() override;
  void Play() { Part1Start(); }
  void Part1Start();
  // False, with one error line naming the list, when the lists cannot serve the drawn food.
  bool Part1Init();
  void ResetAllDragItem();
  void InitArray(const std::vector<Ref<SceneObject>>& list);
  void Check(const std::string& itemName);
  void Finish1Time();
  void Finish();

  static void Register();
};

// The pet's bowl: a dropped package pours its food in; the right food unlocks the bowl's food item.
class DaoGouLiangAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> shiWuPack;
  std::vector<Ref<SceneObject>> shiWuArray;  // shiWuPack's children, named after their food
  Ref<Transform> slot;
  Ref<EatFoodMouthCtrl> mouthCtrl;
  Ref<DragItem> dragItem;
  Ref<Transform> guidePos;
  Ref<SceneObject> target;  // the package pouring, until it is back in the row
  Ref<SceneObject> currentShiWuItem;
  CallbackList<> finEvent;

  void OnCreated() override;
  void AnimPlay(SceneObject* targetGO) override;
  void AnimFin();
  void CheckOK();
  void Finish1Time();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Pour();
  // The package's own scale: it comes home into a panel that may be hidden (scaled down) by then.
  Vec3 targetScale_{1, 1, 1};
};

// Five stars drop after each meal; each tap flies one to the bar, which fills over all servings.
class CanTingJianXingXingGame : public Component {
 public:
  std::vector<Ref<SceneObject>> xingXingItemArray;
  std::vector<Ref<Transform>> startSlots;
  Ref<Transform> endPos;
  Ref<Transform> flyPos;
  int startScore = 0;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kStarsTotal = 25;

  void OnCreated() override { Init(); }
  void Play();
  void Init();
  void ItemClick(SceneObject* star);
  void AddScore();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
