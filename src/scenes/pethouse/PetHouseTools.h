#pragma once
#include <string_view>

#include "src/core/EngineUse.h"

// Steps the pet house's rooms and games share.
class PetHouseTools {
 public:
  // The stored pet's entry among count entries; -1, with one log line naming who, when the store
  // holds an index past them (the entry lists are scene data, the store outlives them).
  static int PetSlot(size_t count, std::string_view who);
  // Children not yet destroyed.
  static int LiveChildCount(Transform* parent);
  // Every child, at the end of the frame.
  static void DestroyChildren(Transform* parent);
  // A hint shown for seconds, then hidden.
  static void ShowFor(SceneObject* hint, float seconds);
  // The n-th (from 1) of a room's games played; nothing for a number past them or a game not set.
  template <class... Games>
  static void PlayNth(int n, const Ref<Games>&... games) {
    int i = 0;
    auto playIfNth = [&](auto& game) {
      if (++i == n && game) game->Play();
    };
    (playIfNth(games), ...);
  }

  // The scene's shared progress bar, when it has one.
  static void BarShowWithZero();
  static void BarMove(float value, float duration);
  // Hidden delay seconds from now.
  static void BarHide(float delay);

  // A praise (or, not success, an oops) word of the scene's words at a place: the one word on the
  // screen (one still flying goes), and, by the screen's edges, as far in as the words need to be
  // read whole along their flight.
  static void ShowWord(Transform* at, bool success);
};
