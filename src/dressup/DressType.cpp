/*
 * Converts garment kinds to and from names and registers them as an enum. One name table serves
 * all three, with the position in it as the enum value.
 */
#include "src/dressup/DressType.h"

#include <vector>

namespace {
// The order must match DressType: Hair is 5 and stands at index 5. A new kind needs its name at
// the same position here.
const char* const kTypeNames[] = {"Error",   "Coat",    "Pants",     "Earring", "Necklace", "Hair",   "Eyebrow",
                                  "Pupil",   "Eyelash", "EyeShadow", "Shoe",    "Other1",   "Other2", "Other3",
                                  "Other4",  "Other5",  "Other6",    "Other7",  "Other8",   "Other9", "Other10",
                                  "Other11", "Other12", "Other13",   "Other14", "Other15",  "Other16"};

constexpr int kTypeCount = static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0]));
}  // namespace

std::string DressTypeName(DressType type) {
  int v = static_cast<int>(type);
  // The 27 names cover 0 to 26; a value outside them, such as 40, comes back as the text "40".
  return v >= 0 && v < kTypeCount ? kTypeNames[v] : std::to_string(v);
}

DressType DressTypeFromName(const std::string& name) {
  for (int i = 0; i < kTypeCount; ++i)
    if (name == kTypeNames[i]) return static_cast<DressType>(i);
  return DressType::Error;
}

void RegisterDressType() {
  auto& r = TypeRegistry::Get();
  std::vector<std::pair<std::string, int>> names;
  for (int i = 0; i < kTypeCount; ++i) names.emplace_back(kTypeNames[i], i);
  r.EnumType<DressType>("DressType", names);
}
