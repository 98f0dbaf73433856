#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/core/Singleton.h"

class BedRoomPetItemCtrl;
class GhostGame;
class MusicGame;
class SmokeGame;
class ViewItemDisplay;
class YangGame;

// The bedroom: a panel of four sleep games; a won game lets the pet sleep, wakes it after 5 s and
// brings the panel back; the next-part button ends the room with the room-finish bubble.
class BedRoomGameManager : public Singleton<BedRoomGameManager> {
 public:
  Ref<BedRoomPetItemCtrl> petItemCtrl;  // the pet of this visit, read by the games
  std::vector<Ref<BedRoomPetItemCtrl>> bedRoomPetItemCtrls;  // one per pet index, inactive in the scene
  Ref<ViewItemDisplay> uiView;
  Ref<Button> btn1, btn2, btn3, btn4;
  Ref<MusicGame> game1;
  Ref<SmokeGame> game2;
  Ref<GhostGame> game3;
  Ref<YangGame> game4;
  Ref<Button> nextPartBtn;  // with a ViewItemDisplay
  Ref<ParticleSystem> liZi;
  CallbackList<> finEvent;

  void OnCreated() override;
  // The panel; its buttons start their games from 0.8 s on.
  void Play();
  void GameStart(int gameIndex);
  void Game1Start() { StartNow(1); }
  void Game2Start() { StartNow(2); }
  void Game3Start() { StartNow(3); }
  void ShanYangGameStart() { StartNow(4); }
  // Each game calls it once when it is won.
  void GameSuccess();
  void Replay();
  void Finish();

  static void Register();

 private:
  void StartGame(int gameIndex);
  void StartNow(int gameIndex);
  ViewItemDisplay* NextPartDisplay() const;
};
