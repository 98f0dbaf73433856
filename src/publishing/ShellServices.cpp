/*
 * Keeps the app's language choice in the key-value store, choosing a first value from the device
 * language.
 */
#include "src/publishing/ShellServices.h"

#include "engine/device/Device.h"
#include "engine/store/KeyValueStore.h"

namespace ShellServices {

int GetLanguage() {
  // Only the prefix is compared, so "ChineseSimplified" gives 1 and "English" 0. The result is
  // stored, so later calls skip the device language.
  if (!engine::KeyValueStore::HasKey("MyAppLanguage"))
    SetLanguage(engine::Device::SystemLanguage().rfind("Chinese", 0) == 0 ? 1 : 0);
  return engine::KeyValueStore::GetInt("MyAppLanguage", 0);
}
bool LanguageHasKey() { return engine::KeyValueStore::HasKey("MyAppLanguage"); }
void SetLanguage(int value) { engine::KeyValueStore::SetInt("MyAppLanguage", value); }

}  // namespace ShellServices
