/*
 * Copies the fixed package name into the tile's link on the first frame; without a tile it does
 * nothing.
 */
#include "src/publishing/DanGeMoreGameBtnTest.h"

void DanGeMoreGameBtnTest::OnFirstFrame() {
  if (!item) return;
  item->link = bagName;
  item->ios_id = std::string(1, '2');  // the download way
}

void DanGeMoreGameBtnTest::Register() {
  using C = DanGeMoreGameBtnTest;
  TypeRegistry::Get()
      .ComponentType<C>("DanGeMoreGameBtnTest")
      .Field("bagName", &C::bagName)
      .Field("item", &C::item);
}
