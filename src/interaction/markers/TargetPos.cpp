/*
 * Creates position markers and, for those with Auto2Root set, moves them on creation to the root
 * of their hierarchy. The two factories leave Auto2Root at its default, false.
 */
#include "src/interaction/markers/TargetPos.h"

SceneObject* TargetPos::CreateTargetPosGO() {
  SceneObject* o = SceneObject::Create("targetPos");
  o->AddComponent<TargetPos>();
  return o;
}

Transform* TargetPos::CreateNewTran(const std::string& name, Transform* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition({0, 0, 0});
  o->AddComponent<TargetPos>();
  return o->GetTransform();
}

void TargetPos::OnCreated() {
  if (!Auto2Root) return;
  Transform* root = GetTransform()->Root();
  // A marker that is its own root stays put, since it cannot be its own parent.
  if (root && root != GetTransform()) GetTransform()->SetParent(root, true);
}

void TargetPos::Register() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<TargetPos>("TargetPos")
      .Field("Auto2Root", &TargetPos::Auto2Root)
      .Field("radius", &TargetPos::radius)
      .Field("alwaysDisplay", &TargetPos::alwaysDisplay);
}
