#include "src/scenes/pethouse/SmokeGame.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"

void SmokeGame::Register() {
  TypeRegistry::Get()
      .ComponentType<SmokeGame>("SmokeGame")
      .Field("leftArea", &SmokeGame::leftArea)
      .Field("rightArea", &SmokeGame::rightArea)
      .Field("inLeftArea", &SmokeGame::inLeftArea)
      .Field("inRightArea", &SmokeGame::inRightArea)
      .Field("isNativeWindLeft", &SmokeGame::isNativeWindLeft)
      .Field("isNativeWindRight", &SmokeGame::isNativeWindRight)
      .Field("wind", &SmokeGame::wind)
      .Field("isPlaying", &SmokeGame::isPlaying)
      .Field("dragItem", &SmokeGame::dragItem)
      .Field("value", &SmokeGame::value)
      .Field("correctTime", &SmokeGame::correctTime)
      .Field("petItemCtrl", &SmokeGame::petItemCtrl)
      .Field("smokePrefab", &SmokeGame::smokePrefab)
      .Field("smokeParent", &SmokeGame::smokeParent)
      .Field("flyPosLeft", &SmokeGame::flyPosLeft)
      .Field("flyPosRight", &SmokeGame::flyPosRight)
      .Field("flyPosCenter", &SmokeGame::flyPosCenter)
      .Field("teachView", &SmokeGame::teachView)
      .Field("scaleController", &SmokeGame::scaleController)
      .Field("sameWindCount", &SmokeGame::sameWindCount)
      .Field("lastWindDir", &SmokeGame::lastWindDir)
      .Field("finEvent", &SmokeGame::finEvent)
      .Method("Play", &SmokeGame::Play)
      .Method("TeachViewEnd", &SmokeGame::TeachViewEnd)
      .Method("ShowSmoke", &SmokeGame::ShowSmoke)
      .Method("Finish", &SmokeGame::Finish);
}

void SmokeGame::OnCreated() {
  if (ViewItemDisplay* view = teachView.Get()) {
    Ref<ViewItemDisplay> panel(view);
    if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(view->GetObject()))
      down->trigger.AddListener([this, panel] {
        if (panel) panel->Hide();
        TeachViewEnd();
      }, this);
  }
  if (dragItem) dragItem->GetObject()->SetActive(false);
  if (wind) wind->GetObject()->SetActive(false);
}

void SmokeGame::OnDisabled() { MyPlaySound::Stop(kDryerSound); }
void SmokeGame::OnDestroyed() { MyPlaySound::Stop(kDryerSound); }

void SmokeGame::Play() {
  if (scaleController) scaleController->ToNormal();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  ViewItemDisplay* panel = teachView.Get();
  MySuperInvoke::Run(panel, 0.5f, [panel] { panel->Show(); });
}

void SmokeGame::TeachViewEnd() {
  value = 0;
  winTold_ = false;
  isPlaying = true;
  PetHouseTools::BarShowWithZero();
  petItemCtrl.Reset(BedRoomGameManager::Instance()->petItemCtrl.Get());
  if (dragItem) dragItem->GetObject()->SetActive(true);
  if (wind) wind->GetObject()->SetActive(true);
  MyPlaySound::PlayLoop(kDryerSound);
}

void SmokeGame::ChangeWind() {
  int a = Random::Range(0, 2);
  if (a == lastWindDir) ++sameWindCount;
  if (sameWindCount >= 3) a = 1 - lastWindDir;
  lastWindDir = a;
  isNativeWindRight = a == 1;
  isNativeWindLeft = a == 0;
  Log::Info(a == 1 ? "右向风" : "左向风");
}

void SmokeGame::ShowWindAndDryer() {
  if (wind) wind->SetLocalEulerAngles(isNativeWindLeft ? Vec3(0, 180, 0) : Vec3());
  // The dryer is drawn blowing to the right: on the right of the pet its picture is turned round
  // (the picture alone, so that the press area stays as it is).
  Transform* icon = dragItem ? dragItem->GetTransform()->Find("Icon") : nullptr;
  if (icon) icon = icon->Find("Picture");
  if (icon && leftArea && rightArea) {
    const float x = dragItem->GetTransform()->Position().x;
    const float middle = (leftArea->Position().x + rightArea->Position().x) / 2;
    icon->SetLocalEulerAngles(x > middle ? Vec3(0, 180, 0) : Vec3());
  }
}

void SmokeGame::OnFrame() {
  if (!isPlaying) return;
  inLeftArea = inRightArea = false;
  if (dragItem && leftArea && rightArea) {
    const Vec3 at = dragItem->GetTransform()->Position();
    const float l = Vec3::Distance(at, leftArea->Position()) / CoordinateConversion::UIDistance2World;
    const float r = Vec3::Distance(at, rightArea->Position()) / CoordinateConversion::UIDistance2World;
    if (std::fabs(r - l) >= 50) {
      inLeftArea = l < r;
      inRightArea = l > r;
    }
  }
  if (LimitExec::Instance()->IsUsable("ChangeWindDirection", 3.5f, this)) ChangeWind();
  ShowWindAndDryer();
  if ((inLeftArea && isNativeWindRight) || (inRightArea && isNativeWindLeft)) {
    ShowSmoke(inLeftArea ? 1 : 0);
    value += Clock::DeltaTime() / static_cast<float>(correctTime);
  } else {
    ShowSmoke(2);
    if (petItemCtrl) petItemCtrl->BeAttacked();
  }
  value = std::clamp(value, 0.0f, 1.0f);
  if (petItemCtrl) petItemCtrl->UpdatePetDisplay(value);
  PetHouseTools::BarMove(value, 0.1f);
  if (value >= 1) {
    PetHouseTools::BarHide(0.5f);
    Finish();
  }
}

void SmokeGame::ShowSmoke(int direction) {
  if (!LimitExec::Instance()->IsUsable("ShowSmoke", 0.7f, this)) return;
  Transform* targets[] = {flyPosLeft.Get(), flyPosRight.Get(), flyPosCenter.Get()};
  const char* words[] = {"左向风", "右向风", "无风"};
  if (direction < 0 || direction > 2) return;
  Transform* to = targets[direction];
  SceneObject* puff = GameObjectTools::CreateEntity(smokePrefab.Get(), smokeParent.Get());
  if (!puff || !to) {
    Log::Warning("SmokeGame: no smoke template, parent or target on " + Name());
    if (puff) engine::Destroy(puff);
    return;
  }
  Ref<SceneObject> keep(puff);
  Tweens::Move(puff->GetTransform(), to->Position(), 1.5f).OnComplete(puff, [keep] { engine::Destroy(keep.Get()); });
  Log::Info(words[direction]);
}

void SmokeGame::Finish() {
  if (winTold_) return;
  winTold_ = true;
  MyPlaySound::Stop(kDryerSound);
  finEvent.Invoke();
  isPlaying = false;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  if (dragItem) dragItem->GetObject()->SetActive(false);
  if (wind) wind->GetObject()->SetActive(false);
  BedRoomGameManager::Instance()->GameSuccess();
}
