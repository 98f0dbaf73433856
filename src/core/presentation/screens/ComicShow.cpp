/*
 * Opens a comic picture and then its caption, and closes them in the reverse order before sending
 * finMsg. The picture's display sits on this object and the caption's on wenZiView; a missing
 * display is skipped and the timing stays the same. OnFirstFrame connects the button to
 * CloseBtnClick, while EditorInit prepares the objects that the other methods expect. The delayed
 * steps are bound to this component.
 */
#include "src/core/presentation/screens/ComicShow.h"

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

namespace {
ViewItemDisplay* DisplayOf(Transform* t) { return IsAlive(t) ? t->GetObject()->GetComponent<ViewItemDisplay>() : nullptr; }

// Adds a Button without looking for one, so callers pass an object that has none. The image has
// alpha 0 and covers the full screen, which gives the button an area that is not seen.
void MakeTapArea(UIRect* r) {
  MyUGUI::ToFullScreen(r);
  r->GetObject()->GetOrAddComponent<Image>()->SetColor({1, 1, 1, 0});
  r->GetObject()->AddComponent<Button>();
}
}  // namespace

void ComicShow::OnFirstFrame() {
  if (Button* b = wenZiViewCloseBtn ? wenZiViewCloseBtn->GetObject()->GetComponent<Button>() : nullptr)
    b->onClick.AddListener([this] { CloseBtnClick(); }, this);
}

void ComicShow::Play() {
  if (ViewItemDisplay* d = DisplayOf(GetTransform())) d->Show();
  MySuperInvoke::Run(this, 0.5f, [this] {
    if (ViewItemDisplay* d = DisplayOf(wenZiView.Get())) d->Show();
  });
}

void ComicShow::CloseBtnClick() {
  const double now = Clock::Time();
  // After a tap accepted at 12.0, one at 12.4 is dropped and one at 13.0 is accepted. Since
  // lastClickTime starts at 0, taps in the first second of game time are dropped too.
  if (now < lastClickTime + 1) return;
  lastClickTime = now;
  MyPlaySound::Play("click_btn");
  if (ViewItemDisplay* d = DisplayOf(wenZiView.Get())) d->Hide();
  // The caption starts to hide at once, the picture at 0.5 s, and finMsg goes out at 1 s.
  MySuperInvoke::Run(this, 0.5f, [this] {
    if (ViewItemDisplay* d = DisplayOf(GetTransform())) d->Hide();
  });
  MySuperInvoke::Run(this, 1.0f, [this] {
    finMsg.SendMessage();
  });
}

void ComicShow::EditorInit() {
  GetObject()->GetOrAddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
  MyUGUI::ToFullScreen(GetTransform());
  // Can be run again: a close button that already has its Button is left as it is, and one without
  // it is turned into a tap area.
  if (!wenZiViewCloseBtn) {
    UIRect* r = MethodExtensionForTransform::AddChildRect(GetTransform(), "nextBtn");
    MakeTapArea(r);
    wenZiViewCloseBtn = r;
  } else if (!wenZiViewCloseBtn->GetObject()->GetComponent<Button>()) {
    MakeTapArea(wenZiViewCloseBtn->GetObject()->EnsureRect());
  }
  if (wenZiView) wenZiView->GetObject()->GetOrAddComponent<ViewItemDisplay>();
}

void ComicShow::Register() {
  TypeRegistry::Get()
      .ComponentType<ComicShow>("ComicShow")
      .Field("finMsg", &ComicShow::finMsg)
      .Field("wenZiView", &ComicShow::wenZiView)
      .Field("wenZiViewCloseBtn", &ComicShow::wenZiViewCloseBtn)
      .Field("lastClickTime", &ComicShow::lastClickTime)
      .Method("Play", &ComicShow::Play)
      .Method("CloseBtnClick", &ComicShow::CloseBtnClick)
      .Method("EditorInit", &ComicShow::EditorInit);
}
