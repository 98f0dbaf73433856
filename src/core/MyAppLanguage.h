#pragma once
#include "src/core/Singleton.h"

// Stored as its number under "MyAppLanguage".
enum class MyAppLanguageType { Null = -1, English = 0, Chinese = 1 };

// The language setting. The first read without a stored value derives it from the system language
// and stores it; every read goes to the store again. A language a parent chose in the language panel
// is marked as chosen ("MyAppLanguageChosen"): the overseas editions' country then no longer sets it.
class MyAppLanguage : public Singleton<MyAppLanguage> {
 public:
  // The language last read or derived (a cache only).
  MyAppLanguageType myAppLanguageType = MyAppLanguageType::Null;

  MyAppLanguageType Get();
  void Set(MyAppLanguageType value);
  bool IsChinese();
  bool HasKey() const;
  // The parent's own choice: stores the language and marks it chosen.
  void Choose(MyAppLanguageType value);
  // Whether the stored language is the parent's choice (stores of earlier versions: never).
  bool IsChosen() const;

  // The rule for a system language name: the Chinese names, or any name beginning with "chi".
  static MyAppLanguageType FromSystemLanguage(const std::string& name);

  static void Register();
};
