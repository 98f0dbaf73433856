/*
 * Sends a click round as a broadcast instead of applying it directly. Click fills and sends a
 * GroupBtnEvent, and every listening button of that group, the clicked one included, sets its own
 * displays in OnMMEvent.
 */
#include "src/core/presentation/buttons/GroupBtn.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"

void GroupBtn::OnEnabled() { EventBus::AddListener<GroupBtnEvent>(this); }

// A disabled button hears no selections, so its displays keep their last state.
void GroupBtn::OnDisabled() { EventBus::RemoveListener<GroupBtnEvent>(this); }

void GroupBtn::OnFirstFrame() {
  // The default selection takes the path of a real click, so it also plays the button sound.
  if (defSelected) Click();
  if (Button* btn = GetObject()->GetComponent<Button>()) btn->onClick.AddListener([this] { Click(); }, this);
}

void GroupBtn::Click() {
  MyPlaySound::PlayDef(SoundName::Btn);
  GroupBtnEvent::Click(groupId, GetObject());
}

void GroupBtn::OnMMEvent(const GroupBtnEvent& e) {
  // Other event names may carry the group of an earlier click, so the name is checked as well.
  if (e.EventName != "ClickItem" || e.groupId != groupId) return;
  const bool mine = e.clickGO.Get() == GetObject();
  MyUGUI::FadeImmediate(selectedDisplay.Get(), mine ? 1.0f : 0.0f);
  MyUGUI::FadeImmediate(unselectedDisplay.Get(), mine ? 0.0f : 1.0f);
}

void GroupBtn::Register() {
  using G = GroupBtn;
  TypeRegistry::Get()
      .ComponentType<G>("GroupBtn")
      .Field("groupId", &G::groupId)
      .Field("selectedDisplay", &G::selectedDisplay)
      .Field("unselectedDisplay", &G::unselectedDisplay)
      .Field("defSelected", &G::defSelected)
      .Method("Click", &G::Click);
}
