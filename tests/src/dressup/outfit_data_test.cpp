/*
 * Checks that text of the form {type|item} is read into an entry and written back, and that a pair
 * of mutually exclusive type lists yields the list holding a given type and the opposite one. The
 * parsing cases share one component and run from a table; the list checks need no scene object.
 */
#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/MutuallyExclusiveDressUpItem.h"

TEST(OutfitDataTest, FromJsonDataReadsOneEntryOrLogsAndKeepsIt) {
  struct Case {
    const char* text;
    bool ok;
    const char* type;
    const char* item;
  };
  const Case cases[] = {
      {"{Hat|hat2}", true, "Hat", "hat2"},
      {"x{a|b}y", true, "a", "b"},
      {"{|}", true, "", ""},
      {"{Dress|dress1}&{Hat|hat1}", true, "Dress", "dress1"},  // the first braces only
      {"{a|b", false, "old", "keep"},
      {"a|b}", false, "old", "keep"},
      {"{ab}", false, "old", "keep"},
      {"}a|b{", false, "old", "keep"},
      {"{a}|b", false, "old", "keep"},
      {"", false, "old", "keep"},
  };
  engine::Harness h;
  SceneObject* o = SceneObject::Create("Entry");
  auto* e = o->AddComponent<DressUpDataItem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Reset for each case because the component is shared: a rejected text must leave both values
    // untouched, so even a half-finished write shows up.
    e->typeName = "old";
    e->itemName = "keep";
    // The log keeps growing across cases, so each one is measured against its own starting count.
    int errors = h.Logs().Count("Data Error:");
    e->FromJsonData(c.text);
    EXPECT_EQ(e->typeName, c.type);
    EXPECT_EQ(e->itemName, c.item);
    EXPECT_EQ(h.Logs().Count("Data Error:"), errors + (c.ok ? 0 : 1));
    if (!c.ok) {
      EXPECT_TRUE(h.Logs().ContainsExact(std::string("Data Error:") + c.text));
    }
  }
  e->typeName = "Hat";
  e->itemName = "hat2";
  EXPECT_EQ(e->ToJsonData(), "{Hat|hat2}");
  for (const char* clear : {"Clear", "clear", "CLEAR"}) {
    e->itemName = clear;
    EXPECT_TRUE(e->isClearItem()) << clear;
  }
  e->itemName = "Clear1";
  EXPECT_FALSE(e->isClearItem());
}

TEST(OutfitDataTest, ExclusionListsGiveTheOwnAndTheOtherGroup) {
  MutuallyExclusiveDressUpItem me;
  me.type1List = {"Dress"};
  me.type2List = {"Top", "Pants"};
  // The stale entries must be gone afterwards: GetList replaces what the output lists held.
  std::vector<std::string> same{"stale"}, dif{"stale"};
  EXPECT_TRUE(me.Contain("Pants"));
  EXPECT_FALSE(me.Contain("Hat"));
  me.GetList("Top", same, dif);
  EXPECT_EQ(same, (std::vector<std::string>{"Top", "Pants"}));
  EXPECT_EQ(dif, (std::vector<std::string>{"Dress"}));
  me.GetList("Dress", same, dif);
  EXPECT_EQ(same, (std::vector<std::string>{"Dress"}));
  EXPECT_EQ(dif, (std::vector<std::string>{"Top", "Pants"}));
}
