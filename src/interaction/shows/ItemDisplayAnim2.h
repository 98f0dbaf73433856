/*
 * Declares an item that appears and follows its movePath; overriding Show lets the base's AnimPlay
 * and PlayAnim start it, and OnFirstFrame sets its starting position.
 */
#pragma once
#include <string>

#include "src/interaction/shows/ItemDisplayAnimBase.h"

class UIMovePath;

// Becomes visible and travels along a path.
class ItemDisplayAnim2 : public ItemDisplayAnimBase {
 public:
  bool IsRotate = false;
  bool IsScale = true;
  bool IsFade = false;
  float time = 1;
  float scaleValue = 1.1f;
  bool AutoParticle = true;
  std::string soundName = "huanyifu";
  Ref<UIMovePath> movePath;

  void Show() override;
  void OnFirstFrame() override;
  void OnCreated() override;
  static void Register();
};
