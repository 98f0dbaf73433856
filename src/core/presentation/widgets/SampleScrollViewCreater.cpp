/*
 * Turns plain child objects into a scrolling pull-out list while the scene is built. EditorInit
 * runs the steps in order: gather the items under a holder, measure the first, bring in the
 * background, give each item its drag copy and components, then move them all into the cells of a
 * list. The steps share items, itemsParent, BG and the item sizes, and the last one destroys the
 * holder, so their order matters.
 */
#include "src/core/presentation/widgets/SampleScrollViewCreater.h"

#include "engine/scene/Assets.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/presentation/widgets/SampleScrollView.h"

void SampleScrollViewCreater::EditorInit() {
  // Items already assigned are kept, and itemsParent then stays as it was set.
  if (items.empty()) ItemParentInit();
  if (!items.empty())
    if (Transform* first = items.front().Get(); first && first->AsRect()) {
      itemWidth = first->AsRect()->SizeDelta().x;
      // A height above 0 set beforehand is kept. The width is taken from the item here, but
      // ScrollViewInit replaces it with the list's.
      if (itemHeight <= 0) itemHeight = first->AsRect()->SizeDelta().y;
    }
  // A background from elsewhere is copied, leaving the original in place. BG then points at the
  // copy, a child of this object, so another run does not copy it again.
  if (UIRect* bg = BG.Get(); bg && bg->Parent() != GetTransform()) {
    SceneObject* copy = CreateCopy(bg->GetObject(), GetTransform());
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetAsFirstSibling();
    BG.Reset(copy->GetRect());
  }
  ItemInit();
  ScrollViewInit();
}

void SampleScrollViewCreater::ItemParentInit() {
  Transform* own = GetTransform();
  Transform* holder = own->Find("ItemsParent");
  items.clear();
  if (!holder) {
    // Gathered before the holder exists, since the holder becomes a child too. The items move in a
    // second loop because reparenting them here would shift the child indexes.
    for (int i = 0; i < own->ChildCount(); ++i) items.emplace_back(own->GetChild(i));
    holder = SceneObject::Create("ItemsParent", own, true)->GetTransform();
    holder->SetLocalPosition({0, 0, 0});
    holder->SetLocalScale({1, 1, 1});
    for (auto& item : items)
      if (Transform* t = item.Get()) t->SetParent(holder, true);
  } else {
    for (int i = 0; i < holder->ChildCount(); ++i) items.emplace_back(holder->GetChild(i));
  }
  itemsParent.Reset(holder);
  holder->GetObject()->SetActive(false);
}

void SampleScrollViewCreater::ItemInit() {
  for (auto& ref : items) {
    Transform* item = ref.Get();
    if (!item) continue;
    // The earlier copy goes before PrefabInit copies the item, or it would be copied along and
    // copies would pile up with each run.
    if (Transform* old = item->Find("Prefab")) DestroyNow(old->GetObject());
    PrefabInit(item);
    SceneObject* o = item->GetObject();
    if (FitItem)
      FitItem(o, isVerticalListener, isHorizontalListener);
    else
      Log::Error("SampleScrollViewCreater: the drag-out parts are not installed; " + o->Name() + " gets none");
    for (auto& name : itemComponentNames)
      if (!name.empty()) MethodExtensionForComponent::GetOrAddComponentWithName(o, name);
  }
}

// The copy becomes a child of the very item it was made from. Components named for the item are
// stripped from it, as the item may carry them from an earlier run, and those named for the copy
// are added afterwards.
void SampleScrollViewCreater::PrefabInit(Transform* ParentItem) {
  if (!IsAlive(ParentItem)) return;
  SceneObject* copy = CreateCopy(ParentItem->GetObject(), ParentItem);
  copy->SetName("Prefab");
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  if (FitCopy) FitCopy(copy, castLayerMask);
  for (auto& name : itemComponentNames)
    if (!name.empty())
      if (Component* c = copy->GetComponentByName(name)) DestroyNow(c);
  for (auto& name : prefabComponentNames)
    if (!name.empty()) MethodExtensionForComponent::GetOrAddComponentWithName(copy, name);
}

void SampleScrollViewCreater::ScrollViewInit() {
  Transform* own = GetTransform();
  SampleScrollView* list = nullptr;
  // The first list found among the children is used, inactive ones included; the template is
  // loaded only when there is none.
  for (int i = 0; i < own->ChildCount() && !list; ++i)
    list = own->GetChild(i)->GetObject()->GetComponentInChildren<SampleScrollView>(true);
  if (!list) {
    std::string whyNot;
    SceneObject* prefab = Assets::LoadTemplate("SampleScrollViewEmpty", whyNot);
    if (!prefab) {
      Log::Error("SampleScrollViewCreater: no template SampleScrollViewEmpty: " + whyNot);
      return;
    }
    SceneObject* copy = CreateCopy(prefab, own);
    copy->SetName("SampleScrollView");
    list = copy->GetComponent<SampleScrollView>();
    if (!list) {
      Log::Error("SampleScrollViewCreater: the template SampleScrollViewEmpty has no SampleScrollView");
      return;
    }
  }
  sampleScrollView.Reset(list);
  UIRect* listRect = list->GetObject()->EnsureRect();
  // A background of 400 by 600 gives a list of 400 by 510. Without a background the list keeps its
  // size.
  if (UIRect* bg = BG.Get()) listRect->SetSizeDelta({bg->SizeDelta().x, 0.85f * bg->SizeDelta().y});
  itemWidth = listRect->SizeDelta().x;
  if (!items.empty()) {
    float share = listRect->SizeDelta().y / static_cast<float>(items.size());
    // Few items are stretched to fill the list: at 510 high with three items the share is 170, so
    // a height of 120 is raised to 170 and one of 200 stays.
    if (itemHeight < share) itemHeight = share;
  }
  list->btnWidth = itemWidth;
  list->btnHeight = itemHeight;
  list->dataParent = itemsParent;
  std::vector<Transform*> raw;
  for (auto& r : items)
    if (Transform* t = r.Get()) raw.push_back(t);
  list->InitWithData(raw);
  // Comes after InitWithData, which moves the items out of the holder; destroyed earlier, it would
  // take them with it. With the holder gone the list's dataParent is empty, so its Init keeps
  // these cells.
  if (Transform* holder = itemsParent.Get()) DestroyNow(holder->GetObject());
}

void SampleScrollViewCreater::Register() {
  using C = SampleScrollViewCreater;
  TypeRegistry::Get()
      .ComponentType<C>("SampleScrollViewCreater")
      .Field("BG", &C::BG)
      .Field("itemsParent", &C::itemsParent)
      .Field("items", &C::items)
      .Field("itemWidth", &C::itemWidth)
      .Field("itemHeight", &C::itemHeight)
      .Field("sampleScrollView", &C::sampleScrollView)
      .Field("castLayerMask", &C::castLayerMask)
      .Field("isVerticalListener", &C::isVerticalListener)
      .Field("isHorizontalListener", &C::isHorizontalListener)
      .Field("itemComponentNames", &C::itemComponentNames)
      .Field("prefabComponentNames", &C::prefabComponentNames)
      .Field("itemInitFunName", &C::itemInitFunName)
      .Method("EditorInit", &C::EditorInit)
      .Method("ItemParentInit", &C::ItemParentInit)
      .Method("ItemInit", &C::ItemInit)
      .Method("ScrollViewInit", &C::ScrollViewInit);
}
