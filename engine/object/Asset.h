#pragma once
#include <string>

#include "engine/object/Object.h"

namespace engine {

// Something loaded from the resource folder by path: sprites, clips, texts, templates, records.
class Asset : public Object {
 public:
  const std::string& Path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

// A text resource (".txt" or ".json").
class TextAsset : public Asset {
 public:
  std::string text;
};

}  // namespace engine
