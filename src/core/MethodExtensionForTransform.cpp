/*
 * Finds, creates, picks and destroys children of transforms, adds components by name and walks
 * object trees. Lookups test IsAlive first and answer a dead or null argument with null or an
 * empty list, whereas the creating helpers pass the parent on to AddChild untested. Searches over
 * all depths share Collect, which takes the condition as a function; the GetAllChild family lists
 * direct children only.
 */
#include "src/core/MethodExtensionForTransform.h"

#include "engine/time/Random.h"

Transform* MethodExtensionForTransform::GetRoot(Transform* thisTran) { return IsAlive(thisTran) ? thisTran->Root() : nullptr; }

// Local scale and position are set after SetParent, so whatever attaching does to them, the child
// ends at scale 1 on its parent's origin.
Transform* MethodExtensionForTransform::AddChild(Transform* thisTran, std::string_view childName) {
  SceneObject* o = SceneObject::Create(childName);
  Transform* t = o->GetTransform();
  t->SetParent(thisTran, true);
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, 0, 0});
  return t;
}

UIRect* MethodExtensionForTransform::AddChildRect(Transform* thisTran, std::string_view childName) {
  return AddChild(thisTran, childName)->GetObject()->EnsureRect();
}

// Only the search needs a living transform. With a null one nothing can be found, so each call
// creates a new object through AddChild.
Transform* MethodExtensionForTransform::FindOrAddChild(Transform* thisTran, std::string_view childName) {
  if (IsAlive(thisTran))
    if (Transform* t = thisTran->Find(childName)) return t;
  return AddChild(thisTran, childName);
}

// A child that was found also goes through EnsureRect, so both paths hand back a rectangle,
// including for a child first made by AddChild.
UIRect* MethodExtensionForTransform::FindOrAddChildRect(Transform* thisTran, std::string_view childName) {
  if (IsAlive(thisTran))
    if (Transform* t = thisTran->Find(childName)) return t->GetObject()->EnsureRect();
  return AddChildRect(thisTran, childName);
}

namespace {
// Adds a child before going into its subtree. A child that fails the condition is still searched
// below, a dead one is skipped with everything under it, and t itself is not tested.
void Collect(Transform* t, const std::function<bool(Transform*)>& keep, std::vector<Transform*>& out) {
  for (int i = 0; i < t->ChildCount(); ++i) {
    Transform* c = t->GetChild(i);
    if (!IsAlive(c)) continue;
    if (keep(c)) out.push_back(c);
    Collect(c, keep, out);
  }
}
}  // namespace

std::vector<Transform*> MethodExtensionForTransform::FindChilds(Transform* thisTran, std::string_view childName) {
  std::vector<Transform*> out;
  if (IsAlive(thisTran)) Collect(thisTran, [&](Transform* c) { return c->Name() == childName; }, out);
  return out;
}

// Each name is tried as given and then in lower case before the next one: "Btn", "Ok" gives the
// order Btn, btn, Ok, ok. Earlier names therefore take priority, and only the wanted name is
// lowered, not those of the children.
Transform* MethodExtensionForTransform::FindFuzzy(Transform* thisTran, const std::vector<std::string>& childNames) {
  if (!IsAlive(thisTran)) return nullptr;
  for (auto& n : childNames) {
    if (Transform* t = thisTran->Find(n)) return t;
    if (Transform* t = thisTran->Find(ToLowerAscii(n))) return t;
  }
  return nullptr;
}

Transform* MethodExtensionForTransform::GetClosestChild(Transform* thisTran, const std::vector<Transform*>& childs) {
  if (!IsAlive(thisTran)) return nullptr;
  Transform* best = nullptr;
  float bestD = 0;
  Vec3 p = thisTran->Position();
  for (Transform* c : childs) {
    if (!IsAlive(c)) continue;
    float d = Vec3::Distance(p, c->Position());
    // The first living entry is taken whatever its distance, so the starting 0 in bestD is never
    // compared. If no entry is alive, best stays null.
    if (!best || d < bestD) {
      best = c;
      bestD = d;
    }
  }
  return best;
}

// References are unwrapped without filtering; the raw pointer overload skips those that are not
// alive.
Transform* MethodExtensionForTransform::GetClosestChild(Transform* thisTran, const std::vector<Ref<Transform>>& childs) {
  std::vector<Transform*> raw;
  raw.reserve(childs.size());
  for (auto& r : childs) raw.push_back(r.Get());
  return GetClosestChild(thisTran, raw);
}

std::vector<Transform*> MethodExtensionForTransform::GetAllChild(Transform* thisTran) {
  std::vector<Transform*> out;
  if (!IsAlive(thisTran)) return out;
  for (int i = 0; i < thisTran->ChildCount(); ++i) out.push_back(thisTran->GetChild(i));
  return out;
}

// Holds one entry per child, in child order, with whatever AsRect returned, so positions in the
// list match child indices.
std::vector<UIRect*> MethodExtensionForTransform::GetAllChild(UIRect* thisTran) {
  std::vector<UIRect*> out;
  if (!IsAlive(thisTran)) return out;
  for (int i = 0; i < thisTran->ChildCount(); ++i) out.push_back(thisTran->GetChild(i)->AsRect());
  return out;
}

std::vector<SceneObject*> MethodExtensionForTransform::GetAllChildGO(Transform* thisTran) {
  std::vector<SceneObject*> out;
  if (!IsAlive(thisTran)) return out;
  for (int i = 0; i < thisTran->ChildCount(); ++i) out.push_back(thisTran->GetChild(i)->GetObject());
  return out;
}

// The index must stay below the child count, so this counts on Range leaving out its upper bound:
// 3 children give 0 to 2. A transform without children is answered before any draw.
Transform* MethodExtensionForTransform::GetRandomChild(Transform* thisTran) {
  if (!IsAlive(thisTran) || thisTran->ChildCount() == 0) return nullptr;
  return thisTran->GetChild(Random::Range(0, thisTran->ChildCount()));
}

Transform* MethodExtensionForTransform::GetRandomTran(const std::vector<Transform*>& trans) {
  if (trans.empty()) return nullptr;
  return trans[static_cast<size_t>(Random::Range(0, static_cast<int>(trans.size())))];
}

// Searches all depths and ignores ASCII case, as both the names and the start are lowered: "Item"
// finds "item_3" and "ITEMS".
std::vector<Transform*> MethodExtensionForTransform::FindAllChildWithStartName(Transform* thisTran,
                                                                               std::string_view startName) {
  std::vector<Transform*> out;
  if (!IsAlive(thisTran)) return out;
  std::string start = ToLowerAscii(startName);
  Collect(thisTran, [&](Transform* c) { return StartsWith(ToLowerAscii(c->Name()), start); }, out);
  return out;
}

// Narrows the result of the start search, keeping its order. The end is compared with the name as
// written, without the lowering applied to the start.
std::vector<Transform*> MethodExtensionForTransform::FindAllChildWith(Transform* thisTran, std::string_view startName,
                                                                      std::string_view endName) {
  std::vector<Transform*> out;
  for (Transform* t : FindAllChildWithStartName(thisTran, startName))
    if (EndsWith(t->Name(), endName)) out.push_back(t);
  return out;
}

void MethodExtensionForTransform::DestoryAllChild(Transform* thisTran) {
  if (!IsAlive(thisTran)) return;
  // Counting down keeps the remaining indices valid while destroyed children drop out of the list.
  for (int i = thisTran->ChildCount() - 1; i >= 0; --i) DestroyNow(thisTran->GetChild(i)->GetObject());
}

Component* MethodExtensionForComponent::AddComponentWithName(SceneObject* go, std::string_view componentName) {
  return IsAlive(go) ? go->AddComponentByName(componentName) : nullptr;
}
Component* MethodExtensionForComponent::AddComponentWithName(Transform* tran, std::string_view componentName) {
  return IsAlive(tran) ? AddComponentWithName(tran->GetObject(), componentName) : nullptr;
}
Component* MethodExtensionForComponent::GetOrAddComponentWithName(SceneObject* go, std::string_view componentName) {
  return IsAlive(go) ? go->GetOrAddComponentByName(componentName) : nullptr;
}
Component* MethodExtensionForComponent::GetOrAddComponentWithName(Transform* tran, std::string_view componentName) {
  return IsAlive(tran) ? GetOrAddComponentWithName(tran->GetObject(), componentName) : nullptr;
}

// The count is taken after f has run on o, so children that f adds to o are visited, but those
// appended during the loop are not. The second bound ends the loop if the list shrinks meanwhile.
// f must leave o itself valid, since its children are read afterwards.
void MethodExtensionForEngine::walk(SceneObject* o, const std::function<void(SceneObject*)>& f) {
  if (!IsAlive(o)) return;
  f(o);
  size_t n = o->Children().size();
  for (size_t i = 0; i < n && i < o->Children().size(); ++i) walk(o->Children()[i].get(), f);
}
