/*
 * Plays the one hint that guideType selects: a shake runs directly on its target through MyUGUI,
 * while click, arrow and drag hints go to the scene's Guide. A click, arrow or drag hint with a
 * transform missing shows nothing.
 */
#include "src/interaction/guides/GuideInfo.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/guides/Guide.h"

void GuideInfo::Play() {
  if (guideType == GuideType::Null) return;
  // Handled before the guide lookup because a shake needs no Guide and so works in scenes without
  // one.
  if (guideType == GuideType::Shake) {
    MyUGUI::PunchRotation(shakeTran.Get());
    return;
  }
  Guide* guide = Guide::Instance();
  if (!guide) {
    if (!warnedNoGuide_) Log::Warning("GuideInfo: no Guide in the scene, hint skipped");
    warnedNoGuide_ = true;
    return;
  }
  switch (guideType) {
    case GuideType::Click:
      if (clickTran) guide->CreateAt(clickTran.Get());
      break;
    case GuideType::Arrow:
      if (arrowTran) guide->CreateArrowAt(arrowTran.Get());
      break;
    case GuideType::Drag:
      if (dragItemTran && dragTargetTran) guide->CreateAt(dragItemTran.Get(), dragTargetTran.Get());
      break;
    default:
      break;
  }
}

void GuideInfo::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // These numbers repeat the values of the GuideType enum and must change together with them.
  r.EnumType<GuideType>("GuideType", {{"Null", 0}, {"Shake", 1}, {"Click", 2}, {"Arrow", 3}, {"Drag", 4}});
  r.RecordType<GuideInfo>("GuideInfo")
      .Field("guideType", &GuideInfo::guideType)
      .Field("shakeTran", &GuideInfo::shakeTran)
      .Field("clickTran", &GuideInfo::clickTran)
      .Field("arrowTran", &GuideInfo::arrowTran)
      .Field("dragItemTran", &GuideInfo::dragItemTran)
      .Field("dragTargetTran", &GuideInfo::dragTargetTran);
}
