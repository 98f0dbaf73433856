// The work of a store save grows with its keys, counted rather than timed so that a save that grows
// faster fails on any machine: the memory it touches, read or written (TouchedPages.h), the bytes it
// allocates and the bytes it compares (this binary is linked with memcmp wrapped, see CMakeLists.txt).
// The save measured is the whole of it in memory: the other game's file merged with this run's
// changes, and the new file's text.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/support/StoreValues.h"
#include "tests/support/TouchedPages.h"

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

using Values = KeyValueStore::Values;

using storetest::MakeValues;

struct Work {
  long touched = 0;
  long allocated = 0;
  long compared = 0;
  long Total() const { return touched + allocated + compared; }
};

Work SaveWork(int count) {
  touched::ArenaOn();
  // The other game saved a key in every hundred since this run read the file; this run changed one
  // in every ten and deleted one in every fifty.
  Values view = MakeValues(count), theirs = view;
  for (int i = 0; i < count; i += 100) theirs["key" + std::to_string(i)] = std::string("theirs");
  const std::string file = KeyValueStore::Serialize(theirs);
  KeyValueStore::Changes changes;
  for (int i = 5; i < count; i += 10) {
    const std::string key = "key" + std::to_string(i);
    if (i % 50 == 5)
      view.erase(key);
    else
      view[key] = std::string("mine");
    changes.keys.insert(key);
  }
  const long allocatedBefore = touched::AllocatedBytes(), comparedBefore = t_comparedBytes;
  touched::StartCounting();
  const bool merged = KeyValueStore::Merge(file, view, changes);
  const std::string text = KeyValueStore::Serialize(view);
  Work w;
  w.touched = touched::StopCounting() * touched::kPageBytes;
  w.allocated = touched::AllocatedBytes() - allocatedBefore;
  w.compared = t_comparedBytes - comparedBefore;
  touched::ArenaOff();
  EXPECT_TRUE(merged);
  EXPECT_GT(text.size(), static_cast<size_t>(count) * 20);
  EXPECT_EQ(std::get<std::string>(view.at("key100")), "theirs");
  EXPECT_EQ(std::get<std::string>(view.at("key15")), "mine");
  EXPECT_EQ(view.count("key55"), 0u);
  return w;
}

}  // namespace

TEST(StoreSaveWork, AHundredTimesTheKeysTakeAboutAHundredTimesTheWork) {
  const Work small = SaveWork(1000), large = SaveWork(100000);
  ASSERT_GT(small.Total(), 0);
  // Linear gives about 100 (the text grows with the keys), the sorted maps of the reading somewhat
  // more (about 150 here); a pass over the text written so far, or looking every key up again among
  // those already written, for each key, gives thousands.
  EXPECT_LT(large.Total(), 300 * small.Total())
      << "1,000 keys: " << small.touched << " bytes touched, " << small.allocated << " allocated, " << small.compared
      << " compared; 100,000 keys: " << large.touched << " touched, " << large.allocated << " allocated, "
      << large.compared << " compared";
}
