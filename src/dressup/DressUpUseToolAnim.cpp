/*
 * Makes the object in item hop by playing its UIJumpAnim, added on the first call; an unset item
 * does nothing.
 */
#include "src/dressup/DressUpUseToolAnim.h"

#include "src/core/presentation/anim/UIJumpAnim.h"

void DressUpUseToolAnim::Play() {
  if (Transform* t = item.Get()) t->GetObject()->GetOrAddComponent<UIJumpAnim>()->Play();
}

void DressUpUseToolAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpUseToolAnim>("DressUpUseToolAnim")
      .Field("item", &DressUpUseToolAnim::item)
      .Method("Play", &DressUpUseToolAnim::Play);
}
