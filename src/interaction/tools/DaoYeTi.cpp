/*
 * Plays the liquid pour as one timed chain: the stream fills, holds while the inside picture
 * fades, then drains and sends finMsg. Creation empties the stream and gives the enclosing
 * ItemFlyInOut the same total time, so the flyer leaves about when the drain ends. EditorInit
 * prepares the stream image for this filling.
 */
#include "src/interaction/tools/DaoYeTi.h"

#include <algorithm>

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/tools/ItemFlyInOut.h"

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
  // Origin 1 anchors a vertical fill at its top, so a growing amount runs downward.
  stream->fillOrigin = 1;
  stream->SetFillAmount(0);
}

void DaoYeTi::Play() {
  MyPlaySound::Play(soundName);
  // Filling and draining take 0.5 s each, so the default 2 leaves 1 s between them; a total under
  // 1 gives 0, and the chain still lasts 1 s.
  float pourTime = std::max(pourTotalTime - 1, 0.0f);
  MyUGUI::Fade(waterInsideIdleImage.Get(), 0.0f, 0.5f);
  MyUGUI::Fade(waterInsidePouringImage.Get(), 1.0f, 0.5f);
  Image* stream = waterOutsideImage.Get();
  // The start and finish messages hang on the stream's tweens, so without a stream image neither
  // is sent from here.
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
    // The delay holds the stream full: with a total of 2, draining starts at 1.5 s and finMsg goes
    // out at 2 s.
    Tweens::FillAmount(s, 0, 0.5f).SetDelay(pourTime).OnComplete(this, [this] { finMsg.SendMessage(); });
  });
}

void DaoYeTi::Register() {
  TypeRegistry::Get()
      .ComponentType<DaoYeTi>("DaoYeTi")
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
}
