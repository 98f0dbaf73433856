/*
 * Answers which of two exclusive garment groups a type name belongs to, by exact, case-sensitive
 * search through both lists.
 */
#include "src/dressup/MutuallyExclusiveDressUpItem.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

bool MutuallyExclusiveDressUpItem::Contain(const std::string& typeName) const {
  return Holds(type1List, typeName) || Holds(type2List, typeName);
}

// type1List is asked first, so a name in both groups counts as the first's. A name in neither
// comes back as though it belonged to type2List; ask Contain beforehand where that matters. What
// the output lists held before is lost.
void MutuallyExclusiveDressUpItem::GetList(const std::string& typeName, std::vector<std::string>& sameList,
                                           std::vector<std::string>& difList) const {
  sameList.clear();
  difList.clear();
  const bool first = Holds(type1List, typeName);
  sameList = first ? type1List : type2List;
  difList = first ? type2List : type1List;
}

void MutuallyExclusiveDressUpItem::Register() {
  engine::TypeRegistry::Get()
      .RecordType<MutuallyExclusiveDressUpItem>("MutuallyExclusiveDressUpItem")
      .Field("type1List", &MutuallyExclusiveDressUpItem::type1List)
      .Field("type2List", &MutuallyExclusiveDressUpItem::type2List);
}
