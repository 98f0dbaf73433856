/*
 * Lets the player switch between several colour cards, with one current at a time. Pressing a
 * select button calls ChangeImage, which completes a half-rubbed card, brings the new one to the
 * front and listens for its finish. That finish is passed on through completionEvent. Finish
 * completes the current card, hides both views and raises finEvent after a delay.
 */
#include "src/dressup/MulImageChangeCreater.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ImageChange2.h"

namespace {
ViewItemDisplay* DisplayOf(const Ref<Transform>& t) { return t ? t->GetObject()->GetComponent<ViewItemDisplay>() : nullptr; }
}  // namespace

// An index outside the array or an empty slot means there is no current card.
ImageChange2* MulImageChangeCreater::currentImage() const {
  if (currentImageIndex < 0 || currentImageIndex >= static_cast<int>(imageDisplayArray.size())) return nullptr;
  return imageDisplayArray[static_cast<size_t>(currentImageIndex)].Get();
}

void MulImageChangeCreater::OnFirstFrame() {
  for (size_t i = 0; i < imageSelectArray.size(); ++i) {
    Transform* b = imageSelectArray[i].Get();
    if (!b) continue;
    const int index = static_cast<int>(i);
    // A select object without a PointerDown gets one, so it needs no setup in the scene.
    b->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this, index] { ChangeImage(index); }, this);
  }
}

void MulImageChangeCreater::Play() {
  if (ViewItemDisplay* v = DisplayOf(imageSelectView)) v->Show(true);
  if (ViewItemDisplay* v = DisplayOf(dragItemParent)) v->Show(true);
}

// Acts only on a card that is begun but not full: 0.04 is filled, 0 and 1 are left alone. Filling
// sets completion to 1, so a second call does nothing. The card's own Finish is bypassed, so its
// finishEvent isn't raised.
bool MulImageChangeCreater::CompleteCurrent() {
  ImageChange2* card = currentImage();
  if (!card || !(card->completion > 0 && card->completion < 1)) return false;
  card->DisplayOriginColor();
  ParticleManager::Success(card->GetTransform());
  MyPlaySound::SmallSuccess();
  return true;
}

void MulImageChangeCreater::ChangeImage(int imgIndex) {
  if (imgIndex == currentImageIndex) return;
  // Must run before currentImageIndex changes, since it works on the card being left. The event is
  // raised only if that card was really completed.
  if (CompleteCurrent()) startNewEvent.Invoke();
  const int previous = currentImageIndex;
  for (size_t i = 0; i < imageDisplayArray.size(); ++i) {
    ImageChange2* card = imageDisplayArray[i].Get();
    if (!card) continue;
    // Clears the listeners of all cards, those added by other components included, so that only
    // the chosen card can report.
    card->finishEvent.RemoveAllListeners();
    if (static_cast<int>(i) == imgIndex) {
      card->GetObject()->SetActive(true);
      card->GetTransform()->SetAsLastSibling();
      Ref<ImageChange2> chosen(card);
      card->finishEvent.AddListener(
          [this, chosen] {
            CompletionImage();
            // One report per selection: after the first finish the card's event has no listeners
            // until it is chosen again.
            if (chosen) chosen->finishEvent.RemoveAllListeners();
          },
          this);
    } else {
      // The card just left stays active underneath the new one. Going from 0 to 2 among three
      // cards shows 2 on top of 0 and switches 1 off.
      card->GetObject()->SetActive(static_cast<int>(i) == previous);
    }
  }
  currentImageIndex = imgIndex;
}

void MulImageChangeCreater::CompletionImage() {
  Log::Info("CompletionImage");
  completionEvent.Invoke();
}

void MulImageChangeCreater::Finish() {
  CompleteCurrent();
  if (ViewItemDisplay* v = DisplayOf(imageSelectView)) v->Hide(true);
  if (ViewItemDisplay* v = DisplayOf(dragItemParent)) v->Hide(true);
  // The half second gives both views time to hide before listeners of finEvent go on.
  MySuperInvoke::Run(this, 0.5f, [this] {
    finEvent.Invoke();
  });
}

void MulImageChangeCreater::Register() {
  TypeRegistry::Get()
      .ComponentType<MulImageChangeCreater>("MulImageChangeCreater")
      .Field("imageSelectView", &MulImageChangeCreater::imageSelectView)
      .Field("dragItemParent", &MulImageChangeCreater::dragItemParent)
      .Field("startNewEvent", &MulImageChangeCreater::startNewEvent)
      .Field("completionEvent", &MulImageChangeCreater::completionEvent)
      .Field("finEvent", &MulImageChangeCreater::finEvent)
      .Field("imageSelectArray", &MulImageChangeCreater::imageSelectArray)
      .Field("imageDisplayArray", &MulImageChangeCreater::imageDisplayArray)
      .Field("currentImageIndex", &MulImageChangeCreater::currentImageIndex)
      .Method("Play", &MulImageChangeCreater::Play)
      .Method("ChangeImage", &MulImageChangeCreater::ChangeImage)
      .Method("Finish", &MulImageChangeCreater::Finish)
      .Method("StartNewImage", &MulImageChangeCreater::StartNewImage)
      .Method("CompletionImage", &MulImageChangeCreater::CompletionImage);
}
