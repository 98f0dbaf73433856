/*
 * Places a separator strip at the banner's edge and a backdrop under the banner, from the height
 * and side held by MyADBannerManager. While enabled it follows MyADEvent: UpdateHeight recomputes
 * the layout, while ShowBanner and HideBanner change only the opacity. MyADManager sends
 * UpdateHeight after either of those, so the height has the last word: zero hides the strip, any
 * other value shows it.
 */
#include "src/publishing/MyADSlitLine.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/publishing/MyADManager.h"

void MyADSlitLine::OnFirstFrame() {
  if (UIRect* r = GetObject()->GetRect()) r->SetAnchors({0, 0}, {1, 0});
  MyADManager* m = MyADManager::Instance();
  if (m && m->IsGuoNei()) {
    // Set before UpdateLine below, so the strip's position is worked out without a line.
    lineHeight = 0;
    SceneObject* caption = nullptr;
    if (Text* t = GetObject()->GetComponentInChildren<Text>(true)) caption = t->GetObject();
    else if (text) caption = text->GetObject();
    if (caption) caption->SetActive(false);
  }
  UpdateLine();
}

void MyADSlitLine::UpdateLine() {
  UIRect* strip = GetObject()->GetRect();
  if (!strip) return;
  MyADBannerManager* banner = MyADBannerManager::Instance();
  const int h = banner->GetBannerHeight();
  const int l = lineHeight;
  SetAlpha(h != 0 ? 1.0f : 0.0f);
  const float fh = static_cast<float>(h);
  const float fl = static_cast<float>(l);
  Vec2 backdrop;
  if (banner->BannerPos == UIPosition::Bottom) {
    strip->SetAnchors({0, 0}, {1, 0});
    // The half line is an integer division: a height of 100 and a line of 15 give 100 + 7 = 107,
    // with the backdrop at -50 - 7.5 = -57.5. The top case mirrors this with -107 and 57.5.
    strip->SetAnchoredPosition({0, static_cast<float>(h + l / 2)});
    backdrop = {0, -fh * 0.5f - fl * 0.5f};
  } else {
    strip->SetAnchors({0, 1}, {1, 1});
    strip->SetAnchoredPosition({0, static_cast<float>(-l / 2 - h)});
    backdrop = {0, fl * 0.5f + static_cast<float>(h / 2)};
  }
  if (BGImg) {
    BGImg->SetAnchoredPosition(backdrop);
    BGImg->SetSizeWithCurrentAnchors(1, fh);
  }
}

void MyADSlitLine::OnEnabled() { EventBus::AddListener<MyADEvent>(this); }
void MyADSlitLine::OnDisabled() { EventBus::RemoveListener<MyADEvent>(this); }

void MyADSlitLine::OnEvent(const MyADEvent& e) {
  Log::Info(" Receive message: " + e.EventName);
  if (e.EventName == "UpdateHeight") UpdateLine();
  else if (e.EventName == "ShowBanner") SetAlpha(1);
  else if (e.EventName == "HideBanner") SetAlpha(0);
}

// Hides by opacity and leaves the object active, so it keeps receiving the events that show it
// again.
void MyADSlitLine::SetAlpha(float alpha) { GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha); }

void MyADSlitLine::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyADSlitLine>("MyADSlitLine")
      .Field("BGImg", &MyADSlitLine::BGImg)
      .Field("text", &MyADSlitLine::text)
      .Field("lineHeight", &MyADSlitLine::lineHeight)
      .Method("UpdateLine", &MyADSlitLine::UpdateLine);
}
