// Whether an object is listed already is found in few steps, whatever does the finding: the work is
// counted as the memory the look-ups touch, by pages (tests/support/TouchedPages.h), not by the
// list's own count of its probes, which a scan that does not count would leave untouched.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "src/scenes/story/ContactList.h"
#include "tests/support/TouchedPages.h"

namespace {

constexpr uint64_t kIds = 2'000'000;  // 8 MB of ids: far more pages than the counter keeps open
constexpr uint64_t kLookups = 1000;

// Pages touched by kLookups additions of listed ids, spread over the list.
long LookupPages(ContactList& list) {
  const size_t size = list.size();
  touched::StartCounting();
  for (uint64_t i = 0; i < kLookups; ++i) list.Add(1 + (i * 1'999'993) % kIds);
  const long pages = touched::StopCounting();
  EXPECT_EQ(list.size(), size) << "each was listed";
  return pages;
}

}  // namespace

// A list that came in order is its own index; one with an id out of order keeps a sorted index beside
// it. Either way a look-up halves the list at each step: a few pages for each, where a scan of the
// list touches half of its two thousand pages.
TEST(ContactListWork, ALookUpTouchesAFewPagesInOrderAndOutOfIt) {
  touched::ArenaOn();
  ContactList inOrder, outOfOrder;
  for (uint64_t id = 1; id <= kIds; ++id) inOrder.Add(id);
  for (uint64_t id = 2; id <= kIds; ++id) outOfOrder.Add(id);
  outOfOrder.Add(1);
  touched::ArenaOff();
  const long listPages = static_cast<long>(kIds * sizeof(uint32_t) / touched::kPageBytes);
  const long bound = static_cast<long>(kLookups) * 2 * std::bit_width(static_cast<unsigned long>(listPages));
  const long ordered = LookupPages(inOrder), unordered = LookupPages(outOfOrder);
  EXPECT_LT(ordered, bound) << kLookups << " look-ups in a list of " << listPages << " pages";
  EXPECT_LT(unordered, bound) << kLookups << " look-ups in a list of " << listPages << " pages, with an index";
}
