/*
 * Locks an item by laying a clickable overlay over it, and takes the overlay away once the reward
 * is earned. OnCreated settles the item's key and looks it up among the keys used in this run;
 * Create and Clear then put the overlay up or take it down, and Refresh, Check and Init choose
 * between the two. A click asks MyADManager for a reward video, whose callbacks lead to Finish,
 * which records the key, and to Close. RefreshAll travels over the event bus, so it reaches the
 * items subscribed at that moment.
 */
#include "src/dressup/RewardBtn.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "src/core/DataInt.h"
#include "src/core/GameObjectTools.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressupState.h"
#include "src/publishing/MyADManager.h"

namespace {

// Without an ad manager no video counts as ready, so Refresh then clears the overlay.
bool VideoReady() {
  MyADManager* m = MyADManager::Instance();
  return m && m->IsRewardStandBY;
}

DataInt* DataOf(SceneObject* o) { return o->GetComponentInChildren<DataInt>(true); }

}  // namespace

std::vector<std::string>& RewardBtn::usedKeyList() { return DressupState::Get().usedKeyList; }

// Parents are gathered from the nearest outwards and joined from the root down: Hat under Root/Row
// in scene Level gives "Level_Root_Row__Hat". Siblings of the same name share a key, and renaming
// or moving an object changes it.
std::string RewardBtn::ComputeKey() const {
  std::vector<std::string> names;
  for (SceneObject* p = GetObject()->Parent(); p; p = p->Parent()) names.push_back(p->Name());
  std::string k = Scenes::ActiveSceneName() + "_";
  for (auto it = names.rbegin(); it != names.rend(); ++it) k += *it + "_";
  return k + "_" + Name();
}

// A key or type that is already set is kept. The lookup has to come before Create, which reads
// isUsed.
void RewardBtn::OnCreated() {
  if (key.empty()) key = ComputeKey();
  if (typeKey.empty())
    if (auto* d = GetObject()->GetComponent<DressUpDataItem>()) typeKey = d->typeName;
  const std::vector<std::string>& used = usedKeyList();
  isUsed = std::find(used.begin(), used.end(), key) != used.end();
  if (AutoCreate) Create();
}

void RewardBtn::OnEnabled() { EventBus::AddListener<RewardBtnEvent>(this); }
void RewardBtn::OnDisabled() { EventBus::RemoveListener<RewardBtnEvent>(this); }

void RewardBtn::OnEvent(const RewardBtnEvent& e) {
  if (e.EventName == "RefreshAll") Refresh();
}

// alwaysActive overrides the per-platform flags. Otherwise a missing ad manager or an unlisted ad
// type means no lock.
bool RewardBtn::LockApplies() const {
  if (alwaysActive) return true;
  MyADManager* m = MyADManager::Instance();
  if (!m) return false;
  switch (m->aDType) {
    case ADType::Google:
      return isActiveWhenGoogle;
    case ADType::Tencent:
      return isActiveWhenTencent;
    case ADType::Honor:
      return isActiveWhenHonor;
    default:
      return false;
  }
}

// A template set beforehand wins; one loaded by name is kept in btnPrefab for later calls. The
// logged flag lives in DressupState, so many items without a template give one warning between
// them.
SceneObject* RewardBtn::Template() {
  if (btnPrefab) return btnPrefab.Get();
  if (Assets::HasTemplate("RewardAdBtnPrefab")) btnPrefab.Reset(Assets::LoadTemplate("RewardAdBtnPrefab"));
  bool& logged = DressupState::Get().noRewardTemplateLogged;
  if (!btnPrefab && !logged) {
    logged = true;
    Log::Warning("RewardBtn: no overlay template \"RewardAdBtnPrefab\"; locked items stay usable");
  }
  return btnPrefab.Get();
}

// Clearing first keeps repeated calls from stacking overlays, and leaves the item touchable
// whenever a condition below ends the call early.
void RewardBtn::Create() {
  Clear();
  if (isUsed || isFinish || !LockApplies()) return;
  MyADManager* m = MyADManager::Instance();
  // For Honor the overlay needs a video that is ready now; for the other ad types Create does not
  // ask.
  if (m && m->aDType == ADType::Honor && !m->IsRewardStandBY) return;
  SceneObject* prefab = Template();
  if (!prefab) return;
  SceneObject* overlay = GameObjectTools::CreateEntity(prefab, GetTransform());
  if (!overlay) return;
  btnEntity.Reset(overlay);
  if (UIRect* own = GetObject()->GetRect())
    if (UIRect* r = overlay->EnsureRect()) r->SetSizeDelta(own->Size());
  overlay->GetOrAddComponent<Button>()->onClick.AddListener([this] { RewardBtnClick(); }, this);
  if (overlay->GetTransform()->ChildCount() > 0) {
    // A larger item gets a smaller mark: at scale 1.0 the product is 0.8, above 0.7, so the child
    // is set to 0.5; at 0.8 it is 0.64, so 0.7.
    const float s = GetTransform()->LocalScale().x * 0.8f > 0.7f ? 0.5f : 0.7f;
    overlay->GetTransform()->GetChild(0)->SetLocalScale({s, s, s});
  }
}

void RewardBtn::SetItemTouch(bool on) {
  if (auto* b = GetObject()->GetComponent<Button>()) b->SetEnabled(on);
  if (auto* p = GetObject()->GetComponent<PointerDown>()) p->SetEnabled(on);
}

void RewardBtn::Clear() {
  // Deferred: Clear may run inside the overlay's own click.
  if (btnEntity) engine::Destroy(btnEntity.Get());
  btnEntity.Reset();
  // This also undoes an earlier BtnDisable, and so does Create, which starts with Clear.
  SetItemTouch(true);
}

void RewardBtn::Refresh() {
  if (VideoReady()) Create();
  else Clear();
}

// Locks every other item: an odd intValue1 when there is a DataInt, otherwise an odd sibling index
// of the parent, so the second, fourth and so on.
void RewardBtn::Check() {
  if (DataInt* d = DataOf(GetObject())) {
    if (d->intValue1 % 2 != 0) Create();
    else Clear();
    return;
  }
  Transform* parent = GetTransform()->Parent();
  if (parent && parent->SiblingIndex() % 2 != 0) Create();
  else Clear();
}

// Recomputes the key, for a cell that now shows other data. The suffix tells apart cells with the
// same path: values 3 and 1 add "_3_1". The key must be complete before the lookup.
void RewardBtn::Init() {
  key = ComputeKey();
  if (DataInt* d = DataOf(GetObject())) key += "_" + std::to_string(d->intValue1) + "_" + std::to_string(d->intValue2);
  const std::vector<std::string>& used = usedKeyList();
  if (std::find(used.begin(), used.end(), key) != used.end()) {
    isUsed = true;
    Clear();
  } else {
    isUsed = false;
    Check();
  }
}

void RewardBtn::BtnDisable() {
  if (isDisableBtn) SetItemTouch(false);
}

void RewardBtn::BtnEnable() { SetItemTouch(true); }

// The item is the actions' owner: a reward that comes back after its scene is gone grants nothing.
void RewardBtn::RewardBtnClick() {
  MyADManager::StaticShowRewardVideo([this] { Finish(); }, [this] { Close(); }, this);
  if (MyADManager::IsHideReward()) RefreshAll();
}

void RewardBtn::Finish() {
  std::vector<std::string>& used = usedKeyList();
  // Keeps each key in the list once, even if the reward is granted again.
  if (std::find(used.begin(), used.end(), key) == used.end()) used.push_back(key);
  UnlockType(typeKey);
  Clear();
  RewardBtnEvent::FinishReward(key, GetObject());
  // isUsed is not touched here, so isFinish is what stops Create from locking this item again. It
  // has to be set before RefreshAll, whose event can come back to this item's own Refresh.
  isFinish = true;
  if (MyADManager::IsHideReward()) RefreshAll();
}

void RewardBtn::Close() {
  // The success effect depends on Finish having run before the video closes.
  if (isFinish) ParticleManager::SmallSuccess(GetTransform());
  MyADManager* m = MyADManager::Instance();
  if (m && m->aDType == ADType::Honor) RefreshAll();
}

void RewardBtn::RefreshAll() { RewardBtnEvent::RefreshAll(); }

void RewardBtn::UnlockType(const std::string& typeName) {
  for (RewardBtn* b : FindComponents<RewardBtn>(true))
    if (b->typeKey == typeName) b->Clear();
}

void RewardBtn::Register() {
  using C = RewardBtn;
  TypeRegistry::Get()
      .ComponentType<C>("RewardBtn")
      .Field("alwaysActive", &C::alwaysActive)
      .Field("isActiveWhenGoogle", &C::isActiveWhenGoogle)
      .Field("isActiveWhenTencent", &C::isActiveWhenTencent)
      .Field("isActiveWhenHonor", &C::isActiveWhenHonor)
      .Field("btnPrefab", &C::btnPrefab)
      .Field("AutoCreate", &C::AutoCreate)
      .Field("key", &C::key)
      .Field("typeKey", &C::typeKey)
      .Field("isDisableBtn", &C::isDisableBtn)
      .Field("isUsed", &C::isUsed)
      .Field("btnEntity", &C::btnEntity)
      .Field("isFinish", &C::isFinish)
      .Method("Create", &C::Create)
      .Method("Clear", &C::Clear)
      .Method("Refresh", &C::Refresh)
      .Method("Check", &C::Check)
      .Method("Init", &C::Init)
      .Method("BtnDisable", &C::BtnDisable)
      .Method("BtnEnable", &C::BtnEnable)
      .Method("RewardBtnClick", &C::RewardBtnClick);
}
