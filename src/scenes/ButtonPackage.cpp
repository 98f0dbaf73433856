/*
 * Folds and unfolds a set of menu buttons and wires the buttons that drive it. OnCreated gathers
 * the items, lays them out closed and connects the clicks; after that each opening or closing goes
 * through ChangeDisplay, which sets isOpen and has Lay move every item to the layout that flag
 * selects. DisplayType1 opens the pack and arms a full-screen mask, made on the first opening,
 * whose tap runs CloseMask. DisplayType2 folds the pack and, if the photo panel is on screen,
 * hides it and reports through Finish.
 */
#include "src/scenes/ButtonPackage.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/publishing/LikeBtn2.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/SceneChangeCtrl.h"

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold, such as bytes of UTF-8 names.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Hides by alpha and raycasts and leaves the object active, so a hidden item can still be moved
// and shown again.
void SetGroup(SceneObject* o, bool shown) {
  auto* group = o->GetOrAddComponent<CanvasGroup>();
  group->SetAlpha(shown ? 1 : 0);
  group->blocksRaycasts = shown;
  group->interactable = shown;
}

}  // namespace

void ButtonPackage::OnCreated() {
  // Empty references go first, so a list holding nothing else counts as empty below and is filled
  // from the children instead.
  items.erase(std::remove_if(items.begin(), items.end(), [](const Ref<ButtonItem>& i) { return !i; }), items.end());
  // At creation the hierarchy's active state is not settled yet: read the objects' own flags.
  auto activeUnderPack = [this](SceneObject* o) {
    // Climbs from the item to the pack, which is not tested itself; one switched-off object on the
    // way leaves the item out.
    for (; o && o != GetObject(); o = o->Parent())
      if (!o->ActiveSelf()) return false;
    return true;
  };
  if (items.empty())
    for (ButtonItem* item : GetObject()->GetComponentsInChildren<ButtonItem>(true))
      if (activeUnderPack(item->GetObject())) items.emplace_back(item);
  // Time 0 places the items at once, and false overrides whatever isOpen the scene data brought.
  ChangeDisplay(false, 0);
  auto* change = GetObject()->GetComponent<SceneChangeCtrl>();
  if (!change) Log::Warning("ButtonPackage: no SceneChangeCtrl on " + Name());
  // The lambdas keep a Ref and test it at the tap, so a missing or vanished controller makes the
  // button do nothing.
  Ref<SceneChangeCtrl> ctrl(change);
  if (Button* b = cancelBtn.Get()) b->onClick.AddListener([this] { DisplayType2(); }, this);
  if (Button* b = startBtn.Get())
    b->onClick.AddListener(
        [ctrl] {
          if (ctrl) ctrl->ToStart();
        },
        this);
  if (Button* b = mapBtn.Get())
    b->onClick.AddListener(
        [ctrl] {
          if (ctrl) ctrl->ToMap();
        },
        this);
  if (Button* b = settingBtn.Get()) b->onClick.AddListener([this] { DisplayType1(); }, this);
  for (auto& item : items) {
    if (!item || item->Name() != "Like") continue;
    Button* like = item->GetObject()->GetComponentInChildren<Button>(true);
    if (!like) {
      Log::Warning("ButtonPackage: the item \"Like\" holds no button");
      continue;
    }
    like->GetObject()->GetOrAddComponent<LikeBtn2>();
  }
  MyADManager* ads = MyADManager::Instance();
  // On this channel the item named "more", in any letter case, is switched off entirely; Lay still
  // places it but never switches its object back on.
  if (ads && ads->aDType == ADType::Vivo && !ads->isVivoJuHe)
    for (auto& item : items)
      if (item && Lower(item->Name()) == "more") item->GetObject()->SetActive(false);
}

void ButtonPackage::ChangeDisplay(bool value, float time) {
  isOpen = value;
  // Zero is a valid time and means no animation; only negative values select the default.
  const float d = time >= 0 ? time : 0.3f;
  for (auto& item : items)
    if (ButtonItem* i = item.Get()) Lay(i, d);
}

void ButtonPackage::ChangeDisplay(float time) { ChangeDisplay(!isOpen, time); }

// Moves one item to its slot. With space 200 and index 2, a vertical layout gives (0, -400, 0) and
// a horizontal one (400, 0, 0).
void ButtonPackage::Lay(ButtonItem* item, float d) {
  const ButtonDisplayInfo& info = isOpen ? item->displayInfo2 : item->displayInfo1;
  Transform* t = item->GetTransform();
  // The sequence below is tagged with the item, so this stops a running one. Left alive, an
  // earlier closing could hide a button that has just been opened.
  Tweens::Kill(item);
  Tweens::Kill(t);
  const float along = space * static_cast<float>(info.index);
  const Vec3 to = info.direction == ButtonDisplayInfo::Direction::horizonta ? Vec3{along, 0, 0} : Vec3{0, -along, 0};
  SceneObject* o = item->GetObject();
  // An item to be shown appears before it moves, while one to be hidden disappears only once its
  // motion is over.
  if (info.isDisplay) SetGroup(o, true);
  if (d <= 0) {
    t->SetLocalPosition(to);
    t->SetLocalEulerAngles({0, 0, 0});
    if (!info.isDisplay) SetGroup(o, false);
    return;
  }
  const bool shown = info.isDisplay;
  // With d = 0.3 the move runs from 0 to 0.3 s, the tilt to 60 degrees from 0.15 to 0.3 s, and the
  // turn back from 0.3 to 0.45 s; the hiding callback comes last.
  Tweens::NewSequence()
      .Append(Tweens::LocalMove(t, to, d))
      .Insert(d / 2, Tweens::LocalRotate(t, {0, 0, 60}, d / 2))
      .Append(Tweens::LocalRotate(t, {0, 0, 0}, d / 2))
      .AppendCallback(
          [o, shown] {
            if (!shown) SetGroup(o, false);
          },
          o)
      .SetTarget(item);
}

void ButtonPackage::MakeMask() {
  // The search starts at the parent, so a canvas on the pack's own object is passed over.
  Transform* parent = GetTransform()->Parent();
  Canvas* canvas = Canvas::Of(parent ? parent->GetObject() : GetObject());
  if (!canvas) {
    Log::Warning("ButtonPackage: no canvas for the mask of " + Name());
    return;
  }
  SceneObject* m = SceneObject::Create(kMaskName, canvas->GetTransform(), true);
  Transform* t = m->GetTransform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, 0, 0});
  // As first sibling the mask lies behind the canvas's other children, which therefore get their
  // taps before it does.
  t->SetAsFirstSibling();
  MyUGUI::ToFullScreen(t);
  m->AddComponent<Image>();
  m->AddComponent<CanvasGroup>()->SetAlpha(0);
  m->AddComponent<Button>()->onClick.AddListener([this] { CloseMask(); }, this);
  mask.Reset(m);
}

void ButtonPackage::SetMaskRays(bool on) {
  if (SceneObject* m = mask.Get()) m->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = on;
}

void ButtonPackage::DisplayType1() {
  if (!mask) MakeMask();
  SetMaskRays(true);
  ChangeDisplay(true, -1);
}

void ButtonPackage::DisplayType2() {
  ChangeDisplay(false, -1);
  // Only a photo panel on screen is closed: closing a hidden one would report a photo never taken.
  SceneObject* panel = FindObject(kPhotoPanel);
  if (!panel || !panel->ActiveInHierarchy()) return;
  auto* view = panel->GetComponent<ViewDisplay>();
  // A panel without a ViewDisplay counts as showing as long as its object is active.
  if (view && !view->isShowing()) return;
  if (auto* photo = panel->GetComponent<ScreenShotManager>()) photo->Hide();
  Finish();
}

void ButtonPackage::CloseMask() {
  DisplayType2();
  SetMaskRays(false);
}

// Unlike CloseMask, this folds the pack without touching the photo panel and without running
// Finish.
void ButtonPackage::CloseMask_() {
  ChangeDisplay(false, -1);
  SetMaskRays(false);
}

void ButtonPackage::Finish() {
  finMsg.SendMessage();
  finEvent.Invoke();
}

void ButtonPackage::Show() {
  if (auto* v = GetObject()->GetComponent<ViewItemDisplay>()) v->Show();
}

void ButtonPackage::Hide() {
  if (auto* v = GetObject()->GetComponent<ViewItemDisplay>()) v->Hide();
}

void ButtonPackage::Register() {
  using C = ButtonPackage;
  TypeRegistry::Get()
      .ComponentType<C>("ButtonPackage")
      .Field("items", &C::items)
      .Field("isOpen", &C::isOpen)
      .Field("space", &C::space)
      .Field("cancelBtn", &C::cancelBtn)
      .Field("startBtn", &C::startBtn)
      .Field("settingBtn", &C::settingBtn)
      .Field("mapBtn", &C::mapBtn)
      .Field("finMsg", &C::finMsg)
      .Field("finEvent", &C::finEvent)
      .Method("ChangeDisplay", static_cast<void (C::*)(float)>(&C::ChangeDisplay))
      .Method("DisplayType1", &C::DisplayType1)
      .Method("DisplayType2", &C::DisplayType2)
      .Method("CloseMask", &C::CloseMask)
      .Method("CloseMask_", &C::CloseMask_)
      .Method("Finish", &C::Finish)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide);
}
