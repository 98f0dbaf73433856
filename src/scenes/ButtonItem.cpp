/*
 * Registers the button's two layouts by name with the type registry: the direction enum and the
 * layout record come first, then the component whose two fields are of that record type.
 */
#include "src/scenes/ButtonItem.h"

void ButtonItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<ButtonDisplayInfo::Direction>("ButtonDisplayInfo.Direction", {{"horizonta", 0}, {"vertical", 1}});
  r.RecordType<ButtonDisplayInfo>("ButtonDisplayInfo")
      .Field("direction", &ButtonDisplayInfo::direction)
      .Field("index", &ButtonDisplayInfo::index)
      .Field("isDisplay", &ButtonDisplayInfo::isDisplay);
  r.ComponentType<ButtonItem>("ButtonItem")
      .Field("displayInfo1", &ButtonItem::displayInfo1)
      .Field("displayInfo2", &ButtonItem::displayInfo2);
}
