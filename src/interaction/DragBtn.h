#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyTriggerCheck.h"

// A copy pulled out of a list cell. It follows the finger; touching a target's trigger area activates
// it and removes the copy; lifting the finger elsewhere flies it back, fades it and removes it.
// Every live copy is listed (for the whole run) so a group can be cleared.
class DragBtn : public Component {
 public:
  bool isActive = false;
  Vec3 defPos;
  Vec3 lastPos;
  int id = 0;
  MyTriggerCheck myTriggerCheck;
  std::string groupId;
  bool showGuide = false;

  static inline std::vector<Ref<DragBtn>> ActiveDragBtns;

  static void ClearGroup(const std::string& groupId);
  void SetActive();
  void Cancel();

  void OnCreated() override;
  void OnFrame() override;

  static void ResetStatics() { ActiveDragBtns.clear(); }
  static void Register();

 private:
  void InTrigger(Vec3 position, SceneObject* touched);
  void DestorySelf();
  bool returning_ = false;
};
