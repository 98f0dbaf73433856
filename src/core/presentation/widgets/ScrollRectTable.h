#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class Image;
class Button;
class Sprite;
}  // namespace engine
class ScrollRectTableItem;
class ViewItemDisplay;

// A row of full-width pages turned by a swipe or by arrow buttons, with a row of marks for the page
// shown. Init (run when the table is set up) gathers the pages and makes the marks.
class ScrollRectTable : public Component {
 public:
  Ref<Transform> content;
  std::vector<Ref<ScrollRectTableItem>> items;
  int currentIndex = 0;
  Vec3 origionPos;
  Ref<Transform> indexMarkParent;
  std::vector<Ref<Image>> indexImgs;
  Ref<SceneObject> indexPrefab;
  std::shared_ptr<Sprite> lightImg;
  std::shared_ptr<Sprite> darkImg;
  bool canDragMove = true;
  bool lockFirstPage = false;
  Ref<ViewItemDisplay> zhuoZiView;
  std::vector<int> showZhuoZiIndexs;
  MyMessage changeIndexMsg;
  Ref<Button> leftBtn;
  Ref<Button> rightBtn;

  int count() const { return static_cast<int>(items.size()); }

  void Init();
  // Next page.
  void MoveLeft();
  // Previous page.
  void MoveRight();
  void MoveTo();
  void ChangeIndex();
  void IndexUpdate();
  void ShowAllItemStandBy();
  void ShowAllItem();
  void EditorInit() {}

  void OnFirstFrame() override;

  static void Register();
};
