/*
 * Redraws a line between two transforms on each frame, flattened to z 0. It also records the
 * position of tran1 when that has moved, at most once in 0.2 s.
 */
#include "src/interaction/tracing/MyLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/time/Clock.h"

void MyLine::OnFirstFrame() {
  if (Transform* t = tran1.Get()) lastPos = t->Position();
}

void MyLine::OnFrame() {
  LineRenderer* l = line.Get();
  Transform* a = tran1.Get();
  Transform* b = tran2.Get();
  if (!l || !a || !b) return;
  Vec3 pa = a->Position(), pb = b->Position();
  l->SetPositions({{pa.x, pa.y, 0}, {pb.x, pb.y, 0}});
  // Kept for a movement sound, which the wires do not play.
  if (pa.x != lastPos.x || pa.y != lastPos.y || pa.z != lastPos.z) {
    auto now = static_cast<float>(Clock::Time());
    // A move that comes too soon leaves lastPos as it was, so it still counts as a move on a later
    // frame, once the gap has passed.
    if (now - lastSoundTime > 0.2f) {
      lastPos = pa;
      lastSoundTime = now;
    }
  }
}

void MyLine::Register() {
  TypeRegistry::Get()
      .ComponentType<MyLine>("MyLine")
      .Field("line", &MyLine::line)
      .Field("tran1", &MyLine::tran1)
      .Field("tran2", &MyLine::tran2)
      .Field("soundName", &MyLine::soundName)
      .Method("Stop", &MyLine::Stop);
}
