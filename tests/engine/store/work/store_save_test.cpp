// The work of a store save grows with its keys, counted rather than timed so that a save that grows
// faster fails on any machine: the bytes it allocates (this binary counts every allocation) and the
// bytes it compares (this binary is linked with memcmp wrapped, see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/support/CountingAllocator.h"

using namespace engine;

namespace {
thread_local long t_comparedBytes = 0;
}  // namespace

extern "C" int __real_memcmp(const void* a, const void* b, std::size_t n);
extern "C" int __wrap_memcmp(const void* a, const void* b, std::size_t n) {
  t_comparedBytes += static_cast<long>(n);
  return __real_memcmp(a, b, n);
}

namespace {

using Values = std::map<std::string, KeyValueStore::Value, std::less<>>;

// Keys of the shapes the game stores: progress ints, settings floats and saved-outfit strings.
Values MakeValues(int count) {
  Values v;
  for (int i = 0; i < count; ++i) {
    std::string key = "key" + std::to_string(i);
    switch (i % 3) {
      case 0: v.emplace(key, i); break;
      case 1: v.emplace(key, static_cast<float>(i) * 0.25f); break;
      default: v.emplace(key, "outfit " + std::to_string(i)); break;
    }
  }
  return v;
}

struct Work {
  long allocated = 0;
  long compared = 0;
  long Total() const { return allocated + compared; }
};

Work SaveWork(const Values& values) {
  const long allocatedBefore = AllocatedBytes(), comparedBefore = t_comparedBytes;
  const std::string text = KeyValueStore::Serialize(values);
  Work w{AllocatedBytes() - allocatedBefore, t_comparedBytes - comparedBefore};
  EXPECT_GT(text.size(), values.size() * 20);
  return w;
}

}  // namespace

TEST(StoreSaveWork, AHundredTimesTheKeysTakeAboutAHundredTimesTheWork) {
  const Values few = MakeValues(1000), many = MakeValues(100000);
  const Work small = SaveWork(few), large = SaveWork(many);
  ASSERT_GT(small.Total(), 0);
  // Linear gives about 100 (the text grows with the keys); looking every key up again among those
  // already written, or copying the text so far for each key, gives thousands.
  EXPECT_LT(large.Total(), 200 * small.Total())
      << "1,000 keys: " << small.allocated << " bytes allocated, " << small.compared << " compared; 100,000 keys: "
      << large.allocated << " allocated, " << large.compared << " compared";
}
