/*
 * Runs a two-level menu in which a tap on a category marks its button and swaps the item panels.
 * The three other lists are matched to class1Items by index, so their order has to agree. Show and
 * Hide work on the display of the menu's own object.
 */
#include "src/dressup/LinkMenuCtrl.h"

#include "engine/ui/Button.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void LinkMenuCtrl::OnFirstFrame() {
  // The index is captured by value, so each button keeps its own number; empty slots are skipped
  // without shifting the rest.
  for (size_t i = 0; i < class1Items.size(); ++i)
    if (Button* b = class1Items[i].Get()) b->onClick.AddListener([this, i] { BtnClick(static_cast<int>(i)); }, this);
}

void LinkMenuCtrl::Show() {
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
}

void LinkMenuCtrl::Hide() {
  for (auto& panel : class2Items)
    if (ViewItemDisplay* p = panel.Get(); p && p->WillBeShowing()) p->Hide();
  // The panels start hiding first, and the delay gives them time before the menu around them goes
  // too.
  MySuperInvoke::Run(this, kHideDelay, [this] {
    if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
  });
}

void LinkMenuCtrl::BtnClick(int index) {
  // The method is also registered by name, so an index may come from outside the button listeners.
  if (index < 0 || static_cast<size_t>(index) >= class1Items.size()) {
    Log::Warning("LinkMenuCtrl: no category " + std::to_string(index) + " on " + Name());
    return;
  }
  // Tolerates a look list shorter than the buttons and empty entries in it.
  auto look = [](std::vector<Ref<SceneObject>>& list, size_t i, bool on) {
    if (i < list.size())
      if (SceneObject* o = list[i].Get()) o->SetActive(on);
  };
  for (size_t i = 0; i < class1Items.size(); ++i) {
    bool selected = static_cast<int>(i) == index;
    look(class1ItemSelecteds, i, selected);
    look(class1ItemUnSelecteds, i, !selected);
  }
  // Taps quicker than a panel's fade: what counts is what the panel shows once its waiting request
  // has run, or the last tap's panel would stay hidden and another one show.
  for (size_t i = 0; i < class2Items.size(); ++i) {
    ViewItemDisplay* panel = class2Items[i].Get();
    if (!panel) continue;
    if (static_cast<int>(i) == index) {
      // The chosen panel is raised even when it is already showing, to lie above one still fading
      // out; Show is called only if it would otherwise end up hidden.
      panel->GetTransform()->SetAsLastSibling();
      if (!panel->WillBeShowing()) panel->Show();
    } else if (panel->WillBeShowing()) {
      panel->Hide();
    }
  }
  isItemShowing = true;
}

void LinkMenuCtrl::Register() {
  using C = LinkMenuCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("LinkMenuCtrl")
      .Field("class1Items", &C::class1Items)
      .Field("class1ItemSelecteds", &C::class1ItemSelecteds)
      .Field("class1ItemUnSelecteds", &C::class1ItemUnSelecteds)
      .Field("class2Items", &C::class2Items)
      .Field("isItemShowing", &C::isItemShowing)
      .Field("finEvent", &C::finEvent)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("Finish", &C::Finish)
      .Method("Play", &C::Play)
      .Method("BtnClick", &C::BtnClick);
}
