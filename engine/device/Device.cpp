/*
 * Serves the game's requests to the app and its surroundings: quitting, opening addresses, and
 * telling the package id, language and country. Quitting, addresses and the package id go through
 * the current Runtime, so they need an engine; the locale functions need only the environment or
 * the name they are given. Both locale lookups start from LocaleParts, which cuts a name into
 * lower-case parts with the language first.
 */
#include "engine/device/Device.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/DesktopOpen.h"
#include "engine/device/DeviceSettings.h"
#include "engine/base/Runtime.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
// Kept as a Runtime service, so the record of addresses belongs to one engine.
struct DeviceState {
  std::vector<std::string> openedUrls;
};
}  // namespace

void Device::Quit() {
  Log::Info("Quit requested");
  // Saved at the time of the request; what is stored later in the same frame is not covered by
  // this save.
  KeyValueStore::Save();
  Runtime::Current().RequestQuit();
}

bool Device::QuitRequested() { return Runtime::Current().QuitRequested(); }

void Device::OpenURL(const std::string& url) {
  // Recorded before the scheme is checked, so OpenedURLs also lists addresses that are not opened.
  Runtime::Current().Service<DeviceState>().openedUrls.push_back(url);
  Log::Info("Open URL: " + url);
  // Lowered only for the check, so a scheme in capitals passes; the opener gets the address as it
  // came.
  std::string lower = ToLowerAscii(url);
  if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://")) {
    Log::Info("Open URL: only http and https addresses are opened on the desktop");
    return;
  }
  OpenOnDesktop(url);
}

const std::vector<std::string>& Device::OpenedURLs() { return Runtime::Current().Service<DeviceState>().openedUrls; }

std::string Device::PackageId() { return DeviceSettings::Get().packageId; }

namespace {

// "zh_TW.UTF-8@euro": language, then region or script, then codeset and modifier. Lower case, the
// codeset and modifier dropped; nothing for an empty, "C" or "POSIX" locale.
std::vector<std::string> LocaleParts(std::string_view locale) {
  std::string l = ToLowerAscii(locale);
  // Without a "." or "@" find_first_of gives npos and the whole name stays. "zh_TW.UTF-8" becomes
  // "zh_tw" and ends as the parts "zh" and "tw".
  l = l.substr(0, l.find_first_of(".@"));
  if (l.empty() || l == "c" || l == "posix") return {};
  for (char& c : l)
    if (c == '-') c = '_';
  return Split(l, "_");
}

const char* LocaleOfEnvironment() {
  // The first variable that is set and not empty wins; an empty LC_ALL lets LC_MESSAGES or LANG
  // decide.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "";
}

}  // namespace

std::string Device::SystemLanguage() { return LanguageOfLocale(LocaleOfEnvironment()); }

std::string Device::SystemCountry() { return CountryOfLocale(LocaleOfEnvironment()); }

std::string Device::CountryOfLocale(std::string_view locale) {
  const std::vector<std::string> parts = LocaleParts(locale);
  if (parts.empty()) return "US";
  // Starts after the language and takes the first part of two letters: "zh_Hant_HK" skips the
  // four-letter script and gives "HK". A numeric region, as in "es_419", does not match, so that
  // name ends at "US".
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i].size() == 2 && std::isalpha(static_cast<unsigned char>(parts[i][0])) &&
        std::isalpha(static_cast<unsigned char>(parts[i][1])))
      return ToUpperAscii(parts[i]);
  if (parts[0] == "zh") {
    for (size_t i = 1; i < parts.size(); ++i)
      if (parts[i] == "hant") return "TW";
    return "CN";
  }
  return "US";
}

std::string Device::LanguageOfLocale(std::string_view locale) {
  const std::vector<std::string> parts = LocaleParts(locale);
  if (parts.empty()) return "English";
  const std::string& lang = parts[0];
  if (lang == "zh") {
    // Either a region or the script is enough: "zh_TW" and "zh-Hant" both give ChineseTraditional,
    // while "zh_SG" falls through to ChineseSimplified.
    for (size_t i = 1; i < parts.size(); ++i)
      if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo" || parts[i] == "hant") return "ChineseTraditional";
    return "ChineseSimplified";
  }
  // Several codes may share a name: "iw" and "in" are older codes for Hebrew and Indonesian.
  static const std::pair<const char*, const char*> kNames[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
      {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
      {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
      {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"},
      {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
      {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};
  for (auto& [code, name] : kNames)
    if (lang == code) return name;
  return "Unknown";
}

}  // namespace engine
