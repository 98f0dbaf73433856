// Any bytes as the store's file: what reads is a store whose save reads back whole and the same, and
// bytes that are no store read as nothing. Nothing may throw, crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::KeyValueStore;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, KeyValueStore::Value, std::less<>> read, back;
  KeyValueStore::ReadReport report, again;
  if (!KeyValueStore::Parse(text, read, &report)) {
    if (!read.empty()) std::abort();
    return 0;
  }
  if (!KeyValueStore::Parse(KeyValueStore::Serialize(read), back, &again)) std::abort();
  if (again.damaged || again.endsEarly || !again.badEntries.empty() || back != read) std::abort();
  return 0;
}
