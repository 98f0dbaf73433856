/*
 * Enters the types for saving, language and progress display in the reflection registry, and gives
 * the engine a callback that resets their static state. Each chained table ties a string to a
 * member pointer, through which data can fill a field or a by-name call can find a method.
 * Renaming a C++ member breaks the build here, but the string beside it is not checked, and
 * changing it cuts off data that uses the old name.
 */
#include "engine/fx/ParticleSystem.h"
#include "engine/host/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Image.h"
#include "src/core/DisplaySL.h"
#include "src/core/EngineUse.h"
#include "src/core/GameObjectInfo.h"
#include "src/core/GameObjectInfoJson.h"
#include "src/core/GameObjectSL.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "src/core/MyLocalizationGOItem.h"
#include "src/core/MyLocalizationImageItem.h"
#include "src/core/MyLocalizationItemBase.h"
#include "src/core/MyLocalizationTextItem.h"
#include "src/core/SaveData.h"
#include "src/core/Texture2DSL.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/widgets/ProgressBar2.h"
#include "src/core/presentation/widgets/ProgressBarAnim.h"
#include "src/core/presentation/widgets/ProgressBarDisplay.h"
#include "src/core/presentation/widgets/SliderFiller.h"

// Types of persistence, language and progress.
void RegisterPersistenceTypes() {
  TypeRegistry& r = TypeRegistry::Get();

  r.ComponentType<GameObjectInfo>("GameObjectInfo")
      .Field("valueName", &GameObjectInfo::valueName)
      .Method("EditorInitWithSelf", &GameObjectInfo::EditorInitWithSelf);
  // A record is a value carried inside other data and not attached to a scene object, so it is
  // entered with RecordType and has fields only.
  r.RecordType<GameObjectInfoJson>("GameObjectInfoJson")
      .Field("name", &GameObjectInfoJson::name)
      .Field("localPos", &GameObjectInfoJson::localPos)
      .Field("localAngle", &GameObjectInfoJson::localAngle)
      .Field("localScale", &GameObjectInfoJson::localScale);
  r.ComponentType<GameObjectSL>("GameObjectSL")
      .Field("itemParent", &GameObjectSL::itemParent)
      .Field("saveKey", &GameObjectSL::saveKey)
      .Field("prefabs", &GameObjectSL::prefabs)
      .Field("linkChar", &GameObjectSL::linkChar)
      .Method("Save", &GameObjectSL::Save)
      .Method("Load", &GameObjectSL::Load);
  r.ComponentType<DisplaySL>("DisplaySL")
      .Field("keyName", &DisplaySL::keyName)
      .Field("displayParents", &DisplaySL::displayParents)
      .Field("displayItems", &DisplaySL::displayItems)
      .Field("AutoLoad", &DisplaySL::AutoLoad)
      .Method("Save", &DisplaySL::Save)
      .Method("Load", &DisplaySL::Load)
      .Method("Init", &DisplaySL::Init);
  // The flag is spelled autoLoad here but AutoLoad in DisplaySL above; each string follows the
  // member of its own class, so data for one does not fit the other.
  r.ComponentType<Texture2DSL>("Texture2DSL")
      .Field("picName", &Texture2DSL::picName)
      .Field("width", &Texture2DSL::width)
      .Field("height", &Texture2DSL::height)
      .Field("autoLoad", &Texture2DSL::autoLoad)
      .Field("finEvent", &Texture2DSL::finEvent)
      .Field("image", &Texture2DSL::image)
      .Method("SaveTexture", &Texture2DSL::SaveTexture)
      .Method("Finish", &Texture2DSL::Finish);
  // The seven counters are separate members, not an array, so a further level needs its own line
  // here.
  r.RecordType<SaveData>("SaveData")
      .Field("lv1Count", &SaveData::lv1Count)
      .Field("lv2Count", &SaveData::lv2Count)
      .Field("lv3Count", &SaveData::lv3Count)
      .Field("lv4Count", &SaveData::lv4Count)
      .Field("lv5Count", &SaveData::lv5Count)
      .Field("lv6Count", &SaveData::lv6Count)
      .Field("lv7Count", &SaveData::lv7Count);

  // The numbers are typed by hand and must stay equal to those of the enum. Null, at -1, is
  // neither of the two languages that MyLocalizationTextItem accepts, so that item leaves its text
  // alone for it.
  r.EnumType<MyAppLanguageType>("MyAppLanguageType", {{"Null", -1}, {"English", 0}, {"Chinese", 1}});
  r.ComponentType<MyAppLanguage>("MyAppLanguage").Field("myAppLanguageType", &MyAppLanguage::myAppLanguageType);
  r.RecordType<MyLanguageEvent>("MyLanguageEvent").Field("EventName", &MyLanguageEvent::EventName);
  // UpdateValue is overloaded, and an overloaded name has no single address to pass to Method. The
  // cast picks the form without arguments; the one that takes a language is not registered here.
  r.ComponentType<MyLocalizationItemBase>("MyLocalizationItemBase")
      .Method("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
  // MyLocalizationTextItem::Register holds the same four fields, so a field added to the class has
  // to go into both lists. The second template argument names the base, where UpdateValue is
  // registered.
  r.ComponentType<MyLocalizationTextItem, MyLocalizationItemBase>("MyLocalizationTextItem")
      .Field("englishValue", &MyLocalizationTextItem::englishValue)
      .Field("englishFontSize", &MyLocalizationTextItem::englishFontSize)
      .Field("chineseValue", &MyLocalizationTextItem::chineseValue)
      .Field("chineseFontSize", &MyLocalizationTextItem::chineseFontSize);
  r.ComponentType<MyLocalizationImageItem, MyLocalizationItemBase>("MyLocalizationImageItem")
      .Field("englishImg", &MyLocalizationImageItem::englishImg)
      .Field("chineseImg", &MyLocalizationImageItem::chineseImg)
      .Method("GetChineseImage", &MyLocalizationImageItem::GetChineseImage)
      .Method("GetEnglishImage", &MyLocalizationImageItem::GetEnglishImage);
  r.ComponentType<MyLocalizationGOItem, MyLocalizationItemBase>("MyLocalizationGOItem")
      .Field("englishGO", &MyLocalizationGOItem::englishGO)
      .Field("chineseGO", &MyLocalizationGOItem::chineseGO);

  // Both forms of Show share one registered name. The casts must state the return type as well as
  // the parameters, because the form without arguments returns bool and the one that takes a float
  // returns void.
  r.ComponentType<ProgressBar>("ProgressBar")
      .Field("slider", &ProgressBar::slider)
      .Field("particleSystems", &ProgressBar::particleSystems)
      .Field("IsInstance", &ProgressBar::IsInstance)
      .Method("Show", static_cast<bool (ProgressBar::*)()>(&ProgressBar::Show))
      .Method("Show", static_cast<void (ProgressBar::*)(float)>(&ProgressBar::Show))
      .Method("ShowWithZero", &ProgressBar::ShowWithZero)
      .Method("Hide", &ProgressBar::Hide);
  // Only the members that ProgressBar2 adds are listed; slider, Show, Hide and the rest are
  // entered on its base, ProgressBar.
  r.ComponentType<ProgressBar2, ProgressBar>("ProgressBar2")
      .Field("display", &ProgressBar2::display)
      .Field("headImg", &ProgressBar2::headImg)
      .Field("headImgStartPos", &ProgressBar2::headImgStartPos)
      .Field("headImgEndPos", &ProgressBar2::headImgEndPos)
      .Field("valueChangeEvent", &ProgressBar2::valueChangeEvent);
  r.ComponentType<ProgressBarDisplay>("ProgressBarDisplay")
      .Field("fill", &ProgressBarDisplay::fill)
      .Field("value", &ProgressBarDisplay::value)
      .Method("Set0", &ProgressBarDisplay::Set0)
      .Method("Play", &ProgressBarDisplay::Play);
  r.ComponentType<ProgressBarAnim>("ProgressBarAnim")
      .Field("finEvent", &ProgressBarAnim::finEvent)
      .Method("Play", &ProgressBarAnim::Play)
      .Method("Finish", &ProgressBarAnim::Finish);
  r.ComponentType<SliderFiller>("SliderFiller")
      .Field("threshold", &SliderFiller::threshold)
      .Field("sliderValue", &SliderFiller::sliderValue);

  // The callback is only handed over here and runs when the engine resets statics. Statics outlive
  // the objects that use them, so without this step old state would carry over the reset.
  Engine::AddStaticReset([] {
    MyLanguageEvent::e = {};
    ProgressBar::ResetInstance();
  });
}
