#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// App facilities: quit, open an address, the package id and the system language.
class Device {
 public:
  // The frame loop ends after the current frame; the store is saved. Under the test harness the
  // request is only recorded (QuitRequested) and the test goes on.
  static void Quit();
  static bool QuitRequested();

  // Logged and recorded; on the desktop an http(s) address goes to the desktop's opener.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();

  static std::string PackageId();

  // The system language in the engine's names ("ChineseSimplified", "English", ...) from the
  // locale of the environment (LC_ALL, LC_MESSAGES, LANG).
  static std::string SystemLanguage();
  // The same from one locale name: "zh_CN.UTF-8", "zh-Hant", "en_US", "C"; "Unknown" when unknown.
  static std::string LanguageOfLocale(std::string_view locale);
  // The two-letter country of the environment's locale, upper case ("CN" for "zh_CN.UTF-8").
  static std::string SystemCountry();
  // The same from one locale name: its region when it has one ("zh_TW" gives "TW"); a Chinese
  // locale without one gives "CN", or "TW" for traditional script; every other locale, "US".
  static std::string CountryOfLocale(std::string_view locale);
};

}  // namespace engine
