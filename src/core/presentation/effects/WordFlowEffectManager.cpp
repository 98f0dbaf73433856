/*
 * Copies a randomly drawn template under this object, places the copy at the given transform and
 * plays it. Each call makes its own word, so several may be on screen together, and each is
 * removed by a timer.
 */
#include "src/core/presentation/effects/WordFlowEffectManager.h"

#include "engine/time/Random.h"

void WordFlowEffectManager::ShowOne(const std::vector<Ref<WordFlowEffect>>& items, Transform* tran) {
  if (!IsAlive(tran)) return;
  if (items.empty()) {
    Log::Warning("WordFlowEffectManager: no words on " + Name());
    return;
  }
  // This counts on Range leaving out its upper bound: three words give indexes 0 to 2.
  WordFlowEffect* prefab = items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))].Get();
  WordFlowEffect* word = prefab ? CreateCopy(prefab, GetTransform()) : nullptr;
  if (!word) return;
  // Play reads the word's start and end markers at once, so the copy must be in place first for
  // markers inside it to be right.
  word->GetTransform()->SetPosition(tran->Position());
  word->Play();
  // Four seconds outlasts the 1 s flight and the 0.5 s fade.
  Destroy(word->GetObject(), 4);
}

void WordFlowEffectManager::ShowSuccess(Transform* tran) { ShowOne(successItems, tran); }
void WordFlowEffectManager::ShowFail(Transform* tran) { ShowOne(failItems, tran); }
void WordFlowEffectManager::Test() { ShowSuccess(GetTransform()); }
void WordFlowEffectManager::Finish() { finEvent.Invoke(); }

void WordFlowEffectManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<WordFlowEffectManager>("WordFlowEffectManager")
      .Field("successItems", &WordFlowEffectManager::successItems)
      .Field("failItems", &WordFlowEffectManager::failItems)
      .Field("finEvent", &WordFlowEffectManager::finEvent)
      .Method("ShowSuccess", &WordFlowEffectManager::ShowSuccess)
      .Method("ShowFail", &WordFlowEffectManager::ShowFail)
      .Method("Test", &WordFlowEffectManager::Test)
      .Method("Play", &WordFlowEffectManager::Play)
      .Method("Finish", &WordFlowEffectManager::Finish);
}
