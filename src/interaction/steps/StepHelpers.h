#pragma once
// Small pieces the drag-to-finish steps share.
#include <string>

#include "src/core/EngineUse.h"

class ProgressBar;

namespace stepkit {

// The scene's bar, or none with one line per owner.
ProgressBar* Bar(bool& warned, const std::string& who);

// Moves the sequencer on an object on by one step, when there is one.
void PlayNextOn(Transform* ui);

// Whether any goods (trigger areas) are left under a parent.
bool AnyGoodsLeft(Transform* parent);

// Moves the start button's sequencer on, and the hand's while it plays.
void MoveSequencers(Transform* startBtn, Transform* hand);

}  // namespace stepkit
