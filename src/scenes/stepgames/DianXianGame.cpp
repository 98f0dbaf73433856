#include "src/scenes/stepgames/DianXianGame.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/LoopExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/tracing/DrawLineManager.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"

namespace {

const char* const kGuideKey = "DianXianGuideStart";
const char* const kSoundKey = "DianXianDragSound";

void Crackle() {
  LoopExec::Instance()->Add(LoopAction([] { MyPlaySound::Play("电流"); }), 0.5f, kSoundKey);
}

void StopCrackle() {
  if (LoopExec::Exists()) LoopExec::Instance()->Remove(std::string(kSoundKey));
}

void CancelGuide() {
  if (Guide* g = Guide::Instance()) g->Cancel(kGuideKey);
}

}  // namespace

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
  initDone_ = true;
  std::vector<Transform*> sockets;
  for (auto& s : jieXianZhuArray)
    if (s) sockets.push_back(s.Get());
  anchors_.clear();
  for (size_t i = 0; i < dragItems.size(); ++i) {
    DragItem* plug = dragItems[i].Get();
    anchors_.emplace_back(plug ? plug->GetTransform()->Parent() : nullptr);
    if (!plug) continue;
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
    socket->SetWire(i < finDianXianArray.size() ? finDianXianArray[i].Get() : nullptr);
  }
  if (!dragItems.empty() && dragItems[0]) {
    guidePos1 = anchors_[0];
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
  MySuperInvoke::Run(this, 1, [this] {
    GuideStart();
  });
}

void DianXianGame::ShowLine(SceneObject* plug, int index) {
  DrawLineManager* line = drawLineManager.Get();
  if (!line || !IsAlive(plug)) return;
  if (index >= 0 && static_cast<size_t>(index) < anchors_.size()) line->startPos = anchors_[static_cast<size_t>(index)];
  line->endPos.Reset(plug->GetTransform());
  if (line->image && index >= 0 && static_cast<size_t>(index) < colors.size())
    line->image->SetColor(colors[static_cast<size_t>(index)]);
  line->Show();
}

void DianXianGame::SoundStart() { Crackle(); }
void DianXianGame::SoundEnd() { StopCrackle(); }

void DianXianGame::DragItemEnd() {
  ++score;
  CancelGuide();
  // One ending per Play: a fourth plug still connects, but the next step must not start twice.
  if (score > 2 && !ended_) {
    ended_ = true;
    Finish();
  }
}

void DianXianGame::GuideStart() {
  if (Guide* g = Guide::Instance()) g->CreateAtLoop(guidePos1.Get(), guidePos2.Get(), kGuideKey);
}

void DianXianGame::GuideEnd() { CancelGuide(); }

void DianXianGame::Finish() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  finEvent.Invoke();
}

void JieXianZhuAnim::Register() {
  using C = JieXianZhuAnim;
  TypeRegistry::Get()
      .ComponentType<C, DragItemAnimLauncher>("JieXianZhuAnim")
      .Field("dragLine", &C::dragLine)
      .Field("xian", &C::xian)
      .Field("isFinish", &C::isFinish)
      .Method("Play", &C::Play);
}

void JieXianZhuAnim::OnCreated() { SetWire(xian.Get()); }

void JieXianZhuAnim::SetWire(Transform* wire) {
  xian.Reset(wire);
  if (wire) MyUGUI::FadeImmediate(wire, 0.0f);
}

// A socket takes the plug of its own name.
bool JieXianZhuAnim::Accepts(const SceneObject* item) const { return item && item->Name() == GetObject()->Name(); }

void JieXianZhuAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  auto* plug = targetGO->GetComponent<DragItem>();
  if (Accepts(targetGO)) {
    if (dragLine) dragLine->Hide();
    if (plug) {
      plug->PlayNext();
      MyUGUI::FadeWithRay(targetGO->GetTransform(), 0.0f, 0);
    }
    ParticleManager::SmallSuccess(xian.Get(), true, true);
    return;
  }
  MyPlaySound::Play("错误音");
  if (plug) plug->BackHome();
}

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
    end->finEvent.AddListener([this] {
      DragItemEnd();
      DragEndAction();
    }, this);
    end->ChildActionStartEvent.AddListener([this] { DragStartAction(); }, this);
    end->ChildActionStopEvent.AddListener([this] { DragEndAction(); }, this);
  }
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
}

void Lv2DianXianGame::Play() {
  ended_ = false;
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
  GuideStart();
}

void Lv2DianXianGame::GuideStart() {
  if (Guide* g = Guide::Instance()) g->CreateAtLoop(guidePos1.Get(), guidePos2.Get(), kGuideKey);
}

void Lv2DianXianGame::GuideEnd() { CancelGuide(); }
void Lv2DianXianGame::SoundStart() { Crackle(); }
void Lv2DianXianGame::SoundEnd() { StopCrackle(); }

void Lv2DianXianGame::DragItemEnd() {
  ++count;
  GuideEnd();
  if (count > 2 && !ended_) {
    ended_ = true;
    finEvent.Invoke();
  }
}

void Lv2JieXianZhuAnim::Register() {
  using C = Lv2JieXianZhuAnim;
  TypeRegistry::Get()
      .ComponentType<C, DragItemAnimLauncher>("Lv2JieXianZhuAnim")
      .Field("xian", &C::xian)
      .Field("dragLine", &C::dragLine)
      .Method("Play", &C::Play)
      .Method("ShowGuide", &C::ShowGuide)
      .Method("HideGuide", &C::HideGuide);
}

void Lv2JieXianZhuAnim::OnFirstFrame() { MyUGUI::FadeImmediate(xian.Get(), 0.0f); }

bool Lv2JieXianZhuAnim::Accepts(const SceneObject* item) const { return item && item->Name() == GetObject()->Name(); }

void Lv2JieXianZhuAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  auto* item = targetGO->GetComponent<DragItem>();
  if (Accepts(targetGO)) {
    if (dragLine) dragLine->Hide();
    if (item) item->PlayNext();
    MyUGUI::FadeWithRay(targetGO->GetTransform(), 0.0f, 0);
    ParticleManager::SmallSuccess(xian.Get(), true, true);
    return;
  }
  MyPlaySound::Play("错误音");
  if (item) item->BackHome();
}

void Lv2QiaoKeLiFangRuAnim::Register() {
  using C = Lv2QiaoKeLiFangRuAnim;
  TypeRegistry::Get()
      .ComponentType<C>("Lv2QiaoKeLiFangRuAnim")
      .Field("items", &C::items)
      .Field("posArray", &C::posArray)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

void Lv2QiaoKeLiFangRuAnim::Play() {
  const size_t n = std::min(items.size(), posArray.size());
  for (size_t i = 0; i < n; ++i) {
    Transform* item = items[i].Get();
    Ref<Transform> place = posArray[i];
    MySuperInvoke::Run(item, 0.5f * static_cast<float>(i), [item, place] {
      if (place) Tweens::Move(item, place->Position(), 1);
    });
  }
  MySuperInvoke::Run(this, 2.5f, [this] {
    finEvent.Invoke();
  });
}

void RegisterWiringTypes() {
  DianXianGame::Register();
  JieXianZhuAnim::Register();
  Lv2DianXianGame::Register();
  Lv2JieXianZhuAnim::Register();
  Lv2QiaoKeLiFangRuAnim::Register();
}
