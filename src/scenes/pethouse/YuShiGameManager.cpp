/*
 * Plays the bathroom as a chain in which each step's finEvent starts the next. The wash, shower,
 * dryer and comb steps attach their link when they start, while the magnifier and clipper games
 * are linked in OnCreated: the tool's trigger starts the game, and the game's finEvent runs a
 * delayed hand-over. PetShowerCtrl serves both the shower and the comb, turning their progress
 * into drops of stuck items. YuShiPaoPaoAnim is the patch's reaction to a touch of the tool.
 */
#include "src/scenes/pethouse/YuShiGameManager.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/drags/DragItemTrigger1Time.h"
#include "src/interaction/repeats/DragWithFloatValue2.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/FightBugsGame.h"
#include "src/scenes/pethouse/JianZhiJiaGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

void YuShiGameManager::Register() {
  using M = YuShiGameManager;
  TypeRegistry::Get()
      .ComponentType<M>("YuShiGameManager")
      .Field("uiView", &M::uiView)
      .Field("muYuLu", &M::muYuLu)
      .Field("huaSa", &M::huaSa)
      .Field("chuiFengJi", &M::chuiFengJi)
      .Field("shuZi", &M::shuZi)
      .Field("fangDaJing", &M::fangDaJing)
      .Field("fangDaJingGame", &M::fangDaJingGame)
      .Field("zhiJiaJian", &M::zhiJiaJian)
      .Field("zhiJiaJianGame", &M::zhiJiaJianGame)
      .Field("zhiJiaOld", &M::zhiJiaOld)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("MuYuLuStart", &M::MuYuLuStart)
      .Method("HuaSaStart", &M::HuaSaStart)
      .Method("ChuiFengJiStart", &M::ChuiFengJiStart)
      .Method("ShuZiStart", &M::ShuZiStart)
      .Method("FangDaJingGameStart", &M::FangDaJingGameStart)
      .Method("FangDaJingGameOver", &M::FangDaJingGameOver)
      .Method("ZhiJiaJianGameStart", &M::ZhiJiaJianGameStart)
      .Method("ZhiJiaJianGameOver", &M::ZhiJiaJianGameOver)
      .Method("Finish", &M::Finish);
}

void YuShiGameManager::OnCreated() {
  // The labels read dress-up, bedroom, singing practice and kitchen. They are set here, well
  // before Finish plays the bubble.
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"换装", "卧室", "练歌", "厨房"});
  // The games are looked up when the trigger fires, but their finEvent is hooked up now, so both
  // game references must be set before this point.
  if (fangDaJing)
    fangDaJing->triggerEvent.AddListener([this] {
      if (fangDaJingGame) fangDaJingGame->Play();
    }, this);
  if (fangDaJingGame) fangDaJingGame->finEvent.AddListener([this] { FangDaJingGameOver(); }, this);
  if (zhiJiaJian)
    zhiJiaJian->triggerEvent.AddListener([this] {
      if (zhiJiaJianGame) zhiJiaJianGame->Play();
    }, this);
  if (zhiJiaJianGame) zhiJiaJianGame->finEvent.AddListener([this] { ZhiJiaJianGameOver(); }, this);
}

void YuShiGameManager::Play() {
  MySuperInvoke::Run(this, 0.5f, [this] {
    if (uiView) uiView->Show();
  });
  // Counted from the same moment as the delay above, so the view has 0.8 s to appear before the
  // body wash starts.
  MySuperInvoke::Run(this, 1.3f, [this] {
    MuYuLuStart();
  });
}

void YuShiGameManager::MuYuLuStart() {
  // A missing reference ends the chain here: the next step is reached through this step's finEvent
  // alone. The same holds for the three steps below.
  if (!muYuLu) return;
  muYuLu->Play();
  muYuLu->finEvent.AddListener([this] { HuaSaStart(); }, this);
}

void YuShiGameManager::HuaSaStart() {
  if (!huaSa) return;
  huaSa->Play();
  huaSa->finEvent.AddListener([this] { ChuiFengJiStart(); }, this);
}

void YuShiGameManager::ChuiFengJiStart() {
  if (!chuiFengJi) return;
  chuiFengJi->Play();
  chuiFengJi->finEvent.AddListener([this] { ShuZiStart(); }, this);
}

void YuShiGameManager::ShuZiStart() {
  if (!shuZi) return;
  shuZi->Play();
  shuZi->finEvent.AddListener([this] { FangDaJingGameStart(); }, this);
}

// Just readies the magnifier. The way onward runs through the listeners added in OnCreated, so
// none is added here.
void YuShiGameManager::FangDaJingGameStart() {
  if (fangDaJing) fangDaJing->Play();
}

void YuShiGameManager::FangDaJingGameOver() {
  // The waits add up: the magnifier's mark shows 1 s after the game ends, and the clipper becomes
  // playable at 3.5 s.
  MySuperInvoke::Run(this, 1, [this] {
    if (auto* glass = fangDaJing ? fangDaJing->GetObject()->GetComponent<DragItem>() : nullptr) glass->ShowMark();
    MySuperInvoke::Run(this, 2.5f, [this] {
      if (zhiJiaJian) zhiJiaJian->Play();
    });
  });
}

// Starts the nail game directly, without the clipper's trigger that normally opens it.
void YuShiGameManager::ZhiJiaJianGameStart() {
  if (zhiJiaJianGame) zhiJiaJianGame->Play();
}

void YuShiGameManager::ZhiJiaJianGameOver() {
  // Nested waits again: the old nails fade at 1 s, the clipper's mark shows at 2.5 s and Finish
  // runs at 5 s.
  MySuperInvoke::Run(this, 1, [this] {
    if (zhiJiaOld) {
      MyUGUI::Fade(zhiJiaOld.Get(), 0.0f, 0.5f);
      ParticleManager::SmallSuccess(zhiJiaOld.Get());
    }
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(this, 1.5f, [this] {
      if (auto* clipper = zhiJiaJian ? zhiJiaJian->GetObject()->GetComponent<DragItem>() : nullptr)
        clipper->ShowMark();
      MySuperInvoke::Run(this, 2.5f, [this] {
        Finish();
      });
    });
  });
}

void YuShiGameManager::Finish() {
  finEvent.Invoke();
  if (uiView) uiView->Hide();
  // Unlike the other delays here, this one has no owner and captures nothing, so the bubble does
  // not depend on this manager still being there 0.8 s later.
  MySuperInvoke::Run(0.8f, [] { XiangFaKuangCtrl::Instance()->Play(); });
}

void PetShowerCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<PetShowerCtrl>("PetShowerCtrl")
      .Field("huaSa", &PetShowerCtrl::huaSa)
      .Field("shuYeArray", &PetShowerCtrl::shuYeArray)
      .Field("finEvent", &PetShowerCtrl::finEvent)
      .Method("Play", &PetShowerCtrl::Play)
      .Method("HuaSaValueChange", &PetShowerCtrl::HuaSaValueChange)
      .Method("Finish", &PetShowerCtrl::Finish);
}

// Without huaSa nothing is hooked up and finEvent stays silent, which also holds up the manager's
// chain.
void PetShowerCtrl::Play() {
  if (!huaSa) return;
  huaSa->Play();
  huaSa->valueChangeEvent.AddListener([this](float value) { HuaSaValueChange(value); }, this);
  huaSa->finEvent.AddListener([this] { Finish(); }, this);
}

void PetShowerCtrl::HuaSaValueChange(float value) {
  const size_t n = shuYeArray.size();
  // Guards the division below; with no items the step simply has nothing to drop.
  if (n == 0) return;
  const float step = 1.0f / static_cast<float>(n);
  for (size_t k = 0; k < n; ++k) {
    // Item k falls once the progress is strictly above its share. With four items the step is
    // 0.25, so a value of 0.6 drops items 0 and 1, while item 2 waits for more than 0.75. A jump
    // in progress can drop several items in one call.
    if (!(step * static_cast<float>(k + 1) < value)) continue;
    // Thresholds already passed stay passed on later changes, so the index in the key gives each
    // item its own limit and its fall is not started over.
    if (!LimitExec::Instance()->IsUsable("HuaSaValueChange" + std::to_string(k), -1, this)) continue;
    if (SceneObject* item = shuYeArray[k].Get()) MyUGUI::AnchorMoveToWithFade(item->GetTransform(), Vec2(0, -200), 2);
  }
}

void YuShiPaoPaoAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<YuShiPaoPaoAnim, DragItemAnimLauncher>("YuShiPaoPaoAnim")
      .Field("finEvent", &YuShiPaoPaoAnim::finEvent)
      .Method("Play", &YuShiPaoPaoAnim::Play)
      .Method("Finish", &YuShiPaoPaoAnim::Finish);
}

void YuShiPaoPaoAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (IsAlive(targetGO)) {
    // Raycasts pass through the tool for 0.01 s, then it blocks them again and ContinueCtrl takes
    // the drag up once more. The delay belongs to the tool, not to this patch, as it is the tool
    // that the callback touches.
    targetGO->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    MySuperInvoke::Run(targetGO, 0.01f, [item = targetGO] {
      item->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
      if (auto* drag = item->GetComponent<DragItem>()) drag->ContinueCtrl();
    });
  }
  if (auto* display = GetObject()->GetOrAddComponent<ViewItemDisplay>()) display->Show();
  MyPlaySound::Play("doudou");
}
