/*
 * Switches one wearable part on and off, treating it as a reveal picture when its object carries
 * an ImageChange and as a plain image otherwise. A plain part asks the manager for particles as it
 * is shown; a reveal part does so when its picture reports a finish, through the message wired in
 * Init. The picture's Hide2Display and completion hold the reveal state that IsShowing,
 * ShowImmediate and ShowOld read or set.
 */
#include "src/dressup/DressUpEntityCtrl.h"

#include <cmath>

#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/ImageChange.h"

ImageChange* DressUpEntityCtrl::Picture() const { return GetObject()->GetComponent<ImageChange>(); }

bool DressUpEntityCtrl::isImageChange() const { return Picture() != nullptr; }

bool DressUpEntityCtrl::IsShowing() const {
  ImageChange* ic = Picture();
  if (!ic) return GetObject()->ActiveSelf();
  return GetObject()->ActiveSelf() && ic->Hide2Display && ic->completion >= 1;
}

void DressUpEntityCtrl::Init() {
  if (ImageChange* ic = Picture()) ic->finishMessage = MyMessage(GetObject(), "ShowParticle", "DressUpEntityCtrl", nullptr);
}

// A finish message is dropped unless the picture is in reveal mode.
void DressUpEntityCtrl::ShowParticle() {
  ImageChange* ic = Picture();
  if (DressUpSystemCreate2* m = modelManager.Get(); m && ic && ic->Hide2Display) m->ShowParticle(GetTransform());
}

void DressUpEntityCtrl::Show(bool value) {
  if (value) {
    if (!isImageChange())
      if (DressUpSystemCreate2* m = modelManager.Get()) m->ShowParticle(GetTransform());
    GetObject()->SetActive(true);
  } else if (GetObject()->ActiveSelf()) {
    GetObject()->SetActive(false);
  }
}

void DressUpEntityCtrl::ShowImmediate() {
  GetObject()->SetActive(true);
  if (ImageChange* ic = Picture()) {
    ic->Hide2Display = true;
    ic->DisplayOriginColor();
  }
}

void DressUpEntityCtrl::Clear() {
  DressUpDataItem* entry = GetObject()->GetComponent<DressUpDataItem>();
  if (entry && entry->isClearItem()) {
    ShowImmediate();
    return;
  }
  // The linked affectImg is reset only while this part is still active, so the check has to come
  // before SetActive(false).
  if (ImageChange* ic = Picture()) {
    ic->Init();
    if (GetObject()->ActiveSelf())
      if (ImageChange* other = ic->affectImg.Get()) other->Init();
  }
  GetObject()->SetActive(false);
}

void DressUpEntityCtrl::ShowOld(bool value) {
  ImageChange* ic = Picture();
  DressUpSystemCreate2* m = modelManager.Get();
  if (value) {
    if (ic) {
      if (ic->Hide2Display) {
        // Progress past a tenth counts as done: 0.4 jumps to 1, while 0.05 stays as it is.
        if (ic->completion > 0.1f) {
          ic->completion = 1;
          ic->DisplayOriginColor();
        }
      } else {
        ic->Hide2Display = true;
        if (std::fabs(ic->completion) < 0.01f) ic->DisplayOriginColor();
        else ic->Init();
      }
    } else if (m) {
      m->ShowParticle(GetTransform());
    }
    GetObject()->SetActive(true);
    return;
  }
  if (!GetObject()->ActiveSelf()) return;
  if (!ic) {
    GetObject()->SetActive(false);
    return;
  }
  // Hiding a picture that has some progress turns it to the opposite mode and leaves the object
  // active. Particles come only when it was partly done: 0.5 gives them, 1 does not. wasWhole is
  // taken before Init, which may alter completion.
  if (ic->Hide2Display && ic->completion > 0) {
    const bool wasWhole = ic->completion >= 1;
    ic->Hide2Display = false;
    ic->Init();
    if (!wasWhole && m) m->ShowParticle(GetTransform());
  } else if ((ic->Hide2Display && ic->completion <= 0) || (!ic->Hide2Display && ic->completion > 0)) {
    // With no progress in reveal mode, or some in the opposite mode, the part goes off at once.
    ic->completion = 0;
    ic->Init();
    GetObject()->SetActive(false);
  }
}

void DressUpEntityCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpEntityCtrl>("DressUpEntityCtrl")
      .Field("modelManager", &DressUpEntityCtrl::modelManager)
      .Field("isPoint", &DressUpEntityCtrl::isPoint)
      .Field("point1", &DressUpEntityCtrl::point1)
      .Field("point2", &DressUpEntityCtrl::point2)
      .Field("isSmall", &DressUpEntityCtrl::isSmall)
      .Method("ShowParticle", &DressUpEntityCtrl::ShowParticle)
      .Method("Show", &DressUpEntityCtrl::Show)
      .Method("ShowTest", &DressUpEntityCtrl::ShowTest)
      .Method("HideTest", &DressUpEntityCtrl::HideTest)
      .Method("ShowImmediate", &DressUpEntityCtrl::ShowImmediate)
      .Method("Clear", &DressUpEntityCtrl::Clear)
      .Method("ShowOld", &DressUpEntityCtrl::ShowOld);
}
