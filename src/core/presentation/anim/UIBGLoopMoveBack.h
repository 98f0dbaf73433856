#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// An endless conveyor belt: the belt moves on by one piece spacing again and again while pieces are
// added (up to 6) or moved from the near end to the far end.
class UIBGLoopMoveBack : public Component {
 public:
  Ref<Transform> chuanSongDaiSlot;       // the belt that moves
  Ref<Transform> chuanSongDaiDiZuoSlot;  // holder of the base pieces
  Ref<Transform> chuanSongDaiDiZuoItemPrefab;
  std::vector<Ref<Transform>> chuanSongDaiDiZuoList;
  int diZuoXOffset = -1370;  // spacing of the pieces in UI units
  int diZuoItemCount = 0;
  float speed = 400;  // UI units per second
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish();
  void AddDiZuo();
  void ChuanSongDaiMove(float moveTime);

  static void Register();
};
