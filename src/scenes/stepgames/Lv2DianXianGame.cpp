/*
 * Wire ends are counted here as they connect, and the third one fires finEvent. OnCreated hooks
 * each end's drag events to the crackle sound and the counter, and keeps input off until Play. The
 * guide and the sound go through wirekit.
 */
#include "src/scenes/stepgames/Lv2DianXianGame.h"

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/drags/DragItem.h"
#include "src/scenes/stepgames/WiringHelpers.h"

void Lv2DianXianGame::Register() {
  using C = Lv2DianXianGame;
  TypeRegistry::Get()
      .ComponentType<C>("Lv2DianXianGame")
      .Field("dragItems", &C::dragItems)
      .Field("finEvent", &C::finEvent)
      .Field("guidePos1", &C::guidePos1)
      .Field("guidePos2", &C::guidePos2)
      .Field("count", &C::count)
      .Method("Play", &C::Play)
      .Method("GuideStart", &C::GuideStart)
      .Method("GuideEnd", &C::GuideEnd)
      .Method("DragStartAction", &C::DragStartAction)
      .Method("SoundStart", &C::SoundStart)
      .Method("DragEndAction", &C::DragEndAction)
      .Method("SoundEnd", &C::SoundEnd)
      .Method("DragItemEnd", &C::DragItemEnd)
      .Method("Finish", &C::Finish);
}

void Lv2DianXianGame::OnCreated() {
  for (auto& r : dragItems) {
    DragItem* end = r.Get();
    if (!end) continue;
    // A connected end is counted first and then silences the crackle, so finEvent may already have
    // run when the sound stops.
    end->finEvent.AddListener([this] {
      DragItemEnd();
      DragEndAction();
    }, this);
    end->ChildActionStartEvent.AddListener([this] { DragStartAction(); }, this);
    end->ChildActionStopEvent.AddListener([this] { DragEndAction(); }, this);
  }
  // The ends cannot be dragged before Play turns raycasts back on.
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
}

void Lv2DianXianGame::Play() {
  ended_ = false;
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
  GuideStart();
}

void Lv2DianXianGame::GuideStart() {
  wirekit::StartGuide(guidePos1.Get(), guidePos2.Get());
}

void Lv2DianXianGame::GuideEnd() { wirekit::CancelGuide(); }
void Lv2DianXianGame::SoundStart() { wirekit::Crackle(); }
void Lv2DianXianGame::SoundEnd() { wirekit::StopCrackle(); }

void Lv2DianXianGame::DragItemEnd() {
  ++count;
  GuideEnd();
  // Counts 1 and 2 only cancel the guide; 3 passes the test and ends the game. ended_ keeps a
  // fourth connection from firing finEvent again.
  if (count > 2 && !ended_) {
    ended_ = true;
    finEvent.Invoke();
  }
}
