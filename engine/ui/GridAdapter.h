#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class ScrollRect;
class SceneObject;
class UIRect;

// One cell of a grid: a copy of the cell template, filled again for whichever item it shows.
class CellViewsHolder {
 public:
  virtual ~CellViewsHolder() = default;
  Ref<UIRect> root;   // the cell object
  Ref<UIRect> views;  // what shows the item: the cell's first child, or the cell itself when it has none
  // The item shown; -1 while the cell shows none.
  int ItemIndex() const { return itemIndex_; }
  // Runs once when the cell is made. Overrides call it first, then look up their own components.
  virtual void CollectViews();

 private:
  friend class GridAdapterBase;
  int itemIndex_ = -1;
};

// A scroll view's grid for long lists of items. It keeps cell objects only for the lines in view
// (rows of a vertical grid, columns of a horizontal one) and fills them again as the content
// scrolls, so a thousand items cost a screenful of cells. It sits beside a ScrollRect and lays out
// the ScrollRect's content: anchored at the top left, as long as the lines need.
// Objects: content -> "Line" -> cell (copies of cellTemplate). Subclasses fill cells
// (GridAdapter<Holder> below); the list of items is theirs, the adapter only knows its count.
class GridAdapterBase : public Component {
 public:
  Ref<SceneObject> cellTemplate;  // its rectangle, or a LayoutElement's preferred size, sizes every cell
  Ref<ScrollRect> scrollRect;     // none: the one on this object
  bool horizontal = false;        // lines are columns scrolled sideways
  int cellsPerLine = 0;           // 0: as many as fit across the viewport
  Vec2 spacing{};
  float padding = 0;

  int ItemCount() const { return itemCount_; }
  // Notices of the item list: a new list (scrolled back to the start), items inserted or removed.
  void ResetItems(int count);
  void InsertItems(int index, int count);
  void RemoveItems(int index, int count);
  // Fills every cell in view again.
  void Refresh();
  // Makes the cells afresh from the template (after its size changed); the scroll position stays.
  void Reinitialize();

  // Brings the item's line to the start of the view (as far as the content allows).
  void ScrollTo(int itemIndex);
  // The same over unscaled seconds with an ease in and out, replacing a scroll that runs; done
  // runs when it arrives. A drag of the view cancels it.
  void SmoothScrollTo(int itemIndex, float duration, std::function<void()> done = {});
  bool IsSmoothScrolling() const { return smooth_.active; }
  // Content scrolled past its start, in canvas units along the scroll axis.
  float ScrollOffset() const;

  // Cells showing an item, in item order ("place" 0 is the first in view).
  int VisibleCellCount() const;
  CellViewsHolder* GetCellViewsHolder(int place) const;
  CellViewsHolder* GetCellViewsHolderIfVisible(int itemIndex) const;
  Vec2 CellSize() const { return cellSize_; }
  int CellsPerLine() const { return cellsPerLine_; }
  // Cell objects made so far (recycled ones included).
  int CellObjectCount() const;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  static void Register();

 protected:
  virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder() = 0;
  virtual void FillCell(CellViewsHolder& cell) = 0;

 private:
  struct Line {
    Ref<UIRect> rect;
    int index = -1;  // -1: free for reuse
    std::vector<std::unique_ptr<CellViewsHolder>> cells;
  };
  struct SmoothScroll {
    bool active = false;
    float from = 0, to = 0, elapsed = 0, duration = 0;
    std::function<void()> done;
  };
  bool EnsureInitialized();
  ScrollRect* Scroll() const;
  UIRect* Viewport() const;
  UIRect* Content() const;
  int LineCount() const;
  float Pitch() const;
  float MaxOffset() const;
  float OffsetOf(int itemIndex) const;
  void SetOffset(float offset);
  void LayoutContent();
  void UpdateLines(bool refill);
  Line& AcquireLine();
  void PlaceLine(Line& line);
  void FillLine(Line& line);
  void DestroyLines();

  bool initialized_ = false;
  int itemCount_ = 0;
  int cellsPerLine_ = 1;
  Vec2 cellSize_{100, 100};
  float lastOffset_ = 0;
  std::vector<Line> lines_;
  SmoothScroll smooth_;
  mutable std::vector<CellViewsHolder*> visible_;
  mutable bool visibleDirty_ = true;
};

// The adapter a game grid derives from, with its own cell record:
//   class MyGrid : public GridAdapter<MyHolder> { void UpdateCellViewsHolder(MyHolder& c) override; };
template <class Holder>
class GridAdapter : public GridAdapterBase {
 public:
  Holder* GetCell(int place) const { return static_cast<Holder*>(GetCellViewsHolder(place)); }
  Holder* GetCellIfVisible(int itemIndex) const { return static_cast<Holder*>(GetCellViewsHolderIfVisible(itemIndex)); }

 protected:
  // Shows item cell.ItemIndex() in the cell.
  virtual void UpdateCellViewsHolder(Holder& cell) = 0;

 private:
  std::unique_ptr<CellViewsHolder> CreateViewsHolder() final { return std::make_unique<Holder>(); }
  void FillCell(CellViewsHolder& cell) final { UpdateCellViewsHolder(static_cast<Holder&>(cell)); }
};

// The warning of a refused change to an AdapterList.
void LogAdapterListOutside(const char* what, int index, int count);

// A plain list of items that tells its adapter of every change. It is meant as a member of that
// adapter (built with `this`), so the two live and die together.
template <class T>
class AdapterList {
 public:
  explicit AdapterList(GridAdapterBase* adapter = nullptr) : adapter_(adapter) {}

  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
  T& operator[](int index) { return items_[static_cast<size_t>(index)]; }
  const std::vector<T>& Items() const { return items_; }

  void ResetItems(std::vector<T> items) {
    items_ = std::move(items);
    if (adapter_) adapter_->ResetItems(Count());
  }
  void InsertItems(int index, const std::vector<T>& items) {
    if (index < 0 || index > Count()) {
      LogAdapterListOutside("insert at", index, Count());
      return;
    }
    items_.insert(items_.begin() + index, items.begin(), items.end());
    if (adapter_) adapter_->InsertItems(index, static_cast<int>(items.size()));
  }
  void RemoveItems(int index, int count) {
    if (index < 0 || count < 0 || index + count > Count()) {
      LogAdapterListOutside("remove from", index, Count());
      return;
    }
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    if (adapter_) adapter_->RemoveItems(index, count);
  }

 private:
  GridAdapterBase* adapter_;
  std::vector<T> items_;
};

}  // namespace engine
