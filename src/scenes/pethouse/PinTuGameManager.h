#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DragItem;
class ItemDisplayAnim;
class PinTuItemFindAnim;
class RepeatedlyDragItemToChange_withGuide;
class ViewItemDisplay;

// The jigsaw: nine pieces found with a viewer dragged over the garden, each flying to its slot in a
// row; then, behind the black, the picture assembled; the next button ends the game.
class PinTuGameManager : public Component {
 public:
  int partIndex = 0;  // 1 while searching, 2 while assembling
  Ref<SceneObject> pack1;
  Ref<Transform> mask;     // the viewer window
  Ref<Transform> maskPos;  // where the window goes every frame
  Ref<Transform> di;       // the hidden picture seen through the window
  Ref<DragItem> dragItem;  // the viewer
  Ref<Transform> itemParent;
  std::vector<Ref<PinTuItemFindAnim>> pinTuItems;  // in hint order
  std::vector<Ref<ItemDisplayAnim>> displayAnims;  // slots named like their pieces
  double showItemTime = 0;
  float waitTime = 6;
  Ref<SceneObject> pack2;
  Ref<RepeatedlyDragItemToChange_withGuide> repeatedlyDragItemToChange;
  Ref<ViewItemDisplay> dragItemView;
  Ref<Button> nextBtn;  // with a ViewItemDisplay
  Ref<ParticleSystem> liZi;
  bool isPlaying = false;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kPieces = 9;

  void OnCreated() override;
  void OnFrame() override;
  void Init();
  void Play();
  void ShowItem(PinTuItemFindAnim* item);
  void AddScore();
  void Part2Start();
  void Finish();

  static void Register();
};

// A hidden piece: found when the viewer reaches it; sparkles as a hint.
class PinTuItemFindAnim : public DragItemAnimLauncher {
 public:
  Ref<ParticleSystem> liZi;
  bool isDisplayed = false;
  CallbackList<> finEvent;

  void OnCreated() override;
  void AnimPlay(SceneObject* targetGO) override;
  void ShowParticle();
  void Test();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  PinTuGameManager* Game() const;
};
