/*
 * Sets the alpha hit threshold to 0.1 on the first frame, on the object's own image, whatever
 * image the scene had assigned.
 */
#include "src/interaction/touch/TransparentAreaClick.h"

#include "engine/ui/Image.h"

void TransparentAreaClick::OnFirstFrame() {
  image.Reset(GetObject()->GetComponent<Image>());
  if (image) image->alphaHitTestMinimumThreshold = 0.1f;
}

void TransparentAreaClick::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<TransparentAreaClick>("TransparentAreaClick")
      .Field("image", &TransparentAreaClick::image)
      .Method("Play", &TransparentAreaClick::Play);
}
