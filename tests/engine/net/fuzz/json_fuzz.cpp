// Any bytes through the reader of server replies: parse with limits, then read every node the
// way the shell does. Nothing may throw, crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/Json.h"

namespace {

template <class View>
void Walk(const View& v, int depth) {
  (void)v.Text();
  (void)v.Int();
  (void)v.Double();
  (void)v.Bool();
  (void)v.String();
  (void)v["status"].Text();
  (void)v["data"]["apps"][0]["app_name"].StringOr("");
  if (depth > 80) return;
  for (size_t i = 0; i < v.Size() && i < 64; ++i) Walk(v[i], depth + 1);
  if (v.IsObject())
    for (auto it = v.Node()->begin(); it != v.Node()->end(); ++it) Walk(v[it.key()], depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::JsonLimits limits;
  limits.maxBytes = 1 << 16;
  limits.maxDepth = 32;
  if (auto j = engine::ParseJson(text, nullptr, limits)) {
    Walk(engine::JsonView(*j), 0);
    (void)engine::DumpJson(*j);
  }
  if (auto j = engine::ParseOrderedJson(text, nullptr, limits)) Walk(engine::OrderedJsonView(*j), 0);
  (void)engine::JsonNestingDepth(text, 32);
  return 0;
}
