/*
 * Drives a timed loading panel around a native ad. Play starts the clock and shows the ad, OnFrame
 * turns elapsed time into the percentage and the fill, and the end comes either at once or through
 * AnimEnd. Both ways meet in End, which tells the finEvent listeners. The isPlaying and waiting_
 * flags mark the two busy phases and are not set together.
 */
#include "src/publishing/NativeADLoadAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "src/publishing/MyADManager.h"

void NativeADLoadAnim::OnFirstFrame() {
  SetContinueShown(false);
  if (jiXuBtn) jiXuBtn->onClick.AddListener([this] { AnimEnd(); }, this);
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  // Applies one brand's colour and sprites; with another brand, or no manager, the look set up in
  // the scene stays.
  auto skin = [&](Color color, const std::shared_ptr<Sprite>& d, const std::shared_ptr<Sprite>& f,
                  const std::shared_ptr<Sprite>& l) {
    if (text) text->SetColor(color);
    if (loadingTxt) loadingTxt->SetColor(color);
    if (di) di->SetSprite(d);
    if (fill) fill->SetSprite(f);
    if (loading) loading->SetSprite(l);
  };
  if (m->companyType == CompanyType::Tavelock)
    skin(text_Color_Tavelock, di_Sprite_Tavelock, fill_Sprite_Tavelock, loading_Sprite_Tavelock);
  else if (m->companyType == CompanyType::Brisonel)
    skin(text_Color_Brisonel, di_Sprite_Brisonel, fill_Sprite_Brisonel, loading_Sprite_Brisonel);
}

void NativeADLoadAnim::Play(std::function<void()> finAction) {
  startTime = Clock::UnscaledTime();
  if (displayPack) displayPack->SetActive(true);
  SetContinueShown(false);
  if (text) text->SetText("0");
  if (fill) fill->SetFillAmount(0);
  isPlaying = true;
  waiting_ = false;
  MyADManager::StaticShowNative();
  // Clearing first keeps the listener of an earlier Play from running again when this one ends. An
  // empty finAction adds none.
  finEvent.RemoveAllListeners();
  if (finAction) finEvent.AddListener(std::move(finAction));
}

// Unscaled: the studio's interstitial and teaching steps slow the game clock to a crawl.
void NativeADLoadAnim::OnFrame() {
  if (!isPlaying) return;
  // With animTime 4, one second after Play gives t = 0.25, so the text reads 25% and the fill is
  // 0.25. A late frame can push t past 1, hence the clamps below.
  const float t = static_cast<float>((Clock::UnscaledTime() - startTime) / animTime);
  if (text) text->SetText(std::to_string(static_cast<int>(std::nearbyint(std::clamp(100 * t, 0.0f, 100.0f)))) + "%");
  if (fill) fill->SetFillAmount(std::clamp(t, 0.0f, 1.0f));
  if (t < 1) return;
  isPlaying = false;
  MyADManager* m = MyADManager::Instance();
  // Without a manager nothing would settle the choice, so the panel goes on by itself instead of
  // waiting for a click.
  if (!m || m->IsAutoPassLoading) {
    SetContinueShown(false);
    MyADManager::StaticCloseNative();
    End();
    return;
  }
  // Keeps IsBusy true after the count has stopped; AnimEnd would otherwise ignore the continue
  // button.
  waiting_ = true;
  if (displayPack) displayPack->SetActive(false);
  SetContinueShown(true);
}

void NativeADLoadAnim::AnimEnd() {
  // Guards against a second click or back key: once End has run, finEvent is not invoked again
  // from here.
  if (!IsBusy()) return;
  isPlaying = false;
  SetContinueShown(false);
  MyADManager* m = MyADManager::Instance();
  if (m && m->aDType == ADType::Oppo) m->closeNative();
  End();
}

void NativeADLoadAnim::End() {
  // Cleared before the listeners run, so one that asks IsBusy sees an idle panel and one that
  // calls Play starts afresh.
  waiting_ = false;
  finEvent.Invoke();
}

void NativeADLoadAnim::SetContinueShown(bool on) {
  if (jiXuBtn) jiXuBtn->GetObject()->SetActive(on);
}

void NativeADLoadAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using N = NativeADLoadAnim;
  // Play has two overloads, so the cast below is needed to pick the one without arguments.
  r.ComponentType<N>("NativeADLoadAnim")
      .Field("text", &N::text)
      .Field("loadingTxt", &N::loadingTxt)
      .Field("di", &N::di)
      .Field("fill", &N::fill)
      .Field("loading", &N::loading)
      .Field("displayPack", &N::displayPack)
      .Field("jiXuBtn", &N::jiXuBtn)
      .Field("di_Sprite_Tavelock", &N::di_Sprite_Tavelock)
      .Field("fill_Sprite_Tavelock", &N::fill_Sprite_Tavelock)
      .Field("loading_Sprite_Tavelock", &N::loading_Sprite_Tavelock)
      .Field("text_Color_Tavelock", &N::text_Color_Tavelock)
      .Field("di_Sprite_Brisonel", &N::di_Sprite_Brisonel)
      .Field("fill_Sprite_Brisonel", &N::fill_Sprite_Brisonel)
      .Field("loading_Sprite_Brisonel", &N::loading_Sprite_Brisonel)
      .Field("text_Color_Brisonel", &N::text_Color_Brisonel)
      .Field("animTime", &N::animTime)
      .Field("finEvent", &N::finEvent)
      .Method("Play", static_cast<void (N::*)()>(&N::Play))
      .Method("AnimEnd", &N::AnimEnd)
      .Method("Finish", &N::Finish);
}
