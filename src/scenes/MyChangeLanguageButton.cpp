/*
 * Lets a button store one of two languages, tell the ad plug-in its code, notify the language
 * event and reload the active scene. The choice is stored before the event and the restart, so
 * whatever reacts to them can already read the new language. A tap while a scene change is
 * announced or running does nothing but log.
 */
#include "src/scenes/MyChangeLanguageButton.h"

#include "engine/ui/Button.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/MySceneLoader.h"

void MyChangeLanguageButton::Play() {
  // The restart would be a second scene change beside the one under way.
  if (MySceneLoader::ChangeUnderWay()) {
    Log::Info("MyChangeLanguageButton: a scene change is under way; the language stays");
    return;
  }
  std::string code;
  switch (languageType) {
    case MyLanguageType::English:
      MyAppLanguage::Instance()->Choose(MyAppLanguageType::English);
      code = "en";
      break;
    case MyLanguageType::Chinese:
      MyAppLanguage::Instance()->Choose(MyAppLanguageType::Chinese);
      code = "cn";
      break;
    default:
      // A value outside the enum, which scene data could hold, ends here, before anything is told
      // or restarted.
      return;
  }
  if (MyADManager* m = MyADManager::Instance()) m->FCM_Language(code);
  MyLanguageEvent::UpdateValue();
  MySceneLoader::ReStart();
}

void MyChangeLanguageButton::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { Play(); }, this);
}

void MyChangeLanguageButton::Register() {
  TypeRegistry::Get().EnumType<MyLanguageType>("MyLanguageType", {{"Chinese", 0}, {"English", 1}});
  TypeRegistry::Get()
      .ComponentType<MyChangeLanguageButton>("MyChangeLanguageButton")
      .Field("languageType", &MyChangeLanguageButton::languageType)
      .Method("Play", &MyChangeLanguageButton::Play);
}
