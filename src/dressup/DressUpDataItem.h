#pragma once
#include <string>

#include "src/core/EngineUse.h"

// The role of a dress-up entry.
enum class DressUpLayer { Class1 = 0, Class2 = 1, Entity = 2 };

// A dress-up entry: a category button, an item button or a wearable part, tied together by a type
// name and an item name. Kept in this header whole: the item lists of the core find entries by it.
class DressUpDataItem : public Component {
 public:
  DressUpLayer dressUpLayer = DressUpLayer::Class1;
  std::string typeName;
  std::string itemName;

  bool isClearItem() const { return Lower(itemName) == "clear"; }

  // One entry of the saved outfit text: "{type|item}".
  std::string ToJsonData() const;
  // Reads "{type|item}", ignoring what stands around it; a malformed text is logged and changes nothing.
  void FromJsonData(const std::string& text);
  // The parse itself: false, with the log line, for a malformed text.
  static bool ParseJsonData(const std::string& text, std::string& type, std::string& item);

  static void Register();

 private:
  static std::string Lower(std::string s) {
    for (auto& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }
};
