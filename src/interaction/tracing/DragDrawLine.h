#pragma once
#include <vector>

#include "src/core/EngineUse.h"

namespace engine {
class Image;
}
class DragItem;
class DrawPointAnim;

// One traced stroke: the pen is dragged through the numbered points (the stroke's children) in
// order and the line image fills behind it; the last point finishes the stroke.
class DragDrawLine : public Component {
 public:
  Ref<Image> lineImg;
  int count = 0;
  int pointCount = 5;
  Ref<DragItem> dragItem;
  std::vector<Ref<DrawPointAnim>> drawPointAnims;
  Ref<SceneObject> liZiPrefab;
  CallbackList<> finEvent;

  void Play();
  void DrawPoint();
  void Finish();
  std::vector<Transform*> GetPosArray() const;

  void OnFirstFrame() override;

  static void Register();

 protected:
  // The line stroke raises the pen's own canvas before arming it; the curve does not.
  virtual bool RaisePen() const { return true; }

 private:
  DrawPointAnim* PointAt(int index) const;
};
