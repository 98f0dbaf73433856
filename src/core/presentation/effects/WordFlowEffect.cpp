/*
 * Plays two sounds, then carries MoveItem between the markers in one second and fades it over
 * another half. A missing reference ends the run after the sounds, with a warning. The flight does
 * not raise finEvent; Finish does.
 */
#include "src/core/presentation/effects/WordFlowEffect.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"

void WordFlowEffect::OnFirstFrame() {
  // A word never catches touches.
  MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(GetObject())->blocksRaycasts = false;
}

void WordFlowEffect::Play() {
  MyPlaySound::Play("呼啦圈成功", 0);
  MyPlaySound::Play(soundName, 0);
  Transform* item = MoveItem.Get();
  if (!item || !startPos || !endPos) {
    Log::Warning("WordFlowEffect: MoveItem, startPos and endPos are needed on " + Name());
    return;
  }
  // An earlier run ends with the word faded to zero, so a replay has to make it visible first.
  MyUGUI::FadeImmediate(item, 1);
  item->SetPosition(startPos->Position());
  Ref<Transform> keep(item);
  // The end position is read once, here, so moving endPos afterwards does not change the path.
  Tweens::Move(item, endPos->Position(), 1).OnComplete(item, [keep] { MyUGUI::Fade(keep.Get(), 0.0f, 0.5f); });
}

void WordFlowEffect::Finish() { finEvent.Invoke(); }

void WordFlowEffect::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<WordFlowEffect>("WordFlowEffect")
      .Field("MoveItem", &WordFlowEffect::MoveItem)
      .Field("startPos", &WordFlowEffect::startPos)
      .Field("endPos", &WordFlowEffect::endPos)
      .Field("soundName", &WordFlowEffect::soundName)
      .Field("finEvent", &WordFlowEffect::finEvent)
      .Method("Play", &WordFlowEffect::Play)
      .Method("Finish", &WordFlowEffect::Finish);
}
