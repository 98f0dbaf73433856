/*
 * While playing, OnFrame drops a fading copy of the image once the object has moved far enough and
 * the interval allows it. Copies circulate between two lists: CreateTail takes one from
 * tailItemList or builds it, tailItemUsingList holds it while it fades, and the end of the fade
 * hands it back. Stop breaks this circle by destroying the copies in both lists.
 */
#include "src/core/presentation/decor/MySpriteTail.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/LimitExec.h"
#include "src/core/presentation/anim/MyUGUI.h"

void MySpriteTail::OnFirstFrame() {
  if (!tailParent) {
    Transform* parent = GetTransform()->Parent();
    tailParent.Reset(parent ? parent->Parent() : nullptr);
  }
}

void MySpriteTail::OnFrame() {
  if (!isPlaying) return;
  const Vec3 pos = GetTransform()->Position();
  // lastPos changes only when a copy is due, so slow movement adds up over several frames until it
  // passes the threshold.
  if (Vec3::Distance(pos, lastPos) <= CoordinateConversion::UIDistance2World) return;
  if (!LimitExec::Instance()->IsUsable("CreateTail", interval, this)) return;
  lastPos = pos;
  CreateTail();
}

// Builds the copy under this object's own parent first, so that the local scale taken from here
// means the same there; only then does it move to tailParent.
Transform* MySpriteTail::NewCopy() {
  SceneObject* copy = SceneObject::Create("Tail", GetTransform()->Parent(), true);
  auto* image = copy->AddComponent<Image>();
  if (Image* own = GetObject()->GetComponent<Image>()) {
    image->SetSprite(own->GetSprite());
    image->SetColor(own->GetColor());
  }
  image->raycastTarget = false;
  if (UIRect* r = copy->GetRect())
    if (UIRect* mine = GetObject()->EnsureRect()) r->SetSizeDelta(mine->Size());
  copy->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
  copy->GetTransform()->SetParent(tailParent.Get(), true);
  copy->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  return copy->GetTransform();
}

void MySpriteTail::CreateTail() {
  Transform* copy = nullptr;
  // Drops entries whose object has died; a null copy after the loop means that a new one is
  // needed.
  while (!copy && !tailItemList.empty()) {
    copy = tailItemList.front().Get();
    tailItemList.erase(tailItemList.begin());
  }
  if (copy) {
    // A reused copy comes back from its fade at alpha 0.
    MyUGUI::FadeImmediate(copy, 1);
    if (auto* g = copy->GetObject()->GetComponent<CanvasGroup>()) g->blocksRaycasts = false;
  } else {
    copy = NewCopy();
  }
  copy->SetPosition(GetTransform()->Position());
  copy->SetAsFirstSibling();
  tailItemUsingList.emplace_back(copy);
  Ref<Transform> ref(copy);
  MyUGUI::Fade(copy, 0.0f, duration).OnComplete(this, [this, ref] {
    // Dead entries go as well, so they do not pile up in the list.
    std::erase_if(tailItemUsingList, [&](const Ref<Transform>& r) { return r == ref || !r; });
    if (ref) tailItemList.push_back(ref);
  });
}

void MySpriteTail::Stop() {
  isPlaying = false;
  for (auto* list : {&tailItemList, &tailItemUsingList}) {
    for (auto& t : *list)
      if (t) DestroyNow(t->GetObject());
    list->clear();
  }
}

void MySpriteTail::Register() {
  using M = MySpriteTail;
  TypeRegistry::Get()
      .ComponentType<M>("MySpriteTail")
      .Field("interval", &M::interval)
      .Field("duration", &M::duration)
      .Field("tailParent", &M::tailParent)
      .Field("tailItemList", &M::tailItemList)
      .Field("tailItemUsingList", &M::tailItemUsingList)
      .Field("isPlaying", &M::isPlaying)
      .Field("lastPos", &M::lastPos)
      .Method("Play", &M::Play)
      .Method("Stop", &M::Stop)
      .Method("CreateTail", &M::CreateTail);
}
