#pragma once
#include <string>

#include "src/core/EngineUse.h"

// An editor-set message: calls MessageName on every component of TargetGO that has it, with value.
// A non-empty ComponentName only requires that the target carries that component.
struct MyMessage {
  Ref<SceneObject> TargetGO;
  std::string MessageName = "Play";
  std::string ComponentName;
  Ref<SceneObject> value;

  MyMessage() = default;
  // Copies target, name and component name; the value stays empty.
  static MyMessage CopyOf(const MyMessage& msg);
  MyMessage(SceneObject* targetGO, std::string messageName, std::string componentName, SceneObject* val);
  MyMessage(SceneObject* targetGO, std::string messageName, const Component* component);

  // False, and nothing sent, when the target is absent.
  bool SendMessage() const;
  static bool SendMessageOneTime(SceneObject* go, std::string_view message, std::string_view componentName,
                                 SceneObject* value);
  static bool SendMessageOneTime(Transform* tran, std::string_view message, std::string_view componentName,
                                 SceneObject* value);

  // Read from scene data: a message no component of its target answers, or one held back by a
  // component the target lacks, is one error line once the file's references are in place.
  static void CheckRead(MyMessage& msg, ReadContext& ctx);

  static void Register();
};
