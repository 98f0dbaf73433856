#pragma once
#include <string>
#include <vector>

// Two groups of garment types that are not worn together: wearing one group's type hides the other's.
struct MutuallyExclusiveDressUpItem {
  std::vector<std::string> type1List;
  std::vector<std::string> type2List;

  bool Contain(const std::string& typeName) const;
  // The name's own group into sameList, the other group into difList.
  void GetList(const std::string& typeName, std::vector<std::string>& sameList,
               std::vector<std::string>& difList) const;
  static void Register();
};
