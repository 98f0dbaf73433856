#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/InteractionState.h"
#include "src/interaction/PointerWorld.h"

// A copy pulled out of a list cell, following the finger once set active. Every live copy of a kind
// is listed for the whole run, in creation order, so a group can be cleared; List names the kind's
// list in the toolkit's run state.
template <class Self, std::vector<Ref<Self>> InteractionState::*List>
class PulledCopy : public Component {
 public:
  bool isActive = false;
  Vec3 defPos;
  Vec3 lastPos;
  int id = 0;
  std::string groupId;

  // Last entry first: the dead are dropped, those of the group destroyed and dropped.
  static void ClearGroup(const std::string& groupId) {
    auto& list = live();
    for (size_t i = list.size(); i-- > 0;) {
      Self* copy = list[i].Get();
      if (!copy) {
        list.erase(list.begin() + static_cast<long>(i));
      } else if (copy->groupId == groupId) {
        Destroy(copy->GetObject());
        list.erase(list.begin() + static_cast<long>(i));
      }
    }
  }
  // Made at the swipe that pulls it out: the finger of that swipe carries it.
  void OnCreated() override {
    defPos = GetTransform()->Position();
    live().emplace_back(static_cast<Self*>(this));
    finger_.Take();
  }

 protected:
  static std::vector<Ref<Self>>& live() { return InteractionState::Get().*List; }

  // While its finger is down the copy sits under it, at local z 0; false once it is up.
  bool FollowFinger() {
    if (!finger_.Held()) return false;
    Transform* t = GetTransform();
    t->SetPosition(finger_.World());
    Vec3 local = t->LocalPosition();
    t->SetLocalPosition({local.x, local.y, 0});
    return true;
  }

  void Unlist() {
    auto& list = live();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Self>& r) { return r.Get() == this; }),
               list.end());
  }

 private:
  HeldPointer finger_;
};
