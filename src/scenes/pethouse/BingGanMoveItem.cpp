/*
 * Handles one cover of the shell game: it lifts and lowers the cover, holds the flag for whether
 * the treat is under it, and reports a pick to the game. A click runs ShowContent(true), which
 * locks the other covers and gives the verdict after a delay, while the game calls
 * ShowContent(false) just to reveal. The second component here, BingGanDisplay, shows the dog or
 * the cat to match the player's pet.
 */
#include "src/scenes/pethouse/BingGanMoveItem.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/BingGanGame.h"

void BingGanMoveItem::Register() {
  using C = BingGanMoveItem;
  TypeRegistry::Get()
      .ComponentType<C>("BingGanMoveItem")
      .Field("btn", &C::btn)
      .Field("content", &C::content)
      .Field("hasContent", &C::hasContent)
      .Field("displayItem", &C::displayItem)
      .Field("displayItemUpPos", &C::displayItemUpPos)
      .Field("displayItemDownPos", &C::displayItemDownPos)
      .Field("finEvent", &C::finEvent)
      .Method("SetContent", &C::SetContent)
      .Method("ShowContent", &C::ShowContent)
      .Method("HideContent", &C::HideContent)
      .Method("ShowBtn", &C::ShowBtn)
      .Method("HideBtn", &C::HideBtn)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

// The button starts hidden, so no guess is possible until the game calls ShowBtn.
void BingGanMoveItem::OnCreated() {
  HideBtn();
  if (btn) btn->onClick.AddListener([this] { ShowContent(true); }, this);
}

// A game found among the parents wins over the shared instance, which serves as the fallback.
BingGanGame* BingGanMoveItem::Game() const {
  if (auto* game = GetObject()->GetComponentInParent<BingGanGame>()) return game;
  return BingGanGame::Instance();
}

void BingGanMoveItem::SetBtn(bool on) {
  if (btn) btn->GetObject()->SetActive(on);
}

void BingGanMoveItem::SetContent(bool value) {
  hasContent = value;
  if (content) content->GetObject()->SetActive(value);
}

void BingGanMoveItem::ShowContent(bool showEffect) {
  HideBtn();
  if (displayItem && displayItemUpPos) Tweens::Move(displayItem.Get(), displayItemUpPos->Position(), 1);
  // A plain reveal ends here, with no effect on the score or on the other covers.
  if (!showEffect) return;
  BingGanGame* game = Game();
  if (!game) return;
  // The buttons are locked before the wait, or another cover could be picked during it.
  game->OneBtnClick();
  // The wait equals the 1 s lift, so the verdict comes once the cover is up.
  MySuperInvoke::Run(this, 1, [this] {
    // The game is looked up again because a second has passed since the first check.
    BingGanGame* g = Game();
    if (!g) return;
    if (hasContent) {
      PetHouseTools::ShowWord(GetTransform(), true);
      g->AddScore();
    } else {
      PetHouseTools::ShowWord(GetTransform(), false);
      g->Fail1Time();
    }
  });
}

// The sound is requested on each call, so lowering all the covers asks for it once per cover.
void BingGanMoveItem::HideContent() {
  if (displayItem && displayItemDownPos) Tweens::Move(displayItem.Get(), displayItemDownPos->Position(), 0.5f);
  MyPlaySound::Play("11扣盘子");
}

void BingGanDisplay::Register() {
  TypeRegistry::Get()
      .ComponentType<BingGanDisplay>("BingGanDisplay")
      .Field("dog", &BingGanDisplay::dog)
      .Field("cat", &BingGanDisplay::cat)
      .Field("finEvent", &BingGanDisplay::finEvent)
      .Method("Play", &BingGanDisplay::Play)
      .Method("Finish", &BingGanDisplay::Finish);
}

void BingGanDisplay::OnCreated() {
  // One flag drives both objects, so exactly one of the two is chosen. It is read once at
  // creation, and a later change of pet is not followed.
  const bool dogShown = PlayerSaveDataEx::IsDog();
  if (dog) dog->GetObject()->SetActive(dogShown);
  if (cat) cat->GetObject()->SetActive(!dogShown);
}
