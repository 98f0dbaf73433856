/*
 * Turns a click on an item button into a change of outfit. A click that passes the shared time
 * limit looks up the button's DressUpDataItem and asks DressUpSystemCreate2 either to clear the
 * type or to put the item on.
 */
#include "src/dressup/DressUpClass2BtnClick.h"

#include "engine/ui/Button.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpSystemCreate2.h"

void DressUpClass2BtnClick::OnCreated() {
  GetObject()->GetOrAddComponent<Button>()->onClick.AddListener([this] { Click(); }, this);
}

void DressUpClass2BtnClick::Click() {
  // One key and owner for every item button: two item clicks within 0.1 s let only the first through.
  if (!LimitExec::Instance()->IsUsable("DressUpClass2BtnClick", 0.1f, ParticleManager::Instance())) return;
  DressUpSystemCreate2* m = modelManager.Get();
  auto* entry = GetObject()->GetComponent<DressUpDataItem>();
  if (!m || !entry) return;
  // The test ignores letter case, so "Clear" and "CLEAR" both take the type off.
  if (entry->isClearItem()) {
    m->ClearType(entry);
    MyPlaySound::PlayDef(SoundName::Btn);
  } else {
    // Unlike the clear branch, this one plays no sound itself.
    m->ChangeItem(entry, true);
  }
}

void DressUpClass2BtnClick::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpClass2BtnClick>("DressUpClass2BtnClick")
      .Field("modelManager", &DressUpClass2BtnClick::modelManager)
      .Field("isTemp", &DressUpClass2BtnClick::isTemp)
      .Method("Click", &DressUpClass2BtnClick::Click);
}
