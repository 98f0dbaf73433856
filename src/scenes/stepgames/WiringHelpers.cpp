/*
 * Starts and stops the repeating crackle and the drag hint by fixed keys.
 */
#include "src/scenes/stepgames/WiringHelpers.h"

#include <string>

#include "src/core/LoopExec.h"
#include "src/core/MyPlaySound.h"
#include "src/interaction/guides/Guide.h"

namespace wirekit {

namespace {
// Start and stop must share the same key, which is how the running loop is found again.
const char* const kGuideKey = "DianXianGuideStart";
const char* const kSoundKey = "DianXianDragSound";
}  // namespace

void Crackle() {
  LoopExec::Instance()->Add(LoopAction([] { MyPlaySound::Play("电流"); }), 0.5f, kSoundKey);
}

void StopCrackle() {
  // Without a LoopExec there is nothing to remove.
  if (LoopExec::Exists()) LoopExec::Instance()->Remove(std::string(kSoundKey));
}

void StartGuide(Transform* from, Transform* to) {
  if (Guide* g = Guide::Instance()) g->CreateAtLoop(from, to, kGuideKey);
}

void CancelGuide() {
  if (Guide* g = Guide::Instance()) g->Cancel(kGuideKey);
}

}  // namespace wirekit
