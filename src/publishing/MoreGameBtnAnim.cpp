/*
 * Animates the two more-games buttons with shared templates, since both carry the same parts.
 * ShowItem starts a routine that slides the parts in, waits, fills the tiles with app records and
 * sets isPlaying; from then on OnFrame turns the tiles one after another. The overseas button is
 * handed its records, while the domestic one draws them from its canvas once the slide is over.
 */
#include "src/publishing/MoreGameBtnAnim.h"

#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"

namespace {

template <class B>
void HideParts(B& b) {
  // A fade of zero length hides the part at once, before the slide-in shows it.
  if (b.moveItem1) MyUGUI::FadeWithRay(b.moveItem1.Get(), 0, 0);
  if (b.moveItem2) MyUGUI::FadeWithRay(b.moveItem2.Get(), 0, 0);
}

// The slide-in: part 1 to its parent's origin, then part 2 across to the x of its end.
template <class B>
void SlideIn(B& b) {
  Transform* one = b.moveItem1.Get();
  if (!one) return;
  // Moves left from an earlier run are killed first, or they would pull the parts against the new
  // one.
  Tweens::Kill(one);
  if (b.moveItem2) Tweens::Kill(b.moveItem2.Get());
  MyUGUI::FadeWithRay(one, 1, 0);
  if (b.startPos1) one->SetPosition(b.startPos1->Position());
  // Part 2 is placed and moved only from this callback, so its motion starts after part 1 arrives
  // at 0.3 s.
  Tweens::LocalMove(one, {0, 0, 0}, 0.3f).SetEase(Ease::Linear).OnComplete(&b, [&b] {
    Transform* two = b.moveItem2.Get();
    if (!two) return;
    MyUGUI::FadeWithRay(two, 1, 0);
    if (b.startPos2) two->SetPosition(b.startPos2->Position());
    // Only x is animated; the height stays that of startPos2.
    if (b.endPos2) Tweens::MoveX(two, b.endPos2->Position().x, 0.3f).SetEase(Ease::Linear);
  });
}

template <class B>
void Wobble(B& b) {
  if (!b.isPlaying || b.items.empty()) return;
  // The limit is asked for with this button as owner, and only once there are tiles to turn.
  if (!LimitExec::Instance()->IsUsable("RotateAnim", 1, &b)) return;
  // Guards the index in case items has become shorter since the last turn. With three tiles it
  // runs 0, 1, 2, 0.
  if (b.RotateAnimIndex >= static_cast<int>(b.items.size())) b.RotateAnimIndex = 0;
  if (auto* tile = b.items[static_cast<size_t>(b.RotateAnimIndex)].Get()) tile->RotateAnim();
  b.RotateAnimIndex = (b.RotateAnimIndex + 1) % static_cast<int>(b.items.size());
}

// The records are taken by value because the routine goes on after ShowItem has returned, when a
// reference could dangle.
Routine OverseasAnim(MoreGameBtnAnim* b, std::vector<nlohmann::json> apps) {
  SlideIn(*b);
  // Covers both moves of SlideIn, 0.3 s + 0.3 s, so the tiles fill when part 2 is due at its end.
  co_await Seconds(0.6f);
  RecommendedGames::FillTiles(b->items, RecommendedGames::Draw(apps, 3), true);
  b->isPlaying = true;
}

Routine DomesticAnim(MoreGameBtnAnim_guoNei* b) {
  SlideIn(*b);
  co_await Seconds(0.6f);
  if (Canvas_Start_Honor* c = Canvas_Start_Honor::Instance())
    RecommendedGames::FillTiles(b->items, c->GetRandomAppData(3), false);
  b->isPlaying = true;
}

}  // namespace

void MoreGameBtnAnim::ShowItem(const nlohmann::json& apps) {
  // Stopping the running routine first keeps two of them from filling the same tiles.
  StopRoutine("Anim");
  std::vector<nlohmann::json> list;
  // Anything but a JSON array leaves the list empty; the slide still plays.
  if (apps.is_array()) list.assign(apps.begin(), apps.end());
  StartRoutine(OverseasAnim(this, std::move(list)), "Anim");
}

void MoreGameBtnAnim::OnFirstFrame() {
  HideParts(*this);
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  // With no canvas or no list yet, the parts stay hidden until someone calls ShowItem.
  if (const nlohmann::json* apps = c ? c->GetAppDataList() : nullptr) ShowItem(*apps);
}

void MoreGameBtnAnim::OnFrame() { Wobble(*this); }

void MoreGameBtnAnim_guoNei::OnCreated() { instance_.Reset(this); }

void MoreGameBtnAnim_guoNei::ShowItem() {
  if (!GetObject()->ActiveInHierarchy()) return;
  StopRoutine("Anim");
  StartRoutine(DomesticAnim(this), "Anim");
}

void MoreGameBtnAnim_guoNei::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  // Vivo without isVivoJuHe has no such button, so the whole object goes off before anything is
  // set up.
  if (m && m->aDType == ADType::Vivo && !m->isVivoJuHe) {
    GetObject()->SetActive(false);
    return;
  }
  HideParts(*this);
  Canvas_Start_Honor* c = Canvas_Start_Honor::Instance();
  if (c && c->GetRandomAppData()) ShowItem();
}

void MoreGameBtnAnim_guoNei::OnFrame() { Wobble(*this); }

namespace {
template <class C>
void AnimFields(TypeBuilder<C> t) {
  t.Field("moveItem1", &C::moveItem1)
      .Field("startPos1", &C::startPos1)
      .Field("endPos1", &C::endPos1)
      .Field("moveItem2", &C::moveItem2)
      .Field("startPos2", &C::startPos2)
      .Field("endPos2", &C::endPos2)
      .Field("items", &C::items);
}
}  // namespace

void MoreGameBtnAnim::Register() { AnimFields(TypeRegistry::Get().ComponentType<MoreGameBtnAnim>("MoreGameBtnAnim")); }

void MoreGameBtnAnim_guoNei::Register() {
  using C = MoreGameBtnAnim_guoNei;
  auto t = TypeRegistry::Get().ComponentType<C>("MoreGameBtnAnim_guoNei");
  AnimFields(t);
  t.Field("finEvent", &C::finEvent).Method("ShowItem", &C::ShowItem).Method("Finish", &C::Finish);
}
