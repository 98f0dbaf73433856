#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

// Free painting with a coloured brush: while the finger that went down with a colour chosen stays down,
// discs of the colour go onto the canvas under it, with the gap to the last position filled so fast
// strokes stay whole.
class HuaBiGame : public Component {
 public:
  int colorIndex = -1;
  std::vector<Ref<Transform>> ColorSelectBtns;
  std::vector<Color> Colors;
  Ref<Transform> dragItem;
  Ref<SceneObject> huaBuGO;
  Vec2 lastMousePos;
  bool isPlaying = false;
  CallbackList<> finEvent;

  // The circle under the pointer that finds the canvas, in world units.
  static constexpr float kProbeRadius = 0.1f;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play();
  void SelectColor(int index) { colorIndex = index; }
  void Finish();
  // Discs a stroke step paints for a move of d world units with a brush radius of R pixels.
  static int GapDiscs(float d, int R);

  static void Register();

 private:
  bool loggedColour_ = false;
  HeldPointer brush_;
};
