#include "src/dressup/HuaBuItem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/StoryLevel1.h"

void HuaBuItem::OnFirstFrame() {
  displayImg.Reset(GetObject()->GetOrAddComponent<Image>());
  Init();
}

void HuaBuItem::DisplayOriginColor(Vec3 position, Color colour) {
  // In the first story level the letter's close button appears with the first stroke.
  if (StoryLevel1* level = StoryLevel1::Live())
    if (SceneObject* popup = level->SigningPopup())
      if (Transform* close = popup->GetTransform()->Find("guanbi"))
        if (auto* group = close->GetObject()->GetComponent<CanvasGroup>(); group && group->Alpha() == 0)
          if (auto* v = close->GetObject()->GetComponent<ViewItemDisplay>()) v->Show();
  const Point centre = CentrePixel(position);
  const int R = drawRange;
  for (int dx = -R; dx < R; ++dx) {
    for (int dy = -R; dy < R; ++dy) {
      if (dx * dx + dy * dy > R * R) continue;
      Color c = colour;
      if (dx > -R && dy > -R) {
        isImageChanged = true;
        if (!Hide2Display) c.a = kErasedAlpha;
      } else if (!isImageChanged) {
        // The disc's two outermost points, (-R, 0) and (0, -R), keep the colour's own alpha and
        // are written only once the map has changed.
        continue;
      }
      SetPixel(centre.x + dx, centre.y + dy, c);
    }
  }
}

void HuaBuItem::Register() {
  TypeRegistry::Get()
      .ComponentType<HuaBuItem, ImageChange>("HuaBuItem")
      .Property("doChange", &HuaBuItem::doChange, &HuaBuItem::SetDoChange);
}
