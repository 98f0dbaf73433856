/*
 * Runs a wiring puzzle in which plugs are dragged to sockets. Init ties the parts together by
 * events: a drag start draws the line and starts the crackle, a stop silences it, and a finished
 * plug raises the score until the third one ends the game. Arrays are paired by position, plugs
 * with colors and sockets with finished wires, so their order matters. Init runs once, from
 * OnFirstFrame or Play, whichever comes first.
 */
#include "src/scenes/stepgames/DianXianGame.h"

#include "engine/ui/Image.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/tracing/DrawLineManager.h"
#include "src/scenes/stepgames/JieXianZhuAnim.h"
#include "src/scenes/stepgames/WiringHelpers.h"

void DianXianGame::Register() {
  using C = DianXianGame;
  TypeRegistry::Get()
      .ComponentType<C>("DianXianGame")
      .Field("dragItems", &C::dragItems)
      .Field("jieXianZhuArray", &C::jieXianZhuArray)
      .Field("colors", &C::colors)
      .Field("finDianXianArray", &C::finDianXianArray)
      .Field("drawLineManager", &C::drawLineManager)
      .Field("guidePos1", &C::guidePos1)
      .Field("guidePos2", &C::guidePos2)
      .Field("score", &C::score)
      .Field("finEvent", &C::finEvent)
      .Method("Init", &C::Init)
      .Method("Play", &C::Play)
      .Method("DragStartAction", &C::DragStartAction)
      .Method("SoundStart", &C::SoundStart)
      .Method("DragEndAction", &C::DragEndAction)
      .Method("SoundEnd", &C::SoundEnd)
      .Method("DragItemEnd", &C::DragItemEnd)
      .Method("GuideStart", &C::GuideStart)
      .Method("GuideEnd", &C::GuideEnd)
      .Method("Finish", &C::Finish);
}

void DianXianGame::OnFirstFrame() {
  if (!initDone_) Init();
}

void DianXianGame::Init() {
  // Shared by both callers; a second run would add the listeners again and count each plug twice.
  initDone_ = true;
  std::vector<Transform*> sockets;
  for (auto& s : jieXianZhuArray)
    if (s) sockets.push_back(s.Get());
  anchors_.clear();
  for (size_t i = 0; i < dragItems.size(); ++i) {
    DragItem* plug = dragItems[i].Get();
    // Added even for a missing plug, so anchors_ keeps the same numbering as dragItems. The parent
    // is noted before any drag and serves as the fixed end of the line.
    anchors_.emplace_back(plug ? plug->GetTransform()->Parent() : nullptr);
    if (!plug) continue;
    // Each plug gets the whole list of sockets as targets, with empty entries left out.
    plug->ChangeTarget(sockets);
    const int index = static_cast<int>(i);
    Ref<DragItem> p(plug);
    plug->ChildActionStartEvent.AddListener([this, p, index] {
      if (p) ShowLine(p->GetObject(), index);
      SoundStart();
    }, this);
    plug->finEvent.AddListener([this] {
      DragItemEnd();
      SoundEnd();
    }, this);
    plug->ChildActionStopEvent.AddListener([this] { SoundEnd(); }, this);
  }
  for (size_t i = 0; i < jieXianZhuArray.size(); ++i) {
    Transform* s = jieXianZhuArray[i].Get();
    if (!s) continue;
    auto* socket = s->GetObject()->GetOrAddComponent<JieXianZhuAnim>();
    socket->dragLine = drawLineManager;
    // This loop uses the original positions, so an empty socket does not shift the pairing; a
    // socket past the end of the wire array gets null.
    socket->SetWire(i < finDianXianArray.size() ? finDianXianArray[i].Get() : nullptr);
  }
  if (!dragItems.empty() && dragItems[0]) {
    guidePos1 = anchors_[0];
    // The guide points from the first plug's anchor to the first socket bearing the plug's name.
    // Without a match, guidePos2 keeps the value it had.
    const std::string& name = dragItems[0]->GetObject()->Name();
    for (auto& s : jieXianZhuArray)
      if (s && s->GetObject()->Name() == name) {
        guidePos2 = s;
        break;
      }
  }
}

void DianXianGame::Play() {
  if (!initDone_) Init();
  ended_ = false;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  for (auto& p : dragItems)
    if (p) p->Play();
  // Gives the view a second to show before the guide starts.
  MySuperInvoke::Run(this, 1, [this] {
    GuideStart();
  });
}

void DianXianGame::ShowLine(SceneObject* plug, int index) {
  DrawLineManager* line = drawLineManager.Get();
  if (!line || !IsAlive(plug)) return;
  // An index outside the arrays leaves the line's former start or color in place. Both ends are
  // set before Show.
  if (index >= 0 && static_cast<size_t>(index) < anchors_.size()) line->startPos = anchors_[static_cast<size_t>(index)];
  line->endPos.Reset(plug->GetTransform());
  if (line->image && index >= 0 && static_cast<size_t>(index) < colors.size())
    line->image->SetColor(colors[static_cast<size_t>(index)]);
  line->Show();
}

void DianXianGame::SoundStart() { wirekit::Crackle(); }
void DianXianGame::SoundEnd() { wirekit::StopCrackle(); }

void DianXianGame::DragItemEnd() {
  ++score;
  // Any connected plug ends the hint, as the player has understood the move.
  wirekit::CancelGuide();
  // One ending per Play: a fourth plug still connects, but the next step must not start twice.
  if (score > 2 && !ended_) {
    // Set before Finish, so a listener of finEvent that leads back here cannot end the game a
    // second time.
    ended_ = true;
    Finish();
  }
}

void DianXianGame::GuideStart() {
  wirekit::StartGuide(guidePos1.Get(), guidePos2.Get());
}

void DianXianGame::GuideEnd() { wirekit::CancelGuide(); }

void DianXianGame::Finish() {
  // The view starts hiding before the listeners run, so whatever they open follows it.
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  finEvent.Invoke();
}
