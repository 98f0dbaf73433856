/*
 * Ties a decoration to its adjustment frame. Disabling the decoration makes the frame transparent
 * and lets touches through, then stores the decoration's scale in the frame's first display entry;
 * OpenFrameOf shows the frame through that same display. Both report through LogOnce, which lets
 * out one warning per component, whatever the cause.
 */
#include "src/dressup/TipEnable.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void TipEnable::LogOnce(const std::string& what) {
  if (logged_) return;
  logged_ = true;
  Log::Warning("TipEnable: " + what + " on " + Name());
}

void TipEnable::OnDisabled() {
  SceneObject* frame = go.Get();
  if (!frame) {
    // A frame gone before its decoration (the level leaving) has nothing left to hide.
    if (!go.WasSet()) LogOnce("no frame object");
    return;
  }
  CanvasGroup* group = frame->GetOrAddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->SetAlpha(0);
  auto* display = frame->GetComponent<ViewItemDisplay>();
  // The frame is already hidden here, so without an entry only the scale is not stored.
  if (!display || display->viewItem.itemInfos.empty()) {
    LogOnce("the frame's item display has no entries");
    return;
  }
  display->viewItem.itemInfos[0].startScale = GetTransform()->LocalScale();
}

bool TipEnable::OpenFrameOf(SceneObject* part) {
  // A part without this component is an ordinary case and returns false without a warning.
  TipEnable* tip = part ? part->GetComponent<TipEnable>() : nullptr;
  if (!tip) return false;
  SceneObject* frame = tip->go.Get();
  auto* display = frame ? frame->GetComponent<ViewItemDisplay>() : nullptr;
  if (!display) {
    tip->LogOnce("no frame to show");
    return false;
  }
  display->Show();
  return true;
}

void TipEnable::Register() {
  TypeRegistry::Get()
      .ComponentType<TipEnable>("TipEnable")
      .Field("go", &TipEnable::go)
      .Field("finEvent", &TipEnable::finEvent)
      .Method("Play", &TipEnable::Play)
      .Method("Finish", &TipEnable::Finish);
}
