/*
 * Opens a category through DressUpSystemCreate2 on a tap or on a drag across the list. Both end in
 * Click, which passes on the DressUpDataItem found on the same object. The tap listener is added
 * on creation, the drag listeners a moment after the first frame.
 */
#include "src/dressup/DressUpClass1BtnClick.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"

void DressUpClass1BtnClick::OnCreated() {
  GetObject()->GetOrAddComponent<Button>()->onClick.AddListener([this] { Click(); }, this);
}

// The string must match the method name given in Register.
void DressUpClass1BtnClick::OnFirstFrame() { CallLater("InitInvoke", 0.1f); }

void DressUpClass1BtnClick::Click() {
  DressUpSystemCreate2* m = modelManager.Get();
  auto* entry = GetObject()->GetComponent<DressUpDataItem>();
  // Without a manager or an entry nothing opens and no sound plays.
  if (!m || !entry) return;
  m->ChangeClass1(entry);
  MyPlaySound::PlayDef(SoundName::Btn);
}

void DressUpClass1BtnClick::InitInvoke() {
  auto* drag = GetObject()->GetComponent<DragDirectionCheckBtn>();
  if (!drag) return;
  // A drag across the list's own direction opens the category as a tap does.
  if (drag->checkVertical) drag->AddHorizontalListener([this] { Click(); }, this);
  // The two checks are independent, so with both flags set a drag in either direction opens the
  // category.
  if (drag->checkHorizontal) drag->AddVerticalListener([this] { Click(); }, this);
}

void DressUpClass1BtnClick::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpClass1BtnClick>("DressUpClass1BtnClick")
      .Field("modelManager", &DressUpClass1BtnClick::modelManager)
      .Field("startVector", &DressUpClass1BtnClick::startVector)
      .Field("moveY_num", &DressUpClass1BtnClick::moveY_num)
      .Field("isjump", &DressUpClass1BtnClick::isjump)
      .Field("isScale", &DressUpClass1BtnClick::isScale)
      .Method("Click", &DressUpClass1BtnClick::Click)
      .Method("InitInvoke", &DressUpClass1BtnClick::InitInvoke);
}
