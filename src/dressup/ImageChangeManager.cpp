/*
 * Moves the scene's step sequencers when a colour card is finished. Play starts the sequencer on
 * startUI; the card's finishEvent calls Finish, which advances those on startUI and dragTool.
 */
#include "src/dressup/ImageChangeManager.h"

#include "src/dressup/ImageChange2.h"
#include "src/interaction/steps/UIInteractiveManager.h"

namespace {
// An unset reference and an object without a sequencer both give null, which callers skip.
UIInteractiveManager* SequencerOn(const Ref<Transform>& t) {
  return t ? t->GetObject()->GetComponent<UIInteractiveManager>() : nullptr;
}
}  // namespace

void ImageChangeManager::OnFirstFrame() {
  ImageChange2* card = imageTran ? imageTran->GetObject()->GetComponent<ImageChange2>() : nullptr;
  if (!card) {
    Log::Warning("ImageChangeManager: no card on " + Name());
    return;
  }
  card->finishEvent.AddListener([this] { Finish(); }, this);
}

void ImageChangeManager::Play() {
  if (UIInteractiveManager* m = SequencerOn(startUI)) m->Play();
}

// Listeners of finEvent run before either sequencer moves. Nothing here blocks a repeat, so each
// call advances them another step.
void ImageChangeManager::Finish() {
  finEvent.Invoke();
  Log::Info("ImageChangeManager.Finish");
  if (UIInteractiveManager* m = SequencerOn(startUI)) m->PlayNext();
  if (UIInteractiveManager* m = SequencerOn(dragTool)) m->PlayNext();
}

void ImageChangeManager::Register() {
  TypeRegistry::Get()
      .ComponentType<ImageChangeManager>("ImageChangeManager")
      .Field("imageTran", &ImageChangeManager::imageTran)
      .Field("startUI", &ImageChangeManager::startUI)
      .Field("dragTool", &ImageChangeManager::dragTool)
      .Field("finEvent", &ImageChangeManager::finEvent)
      .Method("Play", &ImageChangeManager::Play)
      .Method("Finish", &ImageChangeManager::Finish);
}
