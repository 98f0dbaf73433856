/*
 * Lays pages side by side and slides their common parent so that the page at currentIndex comes
 * into view. Init collects and places the pages and builds the marks, so it has to run before a
 * move can succeed. A turn changes currentIndex within its limits, then MoveTo slides the content
 * and repaints the marks, and ChangeIndex sends the message and fades the arrows. ShowAllItem
 * plays the same turns on timers, from the last page back.
 */
#include "src/core/presentation/widgets/ScrollRectTable.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/widgets/ScrollRectTableItem.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void ScrollRectTable::OnFirstFrame() {
  origionPos = GetTransform()->Position();
  currentIndex = 0;
  MoveTo();
  if (Button* b = leftBtn.Get()) b->onClick.AddListener([this] { MoveRight(); }, this);
  if (Button* b = rightBtn.Get()) b->onClick.AddListener([this] { MoveLeft(); }, this);
  ChangeIndex();
}

void ScrollRectTable::Init() {
  items.clear();
  if (Transform* c = content.Get())
    for (auto* page : c->GetObject()->GetComponentsInChildren<ScrollRectTableItem>()) items.emplace_back(page);
  // The page width is the reference width of the root canvas's scaler. If no scaler is found it
  // stays 0 and the pages all land at x 0.
  float width = 0;
  if (Canvas* canvas = GetObject()->GetComponentInParent<Canvas>(true))
    if (auto* root = canvas->RootCanvas())
      if (auto* scaler = root->GetObject()->GetComponent<CanvasScaler>()) width = scaler->referenceResolution.x;
  // With a width of 1000, pages 0, 1 and 2 stand at x 0, 1000 and 2000.
  for (int i = 0; i < count(); ++i)
    if (ScrollRectTableItem* page = items[static_cast<size_t>(i)].Get())
      if (UIRect* r = page->GetObject()->GetRect()) r->SetAnchoredPosition({width * static_cast<float>(i), 0});
  // Without pages there is nothing to mark, and the mark width below divides by the count.
  if (count() == 0) return;
  Transform* marks = indexMarkParent.Get();
  if (!marks || !indexPrefab) {
    Log::Error("ScrollRectTable: " + Name() + " has no mark holder or mark template; no marks are made");
  } else {
    Vec2 size = marks->AsRect() ? marks->AsRect()->SizeDelta() : Vec2{};
    // Marks are rebuilt only when their number differs from the page count, so running Init again
    // with as many pages keeps the old ones.
    if (static_cast<int>(indexImgs.size()) != count()) {
      // Runs from the last child down, so destroying one does not shift the index of those still
      // to go.
      for (int i = marks->ChildCount(); i-- > 0;) DestroyNow(marks->GetChild(i)->GetObject());
      indexImgs.clear();
      for (int i = 0; i < count(); ++i) {
        SceneObject* mark = CreateCopy(indexPrefab.Get(), marks);
        mark->SetActive(true);
        indexImgs.emplace_back(mark->GetComponentInChildren<Image>(true));
        // The marks share the holder's width equally: 300 wide with 5 pages gives 60 each.
        if (UIRect* r = mark->EnsureRect()) r->SetSizeDelta({size.x / static_cast<float>(count()), size.y});
      }
    }
  }
  IndexUpdate();
  ChangeIndex();
}

void ScrollRectTable::MoveTo() {
  // The view is visible on the listed pages and hidden on the others; an empty list leaves it as
  // it is. This comes before the page check, so it happens even when there is no page to slide to.
  if (ViewItemDisplay* view = zhuoZiView.Get(); view && !showZhuoZiIndexs.empty()) {
    bool listed = std::find(showZhuoZiIndexs.begin(), showZhuoZiIndexs.end(), currentIndex) != showZhuoZiIndexs.end();
    if (listed && !view->isShowing())
      view->Show();
    else if (!listed && view->isShowing())
      view->Hide();
  }
  Transform* c = content.Get();
  ScrollRectTableItem* page =
      currentIndex >= 0 && currentIndex < count() ? items[static_cast<size_t>(currentIndex)].Get() : nullptr;
  // The pages are gathered only by Init, which a scene may never run.
  if (!c || !page) {
    Log::Warning(Cat("ScrollRectTable: ", Name(), " has no page ", currentIndex, " to move to"));
    return;
  }
  // The content moves by the opposite of the page's own x: a page at 2000 is shown with the
  // content at -2000.
  Tweens::LocalMoveX(c, -page->GetTransform()->LocalPosition().x, 0.5f);
  IndexUpdate();
}

void ScrollRectTable::IndexUpdate() {
  for (int i = 0; i < static_cast<int>(indexImgs.size()); ++i)
    if (Image* image = indexImgs[static_cast<size_t>(i)].Get()) image->SetSprite(i == currentIndex ? lightImg : darkImg);
}

void ScrollRectTable::ChangeIndex() {
  // Sent before the buttons are checked, so listeners hear of the page even in a table without
  // arrows.
  changeIndexMsg.SendMessage();
  Button* l = leftBtn.Get();
  Button* r = rightBtn.Get();
  if (!l || !r) return;
  // An arrow fades out when no page lies on its side; with a single page both do.
  MyUGUI::Fade(l->GetTransform(), currentIndex <= 0 ? 0.0f : 1.0f, 0);
  MyUGUI::Fade(r->GetTransform(), currentIndex < count() - 1 ? 1.0f : 0.0f, 0);
}

void ScrollRectTable::MoveLeft() {
  if (currentIndex >= count() - 1) return;
  ++currentIndex;
  MoveTo();
  ChangeIndex();
}

void ScrollRectTable::MoveRight() {
  // A locked first page makes page 1 the lowest that can be turned back to.
  if (currentIndex <= (lockFirstPage ? 1 : 0)) return;
  --currentIndex;
  MoveTo();
  ChangeIndex();
}

// Jumps to the last page without a tween. The marks are left alone, which is why ShowAllItem calls
// IndexUpdate itself.
void ScrollRectTable::ShowAllItemStandBy() {
  if (count() == 0) return;
  currentIndex = count() - 1;
  Transform* c = content.Get();
  ScrollRectTableItem* last = items.back().Get();
  if (!c || !last) return;
  Vec3 p = c->LocalPosition();
  c->SetLocalPosition({-last->GetTransform()->LocalPosition().x, p.y, p.z});
}

void ScrollRectTable::ShowAllItem() {
  auto* group = GetObject()->GetOrAddComponent<CanvasGroup>();
  // Input is blocked during the show, so a tap or swipe cannot change currentIndex between the
  // timed turns.
  group->blocksRaycasts = false;
  ShowAllItemStandBy();
  IndexUpdate();
  int n = count();
  // With 4 pages the turns at 0, 0.5 and 1 second go 3, 2, 1, 0. The call at 1.5 finds the first
  // page and returns, and input comes back at 2.
  for (int i = 0; i < n; ++i)
    MySuperInvoke::Run(this, 0.5f * static_cast<float>(i), [this] {
      MoveRight();
    });
  MySuperInvoke::Run(group, 0.5f * static_cast<float>(n), [group] { group->blocksRaycasts = true; });
}

void ScrollRectTable::Register() {
  using C = ScrollRectTable;
  TypeRegistry::Get()
      .ComponentType<C>("ScrollRectTable")
      .Field("content", &C::content)
      .Field("items", &C::items)
      .Field("currentIndex", &C::currentIndex)
      .Field("origionPos", &C::origionPos)
      .Field("indexMarkParent", &C::indexMarkParent)
      .Field("indexImgs", &C::indexImgs)
      .Field("indexPrefab", &C::indexPrefab)
      .Field("lightImg", &C::lightImg)
      .Field("darkImg", &C::darkImg)
      .Field("canDragMove", &C::canDragMove)
      .Field("lockFirstPage", &C::lockFirstPage)
      .Field("zhuoZiView", &C::zhuoZiView)
      .Field("showZhuoZiIndexs", &C::showZhuoZiIndexs)
      .Field("changeIndexMsg", &C::changeIndexMsg)
      .Field("leftBtn", &C::leftBtn)
      .Field("rightBtn", &C::rightBtn)
      .Method("Init", &C::Init)
      .Method("MoveLeft", &C::MoveLeft)
      .Method("MoveRight", &C::MoveRight)
      .Method("MoveTo", &C::MoveTo)
      .Method("ChangeIndex", &C::ChangeIndex)
      .Method("IndexUpdate", &C::IndexUpdate)
      .Method("ShowAllItemStandBy", &C::ShowAllItemStandBy)
      .Method("ShowAllItem", &C::ShowAllItem)
      .Method("EditorInit", &C::EditorInit);
}
