#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "src/core/EngineUse.h"

// A photo holds the scene, not the controls standing over it in photo mode. For the drawing a capture
// reads, Hide leaves out every pressable on the screen (buttons, toggles, sliders, scroll bars, event
// triggers) with all that lies on it, photo mode's own decoration (NotInPhoto), the photo panel's
// words and the whole preview panel; the chosen photo frame and the rest of the scene stay. Restore puts back what Hide took out, and only that.
class PhotoShot {
 public:
  PhotoShot() = default;
  PhotoShot(const PhotoShot&) = delete;
  PhotoShot& operator=(const PhotoShot&) = delete;
  ~PhotoShot() { Restore(); }

  // panel: the photo panel; preview: the preview panel. Either may be none.
  void Hide(SceneObject* panel, SceneObject* preview);
  void Restore();
  bool Hiding() const { return !hidden_.empty(); }

 private:
  void Leave(Graphic* g);
  std::vector<Ref<Graphic>> hidden_;
};
