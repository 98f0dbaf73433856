#include "src/scenes/pethouse/TanTiaoGame.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/SmallWin.h"

void TanTiaoGame::Register() {
  using G = TanTiaoGame;
  TypeRegistry::Get()
      .ComponentType<G>("TanTiaoGame")
      .Field("qiQiuPrefabs", &G::qiQiuPrefabs)
      .Field("qiQiuSlotArray", &G::qiQiuSlotArray)
      .Field("qiQiuHidePos", &G::qiQiuHidePos)
      .Field("qiQiuShowPos", &G::qiQiuShowPos)
      .Field("leftBtn", &G::leftBtn)
      .Field("rightBtn", &G::rightBtn)
      .Field("moveItemH", &G::moveItemH)
      .Field("moveLeftPos", &G::moveLeftPos)
      .Field("moveRightPos", &G::moveRightPos)
      .Field("tiShi", &G::tiShi)
      .Field("moveDirection", &G::moveDirection)
      .Field("jumpAnim", &G::jumpAnim)
      .Field("mapBtn", &G::mapBtn)
      .Field("startBtn", &G::startBtn)
      .Field("moveSpeed", &G::moveSpeed)
      .Field("isPlaying", &G::isPlaying)
      .Field("score", &G::score)
      .Field("finEvent", &G::finEvent)
      .Method("Init", &G::Init)
      .Method("Play", &G::Play)
      .Method("AddScore", &G::AddScore)
      .Method("Finish", &G::Finish);
}

void TanTiaoGame::OnCreated() {
  const std::pair<Ref<Transform>*, int> steer[] = {{&leftBtn, 1}, {&rightBtn, 2}};
  for (auto [btn, direction] : steer) {
    if (!*btn) continue;
    auto* down = (*btn)->GetObject()->GetOrAddComponent<PointerDown>();
    const int d = direction;
    down->trigger.AddListener([this, d] {
      moveDirection = d;
      steerer_.Take();
    }, this);
  }
  for (Ref<Button>* b : {&mapBtn, &startBtn})
    if (*b) (*b)->onClick.AddListener([this] {
      if (jumpAnim) jumpAnim->jumpSoundName.clear();
    }, this);
}

void TanTiaoGame::Init() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->ShowImmediately();
}

void TanTiaoGame::Play() {
  Init();
  isPlaying = true;
  score = 0;
}

void TanTiaoGame::OnFrame() {
  if (!isPlaying) return;
  if (LimitExec::Instance()->IsUsable("Create", kCreateEvery, this)) CreateBalloon();
  Steer();
}

void TanTiaoGame::CreateBalloon() {
  std::vector<Transform*> slots;
  for (auto& s : qiQiuSlotArray)
    if (s) slots.push_back(s.Get());
  std::vector<SceneObject*> prefabs;
  for (auto& p : qiQiuPrefabs)
    if (p) prefabs.push_back(p.Get());
  Transform* slot = MethodExtensionForTransform::GetRandomTran(slots);
  if (!slot || prefabs.empty()) {
    if (!noBalloonWarned_) Log::Warning("TanTiaoGame: no balloon slots or templates on " + Name() + "; no balloons");
    noBalloonWarned_ = true;
    return;
  }
  if (PetHouseTools::LiveChildCount(slot) > 0) return;
  const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())));
  SceneObject* made = GameObjectTools::CreateEntity(prefabs[pick], slot);
  if (!made) return;
  made->SetActive(true);
  Transform* t = made->GetTransform();
  const float hideY = qiQiuHidePos ? qiQiuHidePos->Position().y : t->Position().y;
  const float showY = qiQiuShowPos ? qiQiuShowPos->Position().y : t->Position().y;
  Tweens::MoveY(t, hideY, 0.01f).OnComplete(t, [t, showY] { Tweens::MoveY(t, showY, 0.5f); });
  if (auto* balloon = made->GetComponent<QiQiuItem>()) balloon->Init();
}

void TanTiaoGame::Steer() {
  if (!steerer_.Held()) {
    moveDirection = 0;
    return;
  }
  if (moveDirection == 0 || !moveItemH) return;
  if (tiShi) MyUGUI::Fade(tiShi.Get(), 0.0f, 0.5f);
  const float dt = static_cast<float>(Clock::DeltaTime());
  const float x = moveItemH->Position().x + (moveDirection == 1 ? -1.0f : 1.0f) * moveSpeed * dt;
  float lo = moveLeftPos ? moveLeftPos->Position().x : x;
  float hi = moveRightPos ? moveRightPos->Position().x : x;
  if (lo > hi) std::swap(lo, hi);
  Tweens::MoveX(moveItemH.Get(), std::clamp(x, lo, hi), dt);
}

void TanTiaoGame::AddScore() {
  if (!ScoreBar::Add(score, kScoreMax)) return;
  isPlaying = false;
  ScoreBar::Close(this, 0.8f, [this] { Finish(); });
}

void TanTiaoGame::Finish() {
  finEvent.Invoke();
  Ref<UIJumpAnim> jump(jumpAnim.Get());
  MySuperInvoke::Run(0.8f, [jump] {
    HuaYuanGameManager::Instance()->Finish();
    // The garden destroys the game just as this comes due.
    UIJumpAnim* j = jump.Get();
    MySuperInvoke::Run(j, 1.7f, [j] { j->Stop(); });
  });
}

void QiQiuItem::Register() {
  TypeRegistry::Get()
      .ComponentType<QiQiuItem>("QiQiuItem")
      .Field("displayParent", &QiQiuItem::displayParent)
      .Field("displayArray", &QiQiuItem::displayArray)
      .Field("lingShi", &QiQiuItem::lingShi)
      .Field("showLingShi", &QiQiuItem::showLingShi)
      .Field("liZi", &QiQiuItem::liZi)
      .Field("finEvent", &QiQiuItem::finEvent)
      .Method("Init", &QiQiuItem::Init)
      .Method("Play", &QiQiuItem::Play)
      .Method("Finish", &QiQiuItem::Finish);
}

TanTiaoGame* QiQiuItem::Game() const {
  if (auto* game = GetObject()->GetComponentInParent<TanTiaoGame>()) return game;
  return TanTiaoGame::Exists() ? TanTiaoGame::Instance() : nullptr;
}

void QiQiuItem::OnFirstFrame() {
  showLingShi = Random::Range(0, 10) < 3;
  if (lingShi) lingShi->GetObject()->SetActive(showLingShi);
  if (liZi) liZi->GetObject()->SetActive(false);
}

void QiQiuItem::Init() {
  const int look = displayArray.empty() ? -1 : Random::Range(0, static_cast<int>(displayArray.size()));
  for (size_t i = 0; i < displayArray.size(); ++i)
    if (displayArray[i]) displayArray[i]->GetObject()->SetActive(static_cast<int>(i) == look);
  MySuperInvoke::Run(this, kLifetime, [this] {
    if (!LimitExec::Instance()->IsUsable("TriggerEnter", -1, this)) return;
    TanTiaoGame* game = Game();
    Transform* t = GetTransform();
    const float hideY = game && game->qiQiuHidePos ? game->qiQiuHidePos->Position().y : t->Position().y;
    Tweens::MoveY(t, hideY, 1).OnComplete(t, [o = GetObject()] { engine::Destroy(o); });
  });
}

void QiQiuItem::OnContactEnter(Collider2D* other) {
  if (!LimitExec::Instance()->IsUsable("TriggerEnter", -1, this)) return;
  MyPlaySound::Play("气球");
  Log::Info("QiQiuItem: touched by " + (other ? other->GetObject()->Name() : std::string("(gone)")));
  PetHouseTools::ShowWord(GetTransform(), true);
  ParticleManager::SmallSuccess(GetTransform());
  if (TanTiaoGame* game = Game()) game->AddScore();
  if (displayParent) MyUGUI::Fade(displayParent.Get(), 0.0f, 0.2f);
  if (showLingShi) {
    MyPlaySound::Play("13宠物欢呼");
    if (lingShi) MyUGUI::AnchorMoveToWithFade(lingShi.Get(), Vec2(0, -200), 1.5f);
  } else {
    MyPlaySound::Play("9弹跳器可爱");
  }
  SmallWin::Sparkle(liZi.Get());
  MySuperInvoke::Run(this, 1.5f, [this] {
    SceneObject* o = GetObject();
    MyUGUI::Fade(GetTransform(), 0.0f, 0.5f).OnComplete(o, [o] { engine::Destroy(o); });
  });
}
