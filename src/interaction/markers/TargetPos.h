/*
 * A marker component with two factories, plus a switch that moves it under its root object on
 * creation.
 */
#pragma once
#include "src/core/EngineUse.h"

// A named position marker.
class TargetPos : public Component {
 public:
  bool Auto2Root = false;
  float radius = 0.2f;
  bool alwaysDisplay = false;

  static SceneObject* CreateTargetPosGO();
  static Transform* CreateNewTran(const std::string& name, Transform* parent);

  void OnCreated() override;
  static void Register();
};
