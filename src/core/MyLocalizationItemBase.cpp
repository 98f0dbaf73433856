/*
 * Listens for language events while enabled and turns "UpdateValue" into a call of the virtual
 * refresh, which derived items override.
 */
#include "src/core/MyLocalizationItemBase.h"

void MyLocalizationItemBase::OnEvent(const MyLanguageEvent& e) {
  if (e.EventName == "UpdateValue") UpdateValue();
  // Logged for every event name, after the refresh if there was one.
  Log::Info(" Receive message: " + e.EventName);
}

void MyLocalizationItemBase::OnEnabled() { EventBus::AddListener<MyLanguageEvent>(this); }

void MyLocalizationItemBase::OnDisabled() { EventBus::RemoveListener<MyLanguageEvent>(this); }

void MyLocalizationItemBase::OnFirstFrame() { UpdateValue(); }

// By default the language is read here and handed to the overload, so a derived item may override
// either form.
void MyLocalizationItemBase::UpdateValue() { UpdateValue(MyAppLanguage::Instance()->Get()); }

void MyLocalizationItemBase::UpdateValue(MyAppLanguageType) {}

void MyLocalizationItemBase::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // The cast picks the overload without arguments; the bare name would be ambiguous.
  r.ComponentType<MyLocalizationItemBase>("MyLocalizationItemBase")
      .Method("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
}
