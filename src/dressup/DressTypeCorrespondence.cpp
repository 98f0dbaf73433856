/*
 * Translates custom names into garment kinds. OnEnable fills an empty table with defaults;
 * GetDress then answers for a single name, while GetAllRelationship and OrderedNames list them
 * all, one as a map and one in table order. In all three the first entry wins when a name is
 * repeated.
 */
#include "src/dressup/DressTypeCorrespondence.h"

#include <algorithm>

void DressTypeCorrespondence::OnEnable() {
  // A table with even one entry is kept as it is, so the defaults never mix with it.
  if (!dataList.empty()) return;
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
  // Names must match exactly; an unknown one gives Error.
  return DressType::Error;
}

const std::map<std::string, DressType>& DressTypeCorrespondence::GetAllRelationship() {
  // The map is a member rebuilt on each call, so a reference kept from an earlier call sees the
  // new contents.
  result.clear();
  for (const auto& e : dataList)
    for (const std::string& name : e.customNameList) {
      // emplace does not overwrite: a name listed under Coat and later under Pants stays Coat, and
      // the log names both kinds.
      auto [it, fresh] = result.emplace(name, e.dressType);
      if (!fresh)
        Log::Error("定义错误，有重复的customName:" + name + ",dressType1:" + DressTypeName(it->second) +
                   ",dressType2:" + DressTypeName(e.dressType));
    }
  return result;
}

std::vector<std::pair<std::string, DressType>> DressTypeCorrespondence::OrderedNames() const {
  // A vector rather than a map, because a map would sort the names and lose the table order.
  std::vector<std::pair<std::string, DressType>> out;
  for (const auto& e : dataList)
    for (const std::string& name : e.customNameList)
      if (std::none_of(out.begin(), out.end(), [&](auto& p) { return p.first == name; }))
        out.emplace_back(name, e.dressType);
  return out;
}

void DressTypeCorrespondence::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressTypeCorrespondence>("DressTypeCorrespondence")
      .Field("dataList", &DressTypeCorrespondence::dataList);
}
