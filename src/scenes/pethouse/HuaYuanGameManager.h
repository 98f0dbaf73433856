#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/core/Singleton.h"

class BingGanGame;
class PaoPaoGameManager;
class PinTuGameManager;
class TanTiaoGame;
class TiaoShengGame;
class ViewItemDisplay;

// The garden: a panel of five games; a game is entered and left behind a black transition, and the
// next button ends the room with the room-finish bubble.
class HuaYuanGameManager : public Singleton<HuaYuanGameManager> {
 public:
  Ref<ViewItemDisplay> uiView;
  Ref<Button> btn1, btn2, btn3, btn4, btn5;
  Ref<SceneObject> game1Prefab;
  Ref<PinTuGameManager> game1;  // the live one, made anew for every start
  Ref<PaoPaoGameManager> game2;
  Ref<BingGanGame> game3;
  Ref<TiaoShengGame> game4;
  Ref<SceneObject> game5Prefab;
  Ref<TanTiaoGame> game5;  // the live one, made anew for every start
  Ref<SceneObject> pack1;  // the garden view
  Ref<SceneObject> pack2;  // the game area
  Ref<Button> nextBtn;     // with a ViewItemDisplay
  Ref<ParticleSystem> liZi;
  CallbackList<> finEvent;

  static constexpr float kStartEvery = 3;
  static constexpr float kWinEvery = 5;
  static constexpr float kPlayAfterTransition = 0.7f;
  static constexpr float kReturnAfterWin = 1.2f;

  void OnCreated() override;
  void Play();
  void Game1Start() { GameStart(1); }
  void Game2Start() { GameStart(2); }
  void Game3Start() { GameStart(3); }
  void Game4Start() { GameStart(4); }
  void Game5Start() { GameStart(5); }
  void GameStart(int gameIndex);
  // A won game reports here; one report per 5 s counts.
  void Finish();
  void FinishWithoutEffect();
  void ShowXiangFaKuang();

  static void Register();

 private:
  void MakeReady(int gameIndex);
  void PlayGame(int gameIndex);
  void Return();
  ViewItemDisplay* NextDisplay() const;
};
