/*
 * Takes one goods at a time through an entrance and reports once when it is gone. Enter moves it
 * to the entrance, AtEntrance plays the sound and effect and moves it inside, and Arrived waits
 * briefly, destroys it and invokes finishEvent. lastGoods marks the goods whose report is still
 * due; whoever clears it also makes the report.
 */
#include "src/interaction/inventories/ItemEntersInventory.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void ItemEntersInventory::OnFirstFrame() {
  if (!effectDisplayPos) effectDisplayPos.Reset(GetTransform());
}

void ItemEntersInventory::Enter(Transform* item) {
  if (!IsAlive(item)) return;
  // Goods still on their way, or arrived but not yet gone, vanish now with their one report.
  if (Transform* previous = lastGoods.Get()) {
    // Cleared before the report, so the delayed call in Arrived finds nothing to report a second
    // time.
    lastGoods.Reset();
    DestroyNow(previous->GetObject());
    finishEvent.Invoke();
  }
  lastGoods.Reset(item);
  tweener1.Kill(false);
  // tweener2 holds whichever of the two moves is running, so this stops the earlier goods on
  // either stretch.
  tweener2.Kill(false);
  item->SetParent(GetTransform(), true);
  tweener1 = Tweens::LocalRotate(item, Vec3{}, 0.2f);
  // Two added half turns of 0.1 s each make a full turn, in the same 0.2 s as the straightening
  // above.
  Tweens::LocalRotate(item, Vec3{0, 0, 180}, 0.1f, RotateMode::Add).SetLoops(2, LoopType::Incremental);
  Vec3 entrance = Entranc ? Entranc->Position() : GetTransform()->Position();
  // Held as a Ref because the goods may be destroyed before the move completes.
  Ref<Transform> goods(item);
  tweener2 = Tweens::Move(item, entrance, 0.1f).OnComplete(this, [this, goods] {
    if (Transform* g = goods.Get()) AtEntrance(g);
  });
}

void ItemEntersInventory::AtEntrance(Transform* item) {
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  if (SceneObject* prefab = effectPrafab.Get())
    if (SceneObject* fx = CreateCopy(prefab, effectDisplayPos.Get())) {
      fx->GetTransform()->SetLocalPosition(Vec3{});
      fx->SetActive(true);
    }
  item->SetParent(Inner ? Inner.Get() : GetTransform(), true);
  Ref<Transform> goods(item);
  tweener2 = Tweens::LocalMove(item, Vec3{}, 0.1f).OnComplete(this, [this, goods] {
    if (Transform* g = goods.Get()) Arrived(g);
  });
}

void ItemEntersInventory::Arrived(Transform* item) {
  if (auto* display = GetObject()->GetOrAddComponent<ViewItemDisplay>()) display->Hide();
  Ref<Transform> goods(item);
  // With both moves at 0.1 s, the report comes about 0.5 s after Enter unless another goods
  // arrives first.
  MySuperInvoke::Run(this, 0.3f, [this, goods] {
    Transform* g = goods.Get();
    // Goods already taken away by a later Enter were reported there.
    if (!g || lastGoods.Get() != g) return;
    lastGoods.Reset();
    Destroy(g->GetObject());
    finishEvent.Invoke();
  });
}

void ItemEntersInventory::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemEntersInventory>("ItemEntersInventory")
      .Field("Entranc", &ItemEntersInventory::Entranc)
      .Field("Inner", &ItemEntersInventory::Inner)
      .Field("lastGoods", &ItemEntersInventory::lastGoods)
      .Field("soundName", &ItemEntersInventory::soundName)
      .Field("finishEvent", &ItemEntersInventory::finishEvent)
      .Field("effectPrafab", &ItemEntersInventory::effectPrafab)
      .Field("effectDisplayPos", &ItemEntersInventory::effectDisplayPos)
      .Method("Enter", &ItemEntersInventory::Enter);
}
