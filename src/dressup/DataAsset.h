#pragma once
// The three data assets of the grid dress-up (items, categories, item lists per category) are JSON
// records under the resource folder, named in scenes as {"asset": path}; none is written at run time.
#include <memory>
#include <string>

#include "engine/scene/Assets.h"
#include "src/core/EngineUse.h"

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
