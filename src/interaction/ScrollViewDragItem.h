#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A copy pulled out of a list that follows the finger, tells when its drag starts and ends (with
// itself as the message value) and stays where it is dropped. Live copies are listed for the run.
class ScrollViewDragItem : public Component {
 public:
  bool isActive = false;
  Vec3 defPos;
  Vec3 lastPos;
  int id = 0;
  std::string groupId;
  MyMessage dragStartMsg;
  MyMessage dragEndMsg;

  static inline std::vector<Ref<ScrollViewDragItem>> ActiveScrollViewDragItems;

  static void ClearGroup(const std::string& groupId);
  void SetActive();
  void DragEnd();

  void OnCreated() override;
  void OnFrame() override;

  static void ResetStatics() { ActiveScrollViewDragItems.clear(); }
  static void Register();
};
