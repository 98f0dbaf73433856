/*
 * Keeps a coin display in step with the amount held by PlayerSaveDataEx. The manager has no count
 * of its own: each change reads the stored amount, writes it back, and UpdateDisplay reads it
 * again for the text. Adding delays the visible part until the coins have flown in, while reducing
 * does everything in one call.
 */
#include "src/core/presentation/widgets/GoldCoinManager.h"

#include <algorithm>

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/effects/MarkDisplayEffect2.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void GoldCoinManager::OnFirstFrame() { UpdateDisplay(); }

void GoldCoinManager::UpdateDisplay() {
  // Only the text is clamped: 12000 stored coins show as 9999 and remain 12000.
  if (coinCount) coinCount->SetText(std::to_string(std::clamp(PlayerSaveDataEx::GetCoin(), 0, 9999)));
}

void GoldCoinManager::CoinAdd(int value) {
  ShowDisplay();
  if (coinCount) MarkDisplayEffect2::Instance()->Create(coinCount->GetTransform(), 3);
  PlayerSaveDataEx::SetCoin(PlayerSaveDataEx::GetCoin() + value);
  MySuperInvoke::Run(this, 2.0f, [this] {
    MyPlaySound::Play("金币");
    MyUGUI::Spring(display.Get(), 0.2f);
    // The amount is read when the delay ends, not when it began. With 10 coins, adding 5 and then
    // 3 a second later shows 18 at the first update already.
    UpdateDisplay();
  });
}

void GoldCoinManager::CoinReduce(int value) {
  MyPlaySound::Play("金币");
  PlayerSaveDataEx::SetCoin(PlayerSaveDataEx::GetCoin() - value);
  MyUGUI::Spring(display.Get(), 0.2f);
  UpdateDisplay();
}

// An amount equal to the price is enough.
bool GoldCoinManager::CoinIsEnough(int value) const { return PlayerSaveDataEx::GetCoin() >= value; }

void GoldCoinManager::CoinIsNotEnough() {
  MyUGUI::PunchRotation(display.Get());
  MyPlaySound::Play("错误音");
}

void GoldCoinManager::ShowDisplay() {
  // The check keeps coins added in quick succession from replaying the show animation.
  if (displayView && !displayView->isShowing()) displayView->Show();
}

void GoldCoinManager::HideDisplay() {
  if (displayView) displayView->Hide();
}

void GoldCoinManager::TestAdd() { CoinAdd(1); }

void GoldCoinManager::Register() {
  using G = GoldCoinManager;
  TypeRegistry::Get()
      .ComponentType<G>("GoldCoinManager")
      .Field("display", &G::display)
      .Field("coinCount", &G::coinCount)
      .Field("displayView", &G::displayView)
      .Method("UpdateDisplay", &G::UpdateDisplay)
      .Method("CoinAdd", &G::CoinAdd)
      .Method("CoinReduce", &G::CoinReduce)
      .Method("CoinIsNotEnough", &G::CoinIsNotEnough)
      .Method("ShowDisplay", &G::ShowDisplay)
      .Method("HideDisplay", &G::HideDisplay)
      .Method("TestAdd", &G::TestAdd)
      .Method("Play", &G::Play);
}
