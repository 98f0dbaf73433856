/*
 * Writes and reads one outfit entry as text. ParseJsonData fills the caller's strings, and
 * FromJsonData copies them into the component only when the parse succeeds.
 */
#include "src/dressup/DressUpDataItem.h"

// Nothing is escaped, so the names must not contain a brace or a bar.
std::string DressUpDataItem::ToJsonData() const { return "{" + typeName + "|" + itemName + "}"; }

bool DressUpDataItem::ParseJsonData(const std::string& text, std::string& type, std::string& item) {
  const size_t open = text.find('{');
  const size_t bar = text.find('|');
  const size_t close = text.find('}');
  // The first of each mark must come in this order: "}{a|b}" fails because its first closing brace
  // precedes the opening one.
  if (open == std::string::npos || bar == std::string::npos || close == std::string::npos || !(open < bar) ||
      !(bar < close)) {
    Log::Warning("Data Error:" + text);
    return false;
  }
  // In "x{Hair|h1}" the marks stand at 1, 6 and 9, giving 4 characters from 2, "Hair", and 2 from
  // 7, "h1".
  type = text.substr(open + 1, bar - open - 1);
  item = text.substr(bar + 1, close - bar - 1);
  return true;
}

void DressUpDataItem::FromJsonData(const std::string& text) {
  std::string type, item;
  if (!ParseJsonData(text, type, item)) return;
  typeName = std::move(type);
  itemName = std::move(item);
}

void DressUpDataItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<DressUpLayer>("DressUpLayer", {{"Class1", 0}, {"Class2", 1}, {"Entity", 2}});
  r.ComponentType<DressUpDataItem>("DressUpDataItem")
      .Field("dressUpLayer", &DressUpDataItem::dressUpLayer)
      .Field("typeName", &DressUpDataItem::typeName)
      .Field("itemName", &DressUpDataItem::itemName);
}
