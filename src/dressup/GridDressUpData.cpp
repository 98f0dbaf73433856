/*
 * Turns garment kinds into names and back, maps custom names to kinds, and finds items by kind and
 * id. The lookups are linear scans in table order, so an earlier entry wins over a later
 * duplicate. A failed lookup answers DressType::Error or a null pointer rather than throwing.
 * RegisterGridDressUpData describes the same structures to the type registry, which lets them be
 * read from JSON records.
 */
#include "src/dressup/GridDressUpData.h"

#include <algorithm>

namespace {

// Each name sits at the index equal to its DressType value, Error at 0 up to Other16 at 26. A new
// kind must be added at the same position here and in the enum, or names and values drift apart.
const char* const kTypeNames[] = {"Error",   "Coat",    "Pants",     "Earring", "Necklace", "Hair",   "Eyebrow",
                                  "Pupil",   "Eyelash", "EyeShadow", "Shoe",    "Other1",   "Other2", "Other3",
                                  "Other4",  "Other5",  "Other6",    "Other7",  "Other8",   "Other9", "Other10",
                                  "Other11", "Other12", "Other13",   "Other14", "Other15",  "Other16"};
constexpr int kTypeCount = static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

}  // namespace

// A value outside the table becomes its number as text: 10 gives "Shoe", 27 gives "27".
// DressTypeFromName does not read such numbers back; it answers Error for them.
std::string DressTypeName(DressType type) {
  int v = static_cast<int>(type);
  return v >= 0 && v < kTypeCount ? kTypeNames[v] : std::to_string(v);
}

DressType DressTypeFromName(const std::string& name) {
  for (int i = 0; i < kTypeCount; ++i)
    if (name == kTypeNames[i]) return static_cast<DressType>(i);
  return DressType::Error;
}

void DressTypeCorrespondence::OnEnable() {
  if (!dataList.empty()) return;
  // The Other kinds get no default name, so a custom name for one has to come from the table's own
  // data.
  const std::pair<const char*, DressType> defaults[] = {{"衣服", DressType::Coat},      {"耳环", DressType::Earring},
                                                        {"眉毛", DressType::Eyebrow},   {"睫毛", DressType::Eyelash},
                                                        {"眼影", DressType::EyeShadow}, {"头发", DressType::Hair},
                                                        {"项链", DressType::Necklace},  {"裤子", DressType::Pants},
                                                        {"美瞳", DressType::Pupil},     {"鞋", DressType::Shoe}};
  for (auto& [name, type] : defaults) dataList.push_back({type, {name}});
}

DressType DressTypeCorrespondence::GetDress(const std::string& customName) const {
  for (const auto& e : dataList)
    if (std::find(e.customNameList.begin(), e.customNameList.end(), customName) != e.customNameList.end())
      return e.dressType;
  return DressType::Error;
}

// Rebuilds the member map on each call and returns a reference to it, so a later call changes what
// an earlier caller still holds.
const std::map<std::string, DressType>& DressTypeCorrespondence::GetAllRelationship() {
  result.clear();
  for (const auto& e : dataList)
    for (const std::string& name : e.customNameList) {
      // emplace leaves an existing key alone: with "A" under Coat and then under Hair, the map
      // keeps Coat and the log names both. A repeat under the same type is logged too.
      auto [it, fresh] = result.emplace(name, e.dressType);
      if (!fresh)
        Log::Error("定义错误，有重复的customName:" + name + ",dressType1:" + DressTypeName(it->second) +
                   ",dressType2:" + DressTypeName(e.dressType));
    }
  return result;
}

// A map would sort the names, so a vector keeps the table order and each new name is checked
// against those already taken.
std::vector<std::pair<std::string, DressType>> DressTypeCorrespondence::OrderedNames() const {
  std::vector<std::pair<std::string, DressType>> out;
  for (const auto& e : dataList)
    for (const std::string& name : e.customNameList)
      if (std::none_of(out.begin(), out.end(), [&](auto& p) { return p.first == name; }))
        out.emplace_back(name, e.dressType);
  return out;
}

// The pointer leads into dataList, so adding to or clearing the lists can leave it dangling; use
// it at once or copy the item.
const DressDataItem* DressData::GetItemWithId(DressType type, int id) const {
  for (const auto& list : dataList) {
    // Several lists may share a type; the search goes on through later ones when an earlier one
    // lacks the id.
    if (list.type != type) continue;
    for (const auto& item : list.dressItems)
      if (item.id == id) return &item;
  }
  Log::Info("dressItem is not exist");
  return nullptr;
}

void RegisterGridDressUpData() {
  auto& r = TypeRegistry::Get();
  // Built from the same name table as DressTypeName, so the registry and the code agree on each
  // kind's name and number.
  std::vector<std::pair<std::string, int>> names;
  for (int i = 0; i < kTypeCount; ++i) names.emplace_back(kTypeNames[i], i);
  r.EnumType<DressType>("DressType", names);
  r.RecordType<DressTypeCorrespondenceItem>("DressTypeCorrespondenceItem")
      .Field("dressType", &DressTypeCorrespondenceItem::dressType)
      .Field("customNameList", &DressTypeCorrespondenceItem::customNameList);
  r.RecordType<DressTypeCorrespondence>("DressTypeCorrespondence")
      .Field("dataList", &DressTypeCorrespondence::dataList);
  r.RecordType<DressDataItem>("DressDataItem")
      .Field("id", &DressDataItem::id)
      .Field("iconPrefab", &DressDataItem::iconPrefab)
      .Field("prefab", &DressDataItem::prefab)
      .Field("prefab2", &DressDataItem::prefab2)
      .Field("prefab3", &DressDataItem::prefab3);
  r.RecordType<DressDataList>("DressDataList")
      .Field("type", &DressDataList::type)
      .Field("dressItems", &DressDataList::dressItems);
  r.RecordType<DressData>("DressData").Field("dataList", &DressData::dataList);
  r.RecordType<DressClass1>("DressClass1")
      .Field("type", &DressClass1::type)
      .Field("iconPrefab", &DressClass1::iconPrefab);
  r.RecordType<DressClass1Data>("DressClass1Data").Field("dataList", &DressClass1Data::dataList);
  r.RecordType<DressClass2>("DressClass2")
      .Field("type", &DressClass2::type)
      .Field("dressItems", &DressClass2::dressItems);
  r.RecordType<DressClass2Data>("DressClass2Data").Field("dataList", &DressClass2Data::dataList);
}
