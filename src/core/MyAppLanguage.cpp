/*
 * Keeps the language as a number in the key-value store and falls back to the system language
 * while none is stored. Set and Choose write only to the store; the field myAppLanguageType
 * catches up at the next Get.
 */
#include "src/core/MyAppLanguage.h"

#include "engine/device/Device.h"
#include "engine/store/KeyValueStore.h"

namespace {
constexpr const char* kKey = "MyAppLanguage";
constexpr const char* kChosenKey = "MyAppLanguageChosen";
}  // namespace

MyAppLanguageType MyAppLanguage::Get() {
  if (HasKey()) {
    // Read back exactly as stored, out-of-range values included.
    myAppLanguageType = static_cast<MyAppLanguageType>(KeyValueStore::GetInt(kKey, 0));
    return myAppLanguageType;
  }
  std::string system = engine::Device::SystemLanguage();
  Log::Info("MyLanguage system langu" + system);
  myAppLanguageType = FromSystemLanguage(system);
  Set(myAppLanguageType);
  return myAppLanguageType;
}

void MyAppLanguage::Set(MyAppLanguageType value) { KeyValueStore::SetInt(kKey, static_cast<int>(value)); }

// Goes through Get, so on an empty store this question also derives and stores a language.
bool MyAppLanguage::IsChinese() { return Get() == MyAppLanguageType::Chinese; }

bool MyAppLanguage::HasKey() const { return KeyValueStore::HasKey(kKey); }

void MyAppLanguage::Choose(MyAppLanguageType value) {
  Set(value);
  KeyValueStore::SetInt(kChosenKey, 1);
}

// The mark alone is not enough: once the language key is gone, the choice no longer counts.
bool MyAppLanguage::IsChosen() const { return KeyValueStore::GetInt(kChosenKey, 0) == 1 && HasKey(); }

// Any name outside the Chinese group, an empty one included, gives English; Null is never
// returned.
MyAppLanguageType MyAppLanguage::FromSystemLanguage(const std::string& name) {
  if (name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese" ||
      StartsWith(ToLowerAscii(name), "chi"))
    return MyAppLanguageType::Chinese;
  return MyAppLanguageType::English;
}

void MyAppLanguage::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // These numbers repeat the enum's values, which are also the stored ones, so they have to stay
  // in step.
  r.EnumType<MyAppLanguageType>("MyAppLanguageType", {{"Null", -1}, {"English", 0}, {"Chinese", 1}});
  r.ComponentType<MyAppLanguage>("MyAppLanguage").Field("myAppLanguageType", &MyAppLanguage::myAppLanguageType);
}
