/*
 * Runs a dress-up screen with two lists: an entry of the first filters the second by type, and an
 * entry of the second puts on the part with the same typeName and itemName. ChangeItem drives
 * this: it switches the parts in entityDataList, fires dressUpChangeEvent and then fades groups
 * that exclude each other. A reveal part that is finished later comes back through ShowParticle,
 * which repeats the choice. SaveData stores the visible parts as text, LoadData lays the defaults
 * and puts saved parts over them, and Finish saves before it tells the outside.
 */
#include "src/dressup/DressUpSystemCreate2.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/Texture2DSL.h"
#include "src/core/presentation/widgets/SampleScrollView2.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpClass1BtnClick.h"
#include "src/dressup/DressUpClass2BtnClick.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpEntityCtrl.h"
#include "src/dressup/DressUpUseToolAnim.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/StoryLevel1.h"
#include "src/dressup/TipEnable.h"
#include "src/interaction/hands/FollowMouse.h"

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Returns a reference, so the empty case needs a string that outlives the call; hence the static.
const std::string& TypeOf(const Ref<DressUpDataItem>& item) {
  static const std::string none;
  return item ? item->typeName : none;
}

const std::string& ItemOf(const Ref<DressUpDataItem>& item) {
  static const std::string none;
  return item ? item->itemName : none;
}

bool Listed(const std::vector<Ref<Transform>>& list, const Transform* t) {
  for (auto& entry : list)
    if (entry.Get() == t) return true;
  return false;
}

}  // namespace

// Cuts at the first underscore only: "2_hair" gives "hair", "a_b_c" gives "b_c", and a name
// without one comes back whole.
std::string DressUpSystemCreate2::TypeOfName(const std::string& name) {
  size_t at = name.find('_');
  return at == std::string::npos ? name : name.substr(at + 1);
}

void DressUpSystemCreate2::OnFirstFrame() {
  Ref<DressUpSystemCreate2> self(this);
  // The Ref goes in as a parameter, not a capture: parameters are copied into the coroutine's
  // frame, while captures would die with the temporary lambda. It is tested after the wait because
  // the component or its canvas may be gone by then.
  StartRoutine([](Ref<DressUpSystemCreate2> me) -> Routine {
    co_await EndOfFrame();
    if (!me || !me->canvas) co_return;
    if (ItemSelectEffectBG* bg = ItemSelectEffectBG::Instance()) bg->Show(me->canvas.Get());
  }(self));

  // A display model takes no input, so the buttons, the delayed ShowDisplay and the special types
  // are left out; loading below still applies to it.
  if (isDisplayModel) {
    GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  } else {
    if (Transform* area = classAllHideBtn.Get()) {
      area->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { HideClassAll(); }, this);
    } else {
      Log::Info("缺少classAllHideBtn");
    }
    if (Button* b = class1ShowBtn.Get()) {
      b->onClick.AddListener(
          [this] {
            ShowClass1();
            if (ViewItemDisplay* v = class1ShowBtnView.Get()) v->Hide();
          },
          this);
    } else {
      Log::Info("缺少class1ShowBtn");
    }
    if (Transform* f = finishBtn.Get()) {
      f->GetObject()->GetOrAddComponent<Button>()->onClick.AddListener([this] { Finish(); }, this);
    } else {
      Log::Info("FinishBtn is null");
    }
    // The short delay lets LoadData at the end of this method go first, so ShowDisplay works on
    // the parts that loading left active.
    MySuperInvoke::Run(this, 0.01f, [this] {
      ShowDisplay();
    });
    // Rebuilt from the tools' names, so values set on the field beforehand are lost here.
    specialTypeNames.clear();
    for (auto& t : dragImageChangeTypes)
      if (t) specialTypeNames.push_back(TypeOfName(t->GetObject()->Name()));
  }
  if (autoLoad) LoadData();
  // Sends HideClass2 by name when the table's index changes, so the name has to match the one in
  // Register.
  if (ScrollRectTable* table = Table()) table->changeIndexMsg = MyMessage(GetObject(), "HideClass2", "", nullptr);
}

ScrollRectTable* DressUpSystemCreate2::Table() const {
  ViewItemDisplay* v = Class1View.Get();
  return v ? v->GetObject()->GetComponentInChildren<ScrollRectTable>(true) : nullptr;
}

// Gives each drag tool's FollowMouse the parts it can work on: those whose typeName equals the
// tool's name after the underscore. Runs from Play, and parts added to entityDataList later are
// not in the targets.
void DressUpSystemCreate2::GiveToolsTargets() {
  Transform* parent = dragItemParent.Get();
  if (!parent) return;
  for (auto& tool : dragImageChangeTypes) {
    if (!tool) continue;
    const std::string& name = tool->GetObject()->Name();
    if (name.find('_') == std::string::npos) continue;
    const std::string type = TypeOfName(name);
    std::vector<Ref<Transform>> targets;
    for (auto& part : entityDataList)
      if (part && part->typeName == type) targets.emplace_back(part->GetTransform());
    for (int i = 0; i < parent->ChildCount(); ++i) {
      SceneObject* child = parent->GetChild(i)->GetObject();
      // A starts-with test: the tool "3_lip" accepts a child called "3_lip_drag". The first such
      // child wins, so child order matters when one tool's name begins another's.
      if (child->Name().rfind(name, 0) != 0) continue;
      if (auto* follow = child->GetComponentInChildren<FollowMouse>(true)) follow->targetTriggers = targets;
      break;
    }
  }
}

void DressUpSystemCreate2::Play() {
  // Lets Finish work again after an earlier round.
  finished_ = false;
  if (Transform* area = classAllHideBtn.Get()) area->GetObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
  ShowClass1();
  if (ScrollRectTable* table = Table()) {
    // The items go to standby first, and the sweep that brings them in follows 0.8 seconds later.
    table->ShowAllItemStandBy();
    if (ShowAllClass1) {
      MySuperInvoke::Run(table, 0.8f, [table] { table->ShowAllItem(); });
    }
  }
  GiveToolsTargets();
}

void DressUpSystemCreate2::ShowClass1() {
  if (ViewItemDisplay* v = Class1View.Get(); v && !v->isShowing()) v->Show();
}

void DressUpSystemCreate2::HideClass2() {
  if (SampleScrollView2* v = class2View.Get()) v->Hide();
}

void DressUpSystemCreate2::HideClassAll() {
  const double now = Clock::Time();
  // Presses within a second of the last accepted one are ignored: after one at 10.0, the next
  // counts from 11.0. An ignored press does not move lastClickTime, so the wait is not prolonged.
  if (now < static_cast<double>(lastClickTime) + 1.0) return;
  lastClickTime = static_cast<float>(now);
  if (ViewItemDisplay* v = Class1View.Get(); v && v->isShowing()) v->Hide();
  HideClass2();
  if (ViewItemDisplay* v = class1ShowBtnView.Get(); v && !v->isShowing()) v->Show();
}

// Bobs a button between two heights measured from its stored start, not from where it is now, so
// repeated calls do not drift. With startY 100 and moveY 20 it goes to 80, 70, 80 and rests at 70,
// after 4 x 0.3 = 1.2 seconds.
void DressUpSystemCreate2::Jump(Transform* button, float startY, float moveY) {
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveY(button, startY - moveY, 0.3f));
  s.Append(Tweens::LocalMoveY(button, startY - moveY - 10, 0.3f));
  s.Append(Tweens::LocalMoveY(button, startY - moveY, 0.3f));
  s.Append(Tweens::LocalMoveY(button, startY - moveY - 10, 0.3f));
  s.SetTarget(button);
}

// Handles a press in the first list. The second list is opened and the button animated on every
// press, but the camera-like zoom, the filter and the automatic choice follow only when the type
// changes.
void DressUpSystemCreate2::ChangeClass1(DressUpDataItem* dataItem) {
  if (!dataItem) return;
  if (SampleScrollView2* v = class2View.Get()) v->Show();
  Transform* button = dataItem->GetTransform();
  if (auto* click = dataItem->GetObject()->GetComponent<DressUpClass1BtnClick>()) {
    if (click->isjump) Jump(button, click->startVector.y, click->moveY_num);
    if (click->isScale) {
      Sequence s = Tweens::NewSequence();
      s.Append(Tweens::Scale(button, 1.5f, 0.3f).SetEase(Ease::Linear));
      s.Append(Tweens::Scale(button, 1.2f, 0.3f).SetEase(Ease::Linear));
      s.SetTarget(button);
      // The others are told apart by object name, so a button sharing the pressed one's name is
      // not shrunk back to 1.
      for (auto& other : class1DataList)
        if (other && other->GetObject()->Name() != dataItem->GetObject()->Name()) Tweens::Scale(other->GetTransform(), 1.0f, 0.3f);
    }
  }
  // Pressing the same type again stops here, which keeps the second list's scroll position and the
  // chosen item.
  if (currentTypeName == dataItem->typeName) return;
  currentTypeName = dataItem->typeName;
  // A type named in both lists uses the first controller.
  if (Holds(scale1TypeNames, currentTypeName)) {
    if (ScaleController* z = scaleController1.Get()) z->ToZoom();
  } else if (Holds(scale2TypeNames, currentTypeName)) {
    if (ScaleController* z = scaleController2.Get()) z->ToZoom();
  } else if (ScaleController* z = scaleController1.Get()) {
    z->ToNormal();
  }
  for (auto& item : class2DataList)
    if (item) item->GetObject()->SetActive(item->typeName == currentTypeName);
  if (SampleScrollView2* v = class2View.Get()) v->ToTop();
  // A type that has a drag tool gets its first real item at once, unless the current item is
  // already of that type and is not "Clear". Passing false keeps the tool's animation from playing
  // for a choice the child did not make.
  if (Holds(specialTypeNames, currentTypeName) &&
      (TypeOf(currentItemName) != currentTypeName || ItemOf(currentItemName) == "Clear")) {
    for (auto& item : class2DataList)
      if (item && item->typeName == currentTypeName && item->itemName != "Clear") {
        ChangeItem(item.Get(), false);
        break;
      }
  }
}

// Puts on one item: the matching parts of its type are shown and the others hidden, then listeners
// are told, then exclusive groups are settled. If no part matches, the whole type is taken off.
void DressUpSystemCreate2::ChangeItem(DressUpDataItem* dataItem, bool displayAnim) {
  if (!dataItem) return;
  // The flag keeps ShowParticle, reached from a part's Show, from choosing the item again without
  // end. The old value is restored instead of false because a listener may call ChangeItem inside
  // this one, and the outer call is still running then.
  const bool wasChanging = changingItem_;
  changingItem_ = true;
  Ref<DressUpDataItem> chosen(dataItem);
  currentSelectItem = chosen;
  currentItemName = chosen;
  if (ItemSelectEffectBG* bg = ItemSelectEffectBG::Instance()) bg->Show(dataItem->GetTransform());
  // Reads currentItemName, so it must come after that is set.
  TiaoYiTiao();
  // Copies, since the event below runs outside code that may remove the item; chosen is tested
  // again after it for the same reason.
  const std::string type = dataItem->typeName, item = dataItem->itemName;
  auto* click = dataItem->GetObject()->GetComponent<DressUpClass2BtnClick>();
  for (auto& part : entityDataList) {
    if (!part || part->typeName != type) continue;
    const bool matches = part->itemName == item;
    if (matches) {
      if (click && click->isTemp) {
        if (StoryLevel1* level = StoryLevel1::Live()) level->DecorationPlaced(part->GetObject());
        TipEnable::OpenFrameOf(part->GetObject());
      }
      Log::Info("Display :" + item);
    }
    DressUpItemActive(part->GetTransform(), matches);
  }
  // Fired after the parts were switched, so listeners see the new outfit. The exclusive groups
  // have not been faded yet at this point.
  dressUpChangeEvent.Invoke(type, item);
  if (chosen) MutuallyExclusiveCheck(chosen.Get());
  if (displayAnim) {
    for (auto& tool : dragImageChangeTypes) {
      if (!tool || TypeOfName(tool->GetObject()->Name()) != type) continue;
      if (auto* anim = tool->GetObject()->GetComponent<DressUpUseToolAnim>()) anim->Play();
      else Log::Error("DressUpUseToolAnim 不存在:" + tool->GetObject()->Name());
    }
  }
  changingItem_ = wasChanging;
}

// Bobs the tool buttons whose own data entry has the current item's type. With no current item the
// type compared is the empty string.
void DressUpSystemCreate2::TiaoYiTiao() {
  const std::string& type = TypeOf(currentItemName);
  for (auto& tool : dragImageChangeTypes) {
    if (!tool) continue;
    auto* entry = tool->GetObject()->GetComponent<DressUpDataItem>();
    auto* click = tool->GetObject()->GetComponent<DressUpClass1BtnClick>();
    if (entry && click && entry->typeName == type && click->isjump)
      Jump(tool.Get(), click->startVector.y, click->moveY_num);
  }
}

// Takes a type back to its cleared state. When the given item itself has a picture, the other
// items of the type are reset and switched off first; Clear then finds them inactive and leaves
// their affectImg alone.
void DressUpSystemCreate2::ClearType(DressUpDataItem* dataItem) {
  if (!dataItem) return;
  const std::string type = dataItem->typeName;
  if (dataItem->GetObject()->GetComponent<ImageChange>()) {
    for (auto& part : entityDataList) {
      if (!part || part->typeName != type || part->itemName == dataItem->itemName) continue;
      // A plain part has no picture to reset; it is only taken off.
      if (auto* ic = part->GetObject()->GetComponent<ImageChange>()) {
        // Set before Init, so the picture is reset in reveal mode and can be rubbed in again.
        ic->Hide2Display = true;
        ic->Init();
      }
      part->GetObject()->SetActive(false);
    }
  }
  for (auto& part : entityDataList)
    if (part && part->typeName == type)
      if (auto* ctrl = part->GetObject()->GetComponent<DressUpEntityCtrl>()) ctrl->Clear();
}

void DressUpSystemCreate2::ShowFinishBtn() {
  // Finish checks call this on every change past their threshold; the flag makes the button's Show
  // run once.
  if (isfinishBtnShow) return;
  isfinishBtnShow = true;
  if (Transform* f = finishBtn.Get())
    if (auto* v = f->GetObject()->GetComponent<ViewItemDisplay>()) v->Show();
}

// With checkShowBtn the show button is hidden only if it is showing; without it, Hide is called in
// either case. Finish uses both, first through PlayEnd and then directly.
void DressUpSystemCreate2::HideLists(bool checkShowBtn) {
  if (ViewItemDisplay* v = Class1View.Get(); v && v->isShowing()) v->Hide();
  HideClass2();
  if (ViewItemDisplay* v = class1ShowBtnView.Get(); v && (!checkShowBtn || v->isShowing())) v->Hide();
}

void DressUpSystemCreate2::PlayEnd() {
  HideLists(true);
  SaveData();
}

void DressUpSystemCreate2::Finish() {
  // Repeated presses end here until Play clears the flag, so one round gives one save and one
  // notice.
  if (finished_) return;
  finished_ = true;
  MyPlaySound::Play("变身音效");
  PlayEnd();
  HideLists(false);
  if (Transform* f = finishBtn.Get())
    if (auto* v = f->GetObject()->GetComponent<ViewItemDisplay>()) v->Hide();
  // Sent after PlayEnd has saved, so a receiver can already read the new outfit.
  finMsg.SendMessage();
  finEvent.Invoke();
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
}

// Stores each worn part as its JSON text followed by '&'. A part counts when its type is in
// saveTypes (an empty list allows all), it is showing, which for a reveal picture means fully
// rubbed in, and no listed group above it is faded out. The text is written even when empty, which
// replaces an older save and makes a later load from that key keep the defaults.
void DressUpSystemCreate2::SaveData() {
  std::string text;
  for (auto& entry : entityDataList) {
    if (!entry) continue;
    if (!saveTypes.empty() && !Holds(saveTypes, entry->typeName)) continue;
    if (auto* ctrl = entry->GetObject()->GetComponent<DressUpEntityCtrl>(); ctrl && ctrl->IsShowing() && !FadedOut(*entry))
      text += entry->ToJsonData() + "&";
  }
  KeyValueStore::SetString(DataKey, text);
  for (Texture2DSL* t : GetObject()->GetComponentsInChildren<Texture2DSL>(true)) t->SaveTexture();
}

void DressUpSystemCreate2::LoadData() {
  // The defaults go on first, so a type that the save lacks or that is skipped below is still
  // dressed.
  SetDefModel();
  const std::string text = KeyValueStore::GetString(LoadDataKey, "");
  std::vector<std::string> pieces;
  // Splits at '&' and drops empty pieces: "A&B&" gives A from 0 to 1 and B from 2 to 3, then start
  // 4 finds nothing left. An '&' inside a name would therefore break its piece in two.
  for (size_t start = 0; start <= text.size();) {
    size_t at = text.find('&', start);
    if (at == std::string::npos) at = text.size();
    if (at > start) pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  if (pieces.empty()) {
    Log::Info("没有服装存档,使用默认服装");
    return;
  }
  for (const std::string& piece : pieces) {
    std::string type, item;
    if (!DressUpDataItem::ParseJsonData(piece, type, item)) continue;
    if (!loadTypes.empty() && !Holds(loadTypes, type)) continue;
    if (type.empty() || item.empty()) continue;
    // An item this scene does not have would take its type off: the default stays instead.
    if (!HasPart(type, item)) {
      Log::Warning("LoadData: no such item, the default stays: " + piece);
      continue;
    }
    ShowItemImmediate(type, item);
  }
}

// Exclusive groups and default types are hidden by fading, which leaves their parts active, so
// IsShowing alone would still count them. This walks from the part up to the root and looks at the
// alpha of groups in entityParentList or DefTypeList only; other faded ancestors are ignored.
bool DressUpSystemCreate2::FadedOut(const DressUpDataItem& part) const {
  for (Transform* t = part.GetTransform(); t; t = t->Parent()) {
    if (!Listed(entityParentList, t) && !Listed(DefTypeList, t)) continue;
    if (auto* g = t->GetObject()->GetComponent<CanvasGroup>(); g && g->Alpha() <= 0) return true;
  }
  return false;
}

bool DressUpSystemCreate2::HasPart(const std::string& type, const std::string& item) const {
  for (auto& part : entityDataList)
    if (part && part->typeName == type && part->itemName == item) return true;
  return false;
}

void DressUpSystemCreate2::ShowItemImmediate(DressUpDataItem* dataItem) {
  if (!dataItem) {
    Log::Info("ShowItemImmediate: no item");
    return;
  }
  ShowItemImmediate(dataItem->typeName, dataItem->itemName);
}

// Switches the objects directly instead of through DressUpEntityCtrl::Show, so no particles, sound
// or change event come from it. Other parts of the type go off, and exclusive groups are settled
// as for a normal choice.
void DressUpSystemCreate2::ShowItemImmediate(const std::string& type, const std::string& item) {
  for (auto& part : entityDataList) {
    if (!part) {
      Log::Info("ShowItemImmediate: an empty entry in entityDataList");
      return;
    }
    if (part->typeName != type) continue;
    if (part->itemName == item) {
      part->GetObject()->SetActive(true);
      if (auto* ic = part->GetObject()->GetComponent<ImageChange>()) ic->DisplayOriginColor();
    } else {
      part->GetObject()->SetActive(false);
    }
  }
  MutuallyExclusiveCheck(type);
}

// Dresses the model in one of two ways. With a DefItemList, everything is taken off and just those
// items are put on. Without it, the first entry of each type in class2DataList is worn: hair1,
// hair2, hat1 gives hair1 and hat1.
void DressUpSystemCreate2::SetDefModel() {
  if (!DefItemList.empty()) {
    for (auto& part : entityDataList) {
      if (!part) Log::Info("item is null");
      else part->GetObject()->SetActive(false);
    }
    for (auto& entry : DefItemList) {
      if (!entry) Log::Info("dataItem is null");
      else ShowItemImmediate(entry.Get());
    }
    // Has to follow the items above, because their exclusive check may fade one of these groups
    // back in.
    for (auto& t : DefTypeList)
      if (t) MyUGUI::FadeImmediate(t.Get(), 0);
    return;
  }
  std::vector<std::string> done;
  for (auto& entry : class2DataList) {
    if (!entry || Holds(done, entry->typeName)) continue;
    done.push_back(entry->typeName);
    ShowItemImmediate(entry.Get());
  }
  if (!autoLoad)
    for (auto& t : displayParentList)
      if (t)
        if (auto* ic = t->GetObject()->GetComponent<ImageChange>()) ic->SetDefModel();
}

void DressUpSystemCreate2::MutuallyExclusiveCheck(DressUpDataItem* dataItem) {
  if (dataItem) MutuallyExclusiveCheck(dataItem->typeName);
}

// For each rule in MEList that contains the type, fades in the groups on its side and fades out
// the opposing ones, matching groups by the name after the underscore. Fading leaves the parts'
// active state alone, so a group returns with the same clothes on. Rules apply in list order, so a
// later one decides when two touch the same group.
void DressUpSystemCreate2::MutuallyExclusiveCheck(const std::string& type) {
  std::vector<std::string> same, dif;
  for (const auto& me : MEList) {
    if (!me.Contain(type)) continue;
    me.GetList(type, same, dif);
    for (auto& parent : entityParentList) {
      if (!parent) continue;
      const std::string grouped = TypeOfName(parent->GetObject()->Name());
      if (Holds(same, grouped)) MyUGUI::FadeImmediate(parent.Get(), 1);
      else if (Holds(dif, grouped)) MyUGUI::FadeImmediate(parent.Get(), 0);
    }
  }
}

// Called when a plain part is shown and when a reveal part is finished. It first settles the
// outfit, then plays the effect; the settling must not depend on the limits further down, which
// concern only the effect.
void DressUpSystemCreate2::ShowParticle(Transform* targetTran) {
  if (!targetTran) return;
  SceneObject* target = targetTran->GetObject();
  auto* entry = target->GetComponent<DressUpDataItem>();
  // A reveal part takes over its type: parts of that type with another item name are switched off.
  if (entry && target->GetComponent<ImageChange>()) {
    for (auto& part : entityDataList)
      if (part && part->typeName == entry->typeName && part->itemName != entry->itemName)
        part->GetObject()->SetActive(false);
  }
  // The re-choice is for a reveal part finishing later; inside a choice it would choose again for ever.
  if (currentSelectItem && !changingItem_) {
    for (auto& part : entityDataList) {
      if (!part || part->typeName != currentSelectItem->typeName || part->itemName != currentSelectItem->itemName)
        continue;
      // Repeating the choice fires dressUpChangeEvent again, so a finished reveal reaches the
      // listeners as a change of its own. Only the first part matching the selected item is looked
      // at.
      if (part->GetObject()->GetComponent<ImageChange>()) ChangeItem(currentSelectItem.Get(), false);
      break;
    }
  }
  // Limits the effect to one per quarter second, so several parts shown together do not pile up
  // particles and sounds.
  if (!LimitExec::Instance()->IsUsable("ShowParticle", 0.25f, this)) return;
  if (!isShowParticle) return;
  // A prefab replaces the built-in effect, and the sound below is skipped with it.
  if (SceneObject* prefab = liZiPrefab.Get()) {
    if (SceneObject* fx = GameObjectTools::CreateEntity(prefab, GetTransform()))
      fx->GetTransform()->SetPosition(targetTran->Position());
    return;
  }
  // Exceeding either limit makes a part large; one without a UIRect counts as small.
  bool large = false;
  if (UIRect* r = targetTran->AsRect()) large = r->Width() > kLargeWidth || r->Height() > kLargeHeight;
  auto* ctrl = target->GetComponent<DressUpEntityCtrl>();
  auto effect = [&](Transform* at, bool small) {
    if (small) ParticleManager::SmallSuccess(at);
    else ParticleManager::Success(at);
  };
  // With isPoint the effect plays at whichever of the two points are set, sized by isSmall instead
  // of the measured size. The sound still follows the measured size.
  if (ctrl && ctrl->isPoint) {
    if (Transform* p = ctrl->point1.Get()) effect(p, ctrl->isSmall);
    if (Transform* p = ctrl->point2.Get()) effect(p, ctrl->isSmall);
  } else {
    effect(targetTran, !large);
  }
  MyPlaySound::Play(large ? huanZhuangSoundName : huazhuangSoundName);
}

void DressUpSystemCreate2::ShowDisplay() {
  // The false argument leaves out inactive objects, so parts that are taken off stay off.
  for (DressUpEntityCtrl* ctrl : GetObject()->GetComponentsInChildren<DressUpEntityCtrl>(false)) ctrl->ShowImmediate();
}

void DressUpSystemCreate2::DressUpItemActive(Transform* childTran, bool value) {
  if (!childTran) return;
  // A part without a DressUpEntityCtrl is left as it is, even when its item is chosen.
  if (auto* ctrl = childTran->GetObject()->GetComponent<DressUpEntityCtrl>()) ctrl->Show(value);
}

// Fields and methods are registered by string. "HideClass2" is also sent as a message in
// OnFirstFrame, so the two spellings have to change together.
void DressUpSystemCreate2::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpSystemCreate2>("DressUpSystemCreate2")
      .Field("ShowAllClass1", &DressUpSystemCreate2::ShowAllClass1)
      .Field("Class1View", &DressUpSystemCreate2::Class1View)
      .Field("class2View", &DressUpSystemCreate2::class2View)
      .Field("classAllHideBtn", &DressUpSystemCreate2::classAllHideBtn)
      .Field("class1ShowBtnView", &DressUpSystemCreate2::class1ShowBtnView)
      .Field("class1ShowBtn", &DressUpSystemCreate2::class1ShowBtn)
      .Field("scaleController1", &DressUpSystemCreate2::scaleController1)
      .Field("scale1TypeNames", &DressUpSystemCreate2::scale1TypeNames)
      .Field("scaleController2", &DressUpSystemCreate2::scaleController2)
      .Field("scale2TypeNames", &DressUpSystemCreate2::scale2TypeNames)
      .Field("MEList", &DressUpSystemCreate2::MEList)
      .Field("DefItemList", &DressUpSystemCreate2::DefItemList)
      .Field("DefTypeList", &DressUpSystemCreate2::DefTypeList)
      .Field("liZiPrefab", &DressUpSystemCreate2::liZiPrefab)
      .Field("huanZhuangSoundName", &DressUpSystemCreate2::huanZhuangSoundName)
      .Field("huazhuangSoundName", &DressUpSystemCreate2::huazhuangSoundName)
      .Field("finishBtn", &DressUpSystemCreate2::finishBtn)
      .Field("dressUpChangeEvent", &DressUpSystemCreate2::dressUpChangeEvent)
      .Field("isDisplayModel", &DressUpSystemCreate2::isDisplayModel)
      .Field("finMsg", &DressUpSystemCreate2::finMsg)
      .Field("finEvent", &DressUpSystemCreate2::finEvent)
      .Field("isShowParticle", &DressUpSystemCreate2::isShowParticle)
      .Field("DataKey", &DressUpSystemCreate2::DataKey)
      .Field("LoadDataKey", &DressUpSystemCreate2::LoadDataKey)
      .Field("saveTypes", &DressUpSystemCreate2::saveTypes)
      .Field("loadTypes", &DressUpSystemCreate2::loadTypes)
      .Field("autoLoad", &DressUpSystemCreate2::autoLoad)
      .Field("specialTypeNames", &DressUpSystemCreate2::specialTypeNames)
      .Field("dragItemParent", &DressUpSystemCreate2::dragItemParent)
      .Field("dragImageChangeTypes", &DressUpSystemCreate2::dragImageChangeTypes)
      .Field("class1DataList", &DressUpSystemCreate2::class1DataList)
      .Field("class2DataList", &DressUpSystemCreate2::class2DataList)
      .Field("entityDataList", &DressUpSystemCreate2::entityDataList)
      .Field("entityParentList", &DressUpSystemCreate2::entityParentList)
      .Field("displayParentList", &DressUpSystemCreate2::displayParentList)
      .Field("canvas", &DressUpSystemCreate2::canvas)
      .Field("lastClickTime", &DressUpSystemCreate2::lastClickTime)
      .Field("currentTypeName", &DressUpSystemCreate2::currentTypeName)
      .Field("isfinishBtnShow", &DressUpSystemCreate2::isfinishBtnShow)
      .Method("Play", &DressUpSystemCreate2::Play)
      .Method("TiaoYiTiao", &DressUpSystemCreate2::TiaoYiTiao)
      .Method("ShowClass1", &DressUpSystemCreate2::ShowClass1)
      .Method("HideClass2", &DressUpSystemCreate2::HideClass2)
      .Method("HideClassAll", &DressUpSystemCreate2::HideClassAll)
      .Method("ShowFinishBtn", &DressUpSystemCreate2::ShowFinishBtn)
      .Method("PlayEnd", &DressUpSystemCreate2::PlayEnd)
      .Method("Finish", &DressUpSystemCreate2::Finish)
      .Method("SaveData", &DressUpSystemCreate2::SaveData)
      .Method("LoadData", &DressUpSystemCreate2::LoadData)
      .Method("SetDefModel", &DressUpSystemCreate2::SetDefModel)
      .Method("ShowDisplay", &DressUpSystemCreate2::ShowDisplay);
}
