#pragma once
#include "src/dressup/DressUpManagerBase.h"

// Zooms the model in for head and jewellery kinds and back out for the others.
class ModelScaleController : public DressUpManagerBase {
 public:
  Vec3 normalScale{1, 1, 1};
  Vec3 zoomScale{1, 1, 1};
  Vec3 normalPos{0, 0, 0};
  Vec3 zoomPos{0, 0, 0};
  Ref<UIRect> targetRect;
  float durationTime = 1;

  static bool IsZoomKind(DressType type);
  void ToZoom();
  void ToNormal();
  void OnDressUpEvent(const DressUpEvent& e) override;

  void OnFirstFrame() override;
  static void Register();
};
