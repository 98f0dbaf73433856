#pragma once
// The data of the grid dress-up: garment kinds, the custom-name table and the three data assets
// (items, categories, item lists per category). The assets are JSON records under the resource
// folder, named in scenes as {"asset": path}; none is written at run time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "src/core/EngineUse.h"

enum class DressType {
  Error = 0,
  Coat = 1,
  Pants = 2,
  Earring = 3,
  Necklace = 4,
  Hair = 5,
  Eyebrow = 6,
  Pupil = 7,
  Eyelash = 8,
  EyeShadow = 9,
  Shoe = 10,
  Other1 = 11,
  Other2,
  Other3,
  Other4,
  Other5,
  Other6,
  Other7,
  Other8,
  Other9,
  Other10,
  Other11,
  Other12,
  Other13,
  Other14,
  Other15,
  Other16
};
std::string DressTypeName(DressType type);
// Error for a name that is no kind.
DressType DressTypeFromName(const std::string& name);

struct DressTypeCorrespondenceItem {
  DressType dressType = DressType::Error;
  std::vector<std::string> customNameList;
};

struct DressTypeCorrespondence {
  std::vector<DressTypeCorrespondenceItem> dataList;
  std::map<std::string, DressType> result;

  static constexpr const char* kBasePath = "BaseData/DressTypeCorrespondenceBase";
  // The ten defaults, only into an empty table.
  void OnEnable();
  DressType GetDress(const std::string& customName) const;
  // Every custom name to its entry's type; a repeated name keeps its first type and logs.
  const std::map<std::string, DressType>& GetAllRelationship();
  // The names in table order (entries, then their names), each once.
  std::vector<std::pair<std::string, DressType>> OrderedNames() const;
};

struct DressDataItem {
  int id = 0;
  Ref<SceneObject> iconPrefab;
  Ref<SceneObject> prefab;
  Ref<SceneObject> prefab2;
  Ref<SceneObject> prefab3;
};

struct DressDataList {
  DressType type = DressType::Error;
  std::vector<DressDataItem> dressItems;
};

struct DressData {
  std::vector<DressDataList> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressDataList list) { dataList.push_back(std::move(list)); }
  const DressDataList& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
  void Clear() { dataList.clear(); }
  // The first item of that id in the lists of that type; none (and a log line) when there is none.
  const DressDataItem* GetItemWithId(DressType type, int id) const;
};

struct DressClass1 {
  DressType type = DressType::Error;
  Ref<SceneObject> iconPrefab;
};

struct DressClass1Data {
  std::vector<DressClass1> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressClass1 item) { dataList.push_back(std::move(item)); }
  const DressClass1& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
};

struct DressClass2 {
  DressType type = DressType::Error;
  std::vector<int> dressItems;
};

struct DressClass2Data {
  std::vector<DressClass2> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressClass2 item) { dataList.push_back(std::move(item)); }
  const DressClass2& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
};

// A field naming a data asset by resource path, loaded on first use. A missing or broken file is
// logged once by the asset loader and reads as none; code and tests may also set `data` directly.
template <class T>
struct DataAsset {
  std::string path;
  std::shared_ptr<T> data;
  bool tried = false;

  T* Get() {
    if (!data && !tried && !path.empty()) {
      tried = true;
      data = engine::Assets::LoadRecord<T>(path);
      if (data) data->OnEnable();
    }
    return data.get();
  }
  void Set(std::shared_ptr<T> d) {
    data = std::move(d);
    tried = true;
  }
  explicit operator bool() { return Get() != nullptr; }
  T* operator->() { return Get(); }
};

namespace engine {
template <class T>
struct FieldCodec<DataAsset<T>> {
  static bool Read(const Json& j, DataAsset<T>& out, ReadContext& ctx) {
    out = DataAsset<T>();
    if (j.is_null()) return true;
    if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
      out.path = j["asset"].get<std::string>();
      return true;
    }
    return ctx.Fail("expected a data asset {\"asset\": path}");
  }
  static Json Write(const DataAsset<T>& a, WriteContext&) {
    if (a.path.empty()) return Json();
    Json j = Json::object();
    j["asset"] = a.path;
    return j;
  }
  static void Copy(DataAsset<T>& dst, const DataAsset<T>& src, CopyContext&) { dst = src; }
};
}  // namespace engine

void RegisterGridDressUpData();
