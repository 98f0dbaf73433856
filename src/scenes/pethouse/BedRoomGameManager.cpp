/*
 * Runs the bedroom as a cycle around one panel. Play shows it and wires its buttons, a button
 * hides it and starts a game, and the game reports back through GameSuccess, which wakes the pet
 * and calls Replay to show the panel again. Finish leaves the cycle, opens the bubble and fires
 * finEvent. The games share petItemCtrl, which OnCreated picks for this visit.
 */
#include "src/scenes/pethouse/BedRoomGameManager.h"

#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/GhostGame.h"
#include "src/scenes/pethouse/MusicGame.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/SmallWin.h"
#include "src/scenes/pethouse/SmokeGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "src/scenes/pethouse/YangGame.h"

void BedRoomGameManager::Register() {
  using M = BedRoomGameManager;
  TypeRegistry::Get()
      .ComponentType<M>("BedRoomGameManager")
      .Field("petItemCtrl", &M::petItemCtrl)
      .Field("bedRoomPetItemCtrls", &M::bedRoomPetItemCtrls)
      .Field("uiView", &M::uiView)
      .Field("btn1", &M::btn1)
      .Field("btn2", &M::btn2)
      .Field("btn3", &M::btn3)
      .Field("btn4", &M::btn4)
      .Field("game1", &M::game1)
      .Field("game2", &M::game2)
      .Field("game3", &M::game3)
      .Field("game4", &M::game4)
      .Field("nextPartBtn", &M::nextPartBtn)
      .Field("liZi", &M::liZi)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("GameStart", &M::GameStart)
      .Method("Game1Start", &M::Game1Start)
      .Method("Game2Start", &M::Game2Start)
      .Method("Game3Start", &M::Game3Start)
      .Method("ShanYangGameStart", &M::ShanYangGameStart)
      .Method("GameSuccess", &M::GameSuccess)
      .Method("Replay", &M::Replay)
      .Method("Finish", &M::Finish);
}

void BedRoomGameManager::OnCreated() {
  // A negative slot means no pet fits; petItemCtrl then stays null, and the code here that uses it
  // checks for that.
  const int slot = PetHouseTools::PetSlot(bedRoomPetItemCtrls.size(), "BedRoomGameManager");
  petItemCtrl.Reset(slot >= 0 ? bedRoomPetItemCtrls[static_cast<size_t>(slot)].Get() : nullptr);
  if (petItemCtrl) petItemCtrl->GetObject()->SetActive(true);
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"换装", "花园"});
  if (Button* next = nextPartBtn.Get()) {
    Ref<Button> btn(next);
    next->onClick.AddListener([this, btn] {
      // Dropping the listeners before Finish makes the button work once, so a second press cannot
      // fire finEvent again.
      if (btn) btn->onClick.RemoveAllListeners();
      Finish();
    }, this);
  }
}

ViewItemDisplay* BedRoomGameManager::NextPartDisplay() const {
  return nextPartBtn ? nextPartBtn->GetObject()->GetComponent<ViewItemDisplay>() : nullptr;
}

void BedRoomGameManager::Play() {
  if (uiView) uiView->Show();
  MySuperInvoke::Run(this, 0.8f, [this] {
    const Ref<Button>* buttons[] = {&btn1, &btn2, &btn3, &btn4};
    // Button i is captured by value and starts game i + 1, so btn1 gives 1 and btn4 gives 4. Each
    // call to Play adds another set of listeners, which is why Replay shows the panel without
    // going through Play.
    for (int i = 0; i < 4; ++i)
      if (Button* b = buttons[i]->Get()) b->onClick.AddListener([this, i] { GameStart(i + 1); }, this);
  });
}

void BedRoomGameManager::GameStart(int gameIndex) {
  // StartNow uses the same key and owner, so the panel buttons and the direct starts share one
  // limit.
  if (!LimitExec::Instance()->IsUsable("GameStart", 3, this)) return;
  if (uiView) uiView->Hide();
  // The 0.7 s wait gives the panel time to hide before the game begins.
  MySuperInvoke::Run(this, 0.7f, [this, gameIndex] {
    StartGame(gameIndex);
  });
}

// Direct start for the registered GameNStart methods: unlike GameStart it does not wait, and it
// also hides the next-part button.
void BedRoomGameManager::StartNow(int gameIndex) {
  if (!LimitExec::Instance()->IsUsable("GameStart", 3, this)) return;
  if (uiView) uiView->Hide();
  if (ViewItemDisplay* next = NextPartDisplay()) next->Hide(true);
  StartGame(gameIndex);
}

void BedRoomGameManager::StartGame(int gameIndex) { PetHouseTools::PlayNth(gameIndex, game1, game2, game3, game4); }

// Both delays count from the win, not from each other: the pet wakes and the cheer plays at 5 s,
// and the panel returns at 6 s.
void BedRoomGameManager::GameSuccess() {
  MyPlaySound::Play("呼吸");
  MySuperInvoke::Run(this, 5, [this] {
    if (BedRoomPetItemCtrl* pet = petItemCtrl.Get()) pet->SetSleepLv(0);
    SmallWin::Cheer(liZi.Get());
  });
  MySuperInvoke::Run(this, 6, [this] {
    Replay();
  });
}

void BedRoomGameManager::Replay() {
  if (uiView) uiView->Show();
  if (ViewItemDisplay* next = NextPartDisplay()) next->Show();
}

void BedRoomGameManager::Finish() {
  // A game's teaching cannot freeze the bubble that leads away.
  if (game1) game1->EndTeaching();
  if (game3) game3->EndTeaching();
  if (uiView) uiView->Hide();
  if (ViewItemDisplay* next = NextPartDisplay()) next->Hide();
  XiangFaKuangCtrl::Instance()->Play();
  finEvent.Invoke();
}
