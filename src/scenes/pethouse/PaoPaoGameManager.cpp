/*
 * Runs the letter game from two sides: the manager sends bubbles across and passes key presses on,
 * and a bubble decides for itself whether the key is its own. A bubble that pops calls back to the
 * manager for the point and the butterfly's flight. The tenth point stops new bubbles and leads
 * through the closing bar to Finish. If nothing has been popped 4.5 s after Play, time is almost
 * stopped and a guide points at a key that will help; the next point lets time run again.
 */
#include "src/scenes/pethouse/PaoPaoGameManager.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"

void PaoPaoGameManager::Register() {
  using G = PaoPaoGameManager;
  TypeRegistry::Get()
      .ComponentType<G>("PaoPaoGameManager")
      .Field("startPosArray", &G::startPosArray)
      .Field("ziMuPrefab", &G::ziMuPrefab)
      .Field("endPos", &G::endPos)
      .Field("btns", &G::btns)
      .Field("petPos", &G::petPos)
      .Field("paoPaoParent", &G::paoPaoParent)
      .Field("isPlaying", &G::isPlaying)
      .Field("score", &G::score)
      .Field("finEvent", &G::finEvent)
      .Method("Init", &G::Init)
      .Method("Clear", &G::Clear)
      .Method("Play", &G::Play)
      .Method("ShootItem", &G::ShootItem)
      .Method("BtnClick", &G::BtnClick)
      .Method("AddScore", &G::AddScore)
      .Method("Finish", &G::Finish);
}

std::vector<ZiMuItem*> PaoPaoGameManager::Bubbles() const {
  std::vector<ZiMuItem*> out;
  if (!paoPaoParent) return out;
  for (int i = 0; i < paoPaoParent->ChildCount(); ++i) {
    SceneObject* o = paoPaoParent->GetChild(i)->GetObject();
    // A destroyed bubble may still be listed under its parent, and the lesson must not point at
    // its letter.
    if (!IsAlive(o)) continue;
    if (auto* bubble = o->GetComponent<ZiMuItem>()) out.push_back(bubble);
  }
  return out;
}

void PaoPaoGameManager::Init() {
  Clear();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->ShowImmediately();
}

void PaoPaoGameManager::Clear() { PetHouseTools::DestroyChildren(paoPaoParent.Get()); }

void PaoPaoGameManager::Play() {
  isPlaying = true;
  Clear();
  score = 0;
  for (size_t i = 0; i < btns.size(); ++i) {
    const int key = static_cast<int>(i);
    if (Button* b = btns[i].Get()) b->onClick.AddListener([this, key] { BtnClick(key); }, this);
  }
  MySuperInvoke::Run(this, kTeachAfter, [this] {
    if (score != 0) return;
    std::vector<ZiMuItem*> bubbles = Bubbles();
    // Checked before the freeze: with no bubble to pop there would be no point, and so nothing in
    // the game to set time running again.
    if (bubbles.empty()) return;
    freeze_.Hold();
    // The bubble's letter number is also the place of its key: a first bubble with index 7 sends
    // the guide to btns[7].
    const size_t key = static_cast<size_t>(bubbles.front()->index);
    Button* b = key < btns.size() ? btns[key].Get() : nullptr;
    Guide* guide = Guide::Instance();
    if (b && guide) guide->CreateAt(b->GetTransform());
  });
}

void PaoPaoGameManager::OnFrame() {
  // The limiter is asked after isPlaying, so an idle game does not use up a turn.
  if (isPlaying && LimitExec::Instance()->IsUsable("AddItem", kShootEvery, this)) ShootItem();
}

void PaoPaoGameManager::ShootItem() {
  std::vector<Transform*> starts;
  for (auto& t : startPosArray)
    if (t) starts.push_back(t.Get());
  Transform* start = MethodExtensionForTransform::GetRandomTran(starts);
  if (!start) {
    // One flag serves this warning and the one below, so a badly set up scene is reported once and
    // not every 1.5 s.
    if (!noStartWarned_) Log::Warning("PaoPaoGameManager: no start points on " + Name() + "; no bubbles");
    noStartWarned_ = true;
    return;
  }
  SceneObject* made = GameObjectTools::CreateEntity(ziMuPrefab ? ziMuPrefab->GetObject() : nullptr, paoPaoParent.Get());
  ZiMuItem* bubble = made ? made->GetComponent<ZiMuItem>() : nullptr;
  if (!bubble) {
    if (!noStartWarned_) Log::Warning("PaoPaoGameManager: no bubble template or parent on " + Name());
    noStartWarned_ = true;
    return;
  }
  // The bubble picks its own letter in its first frame. Until then this call leaves one letter and
  // one butterfly showing instead of whatever the template has switched on.
  bubble->Init();
  Transform* t = bubble->GetTransform();
  t->SetPosition(start->Position());
  // A whole number of seconds from 16 to 24, as the upper bound of an integer range is left out.
  // Over 20 units, 20 s gives a drift of 1 unit a second.
  const float seconds = static_cast<float>(Random::Range(16, 25));
  // Without endPos the bubble stays where it started and goes when its time is up.
  const float toX = endPos ? endPos->Position().x : t->Position().x;
  Tweens::MoveX(t, toX, seconds).OnComplete(made, [made] { engine::DestroyNow(made); });
}

// The key is offered to the live bubbles below this object, so one press can bring several points:
// three bubbles with letter 4 give three for key 4.
void PaoPaoGameManager::BtnClick(int btnKey) {
  for (ZiMuItem* bubble : GetObject()->GetComponentsInChildren<ZiMuItem>())
    if (IsAlive(bubble)) bubble->BtnClick(btnKey);
}

void PaoPaoGameManager::AddScore() {
  freeze_.Wake();
  if (!ScoreBar::Add(score, kScoreMax)) return;
  // Stops new bubbles during the 0.8 s before Finish.
  isPlaying = false;
  ScoreBar::Close(this, 0.8f, [this] { Finish(); });
}

// The flight takes 1 s, the pause after the sparkle 1.5 s and the fading move 3 s, 5.5 s together.
// Without petPos the butterfly does the same on the spot.
void PaoPaoGameManager::HuDieAnim(Transform* huDieTran) {
  if (!huDieTran) return;
  const Vec3 to = petPos ? petPos->Position() : huDieTran->Position();
  Tweens::Move(huDieTran, to, 1).OnComplete(huDieTran, [fly = huDieTran] {
    ParticleManager::SmallSuccess(fly);
    MySuperInvoke::Run(fly, 1.5f, [fly] { MyUGUI::AnchorMoveToWithFade(fly, Vec2(0, 500), 3); });
  });
}

void PaoPaoGameManager::Finish() {
  finEvent.Invoke();
  isPlaying = false;
  // HuaYuanGameManager is told 0.8 s after this call, and the game's own display goes 1.2 s later,
  // 2 s in all.
  MySuperInvoke::Run(this, 0.8f, [this] {
    HuaYuanGameManager::Instance()->Finish();
    MySuperInvoke::Run(this, 1.2f, [this] {
      if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->HideImmediately();
    });
  });
}

void ZiMuItem::Register() {
  TypeRegistry::Get()
      .ComponentType<ZiMuItem>("ZiMuItem")
      .Field("index", &ZiMuItem::index)
      .Field("ziMuArray", &ZiMuItem::ziMuArray)
      .Field("huDieArray", &ZiMuItem::huDieArray)
      .Field("hideArray", &ZiMuItem::hideArray)
      .Field("huDie", &ZiMuItem::huDie)
      .Field("isFinish", &ZiMuItem::isFinish)
      .Field("finEvent", &ZiMuItem::finEvent)
      .Method("Init", &ZiMuItem::Init)
      .Method("BtnClick", &ZiMuItem::BtnClick)
      .Method("Play", &ZiMuItem::Play)
      .Method("Finish", &ZiMuItem::Finish);
}

void ZiMuItem::OnFirstFrame() {
  index = Random::Range(0, 26);
  Init();
}

void ZiMuItem::Init() {
  for (size_t i = 0; i < ziMuArray.size(); ++i)
    if (ziMuArray[i]) ziMuArray[i]->GetObject()->SetActive(static_cast<int>(i) == index);
  // An empty list gives -1, which matches no entry and avoids drawing from an empty range.
  const int look = huDieArray.empty() ? -1 : Random::Range(0, static_cast<int>(huDieArray.size()));
  for (size_t i = 0; i < huDieArray.size(); ++i)
    if (huDieArray[i]) huDieArray[i]->GetObject()->SetActive(static_cast<int>(i) == look);
}

void ZiMuItem::BtnClick(int btnKey) {
  // A popped bubble can still be among the manager's children, so without isFinish the same key
  // would score it again.
  if (btnKey != index || isFinish) return;
  isFinish = true;
  Log::Info("Success");
  for (auto& part : hideArray)
    if (part) part->GetObject()->SetActive(false);
  ParticleManager::SmallSuccess(GetTransform());
  // Ends the drift without completing it, so the callback set in ShootItem does not destroy the
  // bubble while its butterfly is leaving.
  Tweens::Kill(GetTransform(), false);
  PetHouseTools::ShowWord(GetTransform(), true);
  if (auto* game = GetObject()->GetComponentInParent<PaoPaoGameManager>()) {
    game->AddScore();
    game->HuDieAnim(huDie.Get());
  }
}

void PaoPaoItem::Register() {
  TypeRegistry::Get()
      .ComponentType<PaoPaoItem>("PaoPaoItem")
      .Method("AnimPlay", &PaoPaoItem::AnimPlay)
      .Method("AnimStop", &PaoPaoItem::AnimStop);
}

void PaoPaoItem::AnimPlay() {
  // Adds the display when the object has none, so the scene need not provide it.
  if (auto* display = GetObject()->GetOrAddComponent<ViewItemDisplay>()) display->Show();
  MyPlaySound::Play("doudou");
}

// A game left in its teaching freeze must not leave the next scene frozen.
void PaoPaoGameManager::OnDestroyed() { freeze_.Release(); }
