/*
 * Implements four pour tools that share one contract: at creation each gives the enclosing
 * ItemFlyInOut its duration, and the flyer later calls Play by name and waits that long before
 * leaving. The powder and liquid tools fade pictures around a stream, while the two solid tools
 * send pieces off at staggered times. Durations and tween lengths depend on each other, so
 * changing a 0.5 s flight or fade means checking the sums built on it. RegisterPourTools makes the
 * types, fields and methods available by name.
 */
#include "src/interaction/tools/PourTools.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/tools/ItemFlyInOut.h"

namespace {

// Each axis is drawn on its own, so 0.1 gives a square from -0.1 to 0.1 around the spot, with
// depth unchanged.
Vec3 Scatter(float offset) { return {Random::Range(-offset, offset), Random::Range(-offset, offset), 0}; }

// The result of a pour appears with a small success, its sound and a fade-in.
void ShowResult(const Ref<Transform>& item, float after) {
  // The item is looked up now, not when the delay ends, so a later change of the reference does
  // not redirect the effect. Both callers test the reference first.
  Transform* t = item.Get();
  MySuperInvoke::Run(t, after, [t] { ParticleManager::SmallSuccess(t, true, true); });
}

}  // namespace

void DaoLiZi::OnCreated() {
  if (ParticleSystem* p = OutsideParticle.Get()) p->GetObject()->SetActive(false);
  // MainItemPlay reads this time when it sets the fly-out timer, so it has to be in place before
  // the tool is used.
  if (ItemFlyInOut* flyer = FlyerOf(this, true)) flyer->PlayingTime = pourTotalTime;
  Transform* idle = InsideIdleImage.Get();
  Transform* pouring = InsidePouringImage.Get();
  if (idle) MyUGUI::FadeImmediate(idle, 1);
  // One picture may serve both roles; hiding it here would then leave nothing visible.
  if (pouring && pouring != idle) MyUGUI::FadeImmediate(pouring, 0);
}

void DaoLiZi::Play() {
  MyPlaySound::Play(soundName);
  if (ParticleSystem* p = OutsideParticle.Get()) {
    // Creation switched the particle object off, so it is switched on before its system plays.
    p->GetObject()->SetActive(true);
    p->Play();
  }
  MyUGUI::Fade(InsideIdleImage.Get(), 0.0f, 0.5f);
  MyUGUI::Fade(InsidePouringImage.Get(), 1.0f, 0.5f);
  // Waits out the cross-fade above, so the pouring picture is fully shown before it starts to fade
  // and listeners hear of the start.
  MySuperInvoke::Run(this, 0.5f, [this] {
    // The target is what remains: an AlphaChange of 0.25 leaves opacity 0.75, and the default 1
    // leaves none.
    MyUGUI::Fade(InsidePouringImage.Get(), 1 - AlphaChange, pourTotalTime);
    startMsg.SendMessage();
    startEvent.Invoke();
    if (Transform* t = showItem.Get()) ParticleManager::SmallSuccess(t, true, true);
    if (Transform* t = hideItem.Get()) MyUGUI::Fade(t, 0.0f, 0.5f);
  });
}

void DaoLiZi::Finish() {
  finMsg.SendMessage();
  finEvent.Invoke();
}

void DaoYeTi::OnCreated() {
  if (Image* stream = waterOutsideImage.Get()) stream->SetFillAmount(0);
  if (ItemFlyInOut* flyer = FlyerOf(this, true)) flyer->PlayingTime = pourTotalTime;
  if (Transform* t = waterInsideIdleImage.Get()) MyUGUI::FadeImmediate(t, 1);
  if (Transform* t = waterInsidePouringImage.Get()) MyUGUI::FadeImmediate(t, 0);
}

void DaoYeTi::EditorInit() {
  Image* stream = waterOutsideImage.Get();
  if (!stream) return;
  stream->type = ImageType::Filled;
  stream->fillMethod = FillMethod::Vertical;
  // The stream must grow from its top edge, which is origin 1 for a vertical fill; Play sets it
  // again because draining switches it to 0.
  stream->fillOrigin = 1;
  stream->SetFillAmount(0);
}

void DaoYeTi::Play() {
  MyPlaySound::Play(soundName);
  // What remains after 0.5 s of filling and 0.5 s of draining: a total of 3 gives 2. Totals under
  // 1 give 0 rather than a negative delay.
  float pourTime = std::max(pourTotalTime - 1, 0.0f);
  MyUGUI::Fade(waterInsideIdleImage.Get(), 0.0f, 0.5f);
  MyUGUI::Fade(waterInsidePouringImage.Get(), 1.0f, 0.5f);
  Image* stream = waterOutsideImage.Get();
  // Everything below is driven by the stream's tweens; without the image only the sound and the
  // cross-fade happen.
  if (!stream) return;
  stream->fillOrigin = 1;
  Tweens::FillAmount(stream, 1, 0.5f).OnComplete(this, [this, pourTime] {
    MyUGUI::Fade(waterInsidePouringImage.Get(), 1 - waterAlphaChange, pourTime);
    startMsg.SendMessage();
    startEvent.Invoke();
    Image* s = waterOutsideImage.Get();
    if (!s) return;
    // Emptied from the top: the stream leaves the spout first.
    s->fillOrigin = 0;
    // The drain waits while the inside picture fades over the same pourTime. With a total of 2 it
    // runs from 1.5 s to 2 s, and then finMsg is sent.
    Tweens::FillAmount(s, 0, 0.5f).SetDelay(pourTime).OnComplete(this, [this] { finMsg.SendMessage(); });
  });
}

void DaoGuTi::OnCreated() {
  if (Transform* holder = prefsbParent.Get()) {
    // The holder contains only patterns for copying, so it is kept out of sight.
    holder->GetObject()->SetActive(false);
    // The list is rebuilt from the holder's children, so earlier entries do not survive; without a
    // holder it stays as it was.
    prefabs.clear();
    for (int i = 0; i < holder->ChildCount(); ++i) prefabs.emplace_back(holder->GetChild(i));
  }
  // The defaults give 0.1 * 10 + 0.5 = 1.5 s. This tool may also work without a flyer, so a miss
  // is not logged.
  if (ItemFlyInOut* flyer = FlyerOf(this, false)) flyer->PlayingTime = TotalTime();
}

void DaoGuTi::Play() {
  startMsg.SendMessage();
  startEvent.Invoke();
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  std::vector<Transform*> templates;
  // Empty references are left out, so the random pick below meets only usable templates.
  for (auto& p : prefabs)
    if (Transform* t = p.Get()) templates.push_back(t);
  Transform* out = export_.Get();
  Transform* to = movePos.Get();
  // A missing part stops only the pieces; the start has already been announced, and the result
  // item below still appears.
  if (templates.empty() || !out || !to) {
    Log::Error("DaoGuTi: " + Name() + " has no piece templates, no outlet or no spot; it pours no pieces");
  } else {
    for (int i = 0; i < prefabCount; ++i) {
      // Each piece picks on its own, so one template may come up several times and another not at
      // all.
      Transform* tpl = templates[static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())))];
      SceneObject* piece = GameObjectTools::CreateEntity(tpl->GetObject(), out);
      // A failed copy leaves a gap in the stream, since the start times follow i and not the
      // number of pieces made.
      if (!piece) continue;
      piece->SetActive(true);
      // Pieces leave `delay` apart: with 0.1, the piece at index 3 starts at 0.3 s and lands at
      // 0.8 s, and the last of ten lands at 1.4 s.
      Tweens::Move(piece->GetTransform(), to->Position() + Scatter(flyOffset), 0.5f)
          .SetDelay(delay * static_cast<float>(i))
          .OnComplete(piece, [piece] {
            // A landed copy fades and is then destroyed, so repeated pours do not pile up objects.
            MyUGUI::Fade(piece->GetTransform(), 0.0f, 0.2f).OnComplete(piece, [piece] { Destroy(piece); });
          });
    }
  }
  if (Transform* t = showItem.Get()) {
    // The fade ends exactly when the success effect starts: after 1 s with the default 1.5 s
    // total.
    MyUGUI::Fade(t, 1.0f, TotalTime() - 0.5f);
    ShowResult(showItem, TotalTime() - 0.5f);
  }
}

void DaoGuTi2::OnCreated() {
  if (ItemFlyInOut* flyer = FlyerOf(this, true)) flyer->PlayingTime = PlayingTime;
}

void DaoGuTi2::Play() {
  startMsg.SendMessage();
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  Transform* from = moveItemParent.Get();
  Transform* to = moveTargetParent.Get();
  if (from && to) {
    std::vector<Transform*> pieces;
    // Pieces move to the target's parent as they land, so a later Play picks up only those still
    // under this one.
    for (int i = 0; i < from->ChildCount(); ++i) pieces.push_back(from->GetChild(i));
    // Spreads the starts so that the last flight ends within PlayingTime. With 2 s and 6 pieces
    // the step is 0.25, and the last starts at 1.25 and lands at 1.75. At the default 0.5 the step
    // is 0 and all leave together. No pieces means no division.
    float step = pieces.empty() ? 0 : (PlayingTime - 0.5f) / static_cast<float>(pieces.size());
    Ref<Transform> target(to);
    for (size_t k = 0; k < pieces.size(); ++k) {
      Transform* piece = pieces[k];
      // The spot is read when Play runs, so a target that moves afterwards does not bend the
      // flights.
      Tweens::Move(piece, to->Position() + Scatter(flyOffset), 0.5f)
          .SetDelay(step * static_cast<float>(k))
          .OnComplete(piece, [piece, target] {
            // The target may have gone during the flight, so it is tested again on landing.
            if (target) piece->SetParent(target.Get(), true);
          });
    }
  }
  if (Transform* t = showItem.Get()) {
    // The last 0.5 s is kept free after the reveal; at the default PlayingTime the fade and the
    // wait are both 0.
    MyUGUI::Fade(t, 1.0f, PlayingTime - 0.5f);
    ShowResult(showItem, PlayingTime - 0.5f);
  }
}

// The flyer reaches a tool through the name "Play", so each type has to register that method.
void RegisterPourTools() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<DaoLiZi>("DaoLiZi")
      .Field("InsideIdleImage", &DaoLiZi::InsideIdleImage)
      .Field("InsidePouringImage", &DaoLiZi::InsidePouringImage)
      .Field("AlphaChange", &DaoLiZi::AlphaChange)
      .Field("OutsideParticle", &DaoLiZi::OutsideParticle)
      .Field("pourTotalTime", &DaoLiZi::pourTotalTime)
      .Field("soundName", &DaoLiZi::soundName)
      .Field("showItem", &DaoLiZi::showItem)
      .Field("hideItem", &DaoLiZi::hideItem)
      .Field("startMsg", &DaoLiZi::startMsg)
      .Field("finMsg", &DaoLiZi::finMsg)
      .Field("startEvent", &DaoLiZi::startEvent)
      .Field("finEvent", &DaoLiZi::finEvent)
      .Method("Play", &DaoLiZi::Play)
      .Method("Finish", &DaoLiZi::Finish);
  r.ComponentType<DaoYeTi>("DaoYeTi")
      .Field("waterInsideIdleImage", &DaoYeTi::waterInsideIdleImage)
      .Field("waterInsidePouringImage", &DaoYeTi::waterInsidePouringImage)
      .Field("waterOutsideImage", &DaoYeTi::waterOutsideImage)
      .Field("waterAlphaChange", &DaoYeTi::waterAlphaChange)
      .Field("pourTotalTime", &DaoYeTi::pourTotalTime)
      .Field("soundName", &DaoYeTi::soundName)
      .Field("startMsg", &DaoYeTi::startMsg)
      .Field("startEvent", &DaoYeTi::startEvent)
      .Field("finMsg", &DaoYeTi::finMsg)
      .Method("Play", &DaoYeTi::Play)
      .Method("Finish", &DaoYeTi::Finish)
      .Method("EditorInit", &DaoYeTi::EditorInit);
  // The name "export" differs from its member because it is a C++ keyword. The template list is
  // not registered, as creation fills it from prefsbParent.
  r.ComponentType<DaoGuTi>("DaoGuTi")
      .Field("export", &DaoGuTi::export_)
      .Field("movePos", &DaoGuTi::movePos)
      .Field("prefsbParent", &DaoGuTi::prefsbParent)
      .Field("flyOffset", &DaoGuTi::flyOffset)
      .Field("delay", &DaoGuTi::delay)
      .Field("prefabCount", &DaoGuTi::prefabCount)
      .Field("soundName", &DaoGuTi::soundName)
      .Field("showItem", &DaoGuTi::showItem)
      .Field("startMsg", &DaoGuTi::startMsg)
      .Field("startEvent", &DaoGuTi::startEvent)
      .Method("Play", &DaoGuTi::Play);
  r.ComponentType<DaoGuTi2>("DaoGuTi2")
      .Field("moveItemParent", &DaoGuTi2::moveItemParent)
      .Field("moveTargetParent", &DaoGuTi2::moveTargetParent)
      .Field("flyOffset", &DaoGuTi2::flyOffset)
      .Field("PlayingTime", &DaoGuTi2::PlayingTime)
      .Field("soundName", &DaoGuTi2::soundName)
      .Field("showItem", &DaoGuTi2::showItem)
      .Field("startMsg", &DaoGuTi2::startMsg)
      .Method("Play", &DaoGuTi2::Play);
}
