#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/presentation/display/DisplayAnimType.h"

// A row of pictures revealed one after another (the numbers of a countdown, say). A plain record held
// by a component, which calls Init once when it starts and then Play and ShowNext as its own timing
// requires. Each item's canvas group (added when missing) carries whether it shows.
class ItemDisplayInOrder {
 public:
  // When displayArray is empty at Init, its direct children become the items.
  Ref<Transform> displayTranParent;
  std::vector<Ref<Transform>> displayArray;
  // Acts on Fade, FadeFast and Scale; any other kind leaves the items as they are.
  DisplayAnimType displayAnimType = DisplayAnimType::Fade;
  // The item shown last; -1 before the first.
  int currentIndex = 0;
  bool autoDisplayFirstItem = false;
  // The last item stays shown, and the end is reached when it is shown.
  bool displayLastItem = true;
  // Every time the end is reached.
  CallbackList<> finishEvent;

  virtual ~ItemDisplayInOrder() = default;

  int count() const { return static_cast<int>(displayArray.size()); }

  virtual void Init();
  virtual void Play();
  // Steps forward; true while more steps remain.
  virtual bool ShowNext();
  // Steps back; true while the shown item is not the first.
  virtual bool ShowFinal();

  void HideAllImmediate();
  // Indexes outside the list are ignored.
  void SetDisplay(int index, bool value);
  void ShowItem(Transform* item, bool isShow, float duration);

  static void Register();

 protected:
  // The item at index; none, logged the first time, for a missing entry.
  Transform* ItemAt(int index);

 private:
  bool loggedMissing_ = false;
};
