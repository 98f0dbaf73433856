#pragma once
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/core/Singleton.h"

// The room-finish bubble of a pet-house room: when the room is done it offers showCount of the rooms
// its manager named, drawn at random, as buttons that load that room (one load per 10 s).
class XiangFaKuangCtrl : public Singleton<XiangFaKuangCtrl> {
 public:
  std::vector<Ref<Button>> btns;        // one per room, each with a ViewItemDisplay
  std::vector<std::string> sceneNames;  // the scene of each button, in the same order
  Ref<ParticleSystem> liZi;
  std::vector<std::string> showNames;  // the rooms this room may offer
  std::vector<int> showIndexArray;     // each show name's index in sceneNames
  int showCount = 1;
  std::vector<Ref<Transform>> showSlots;  // where the offers go, first offer first

  void OnFirstFrame() override { Init(); }
  // A name not among sceneNames maps to entry 0 (the way home), the last of equal names wins.
  void Init();
  void ChangeShowNames(const std::vector<std::string>& names);
  void Play();

  static void Register();
};
