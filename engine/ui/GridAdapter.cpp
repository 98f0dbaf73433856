/*
 * Shows a long item list with a small pool of line objects that are moved and filled again as the
 * content scrolls. ResetItems, InsertItems and RemoveItems store the new count, pass through
 * EnsureInitialized, which measures the template, and end in UpdateLines, where lines are freed,
 * acquired, placed and filled. The content's anchored position is the only record of where the
 * grid is scrolled to; OnAfterFrame compares it with the last offset handled to catch moves made
 * elsewhere. Lookups by place read a sorted cache that UpdateLines marks stale.
 */
#include "engine/ui/GridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

const Vec2 kTopLeft{0, 1};

// Along reads the scroll axis and Across the other one, so the same measuring code serves vertical
// and horizontal grids.
float Along(Vec2 v, bool horizontal) { return horizontal ? v.x : v.y; }
float Across(Vec2 v, bool horizontal) { return horizontal ? v.y : v.x; }

}  // namespace

void LogAdapterListOutside(const char* what, int index, int count) {
  Log::Warning("AdapterList: cannot " + std::string(what) + " " + std::to_string(index) + " in a list of " +
               std::to_string(count) + "; nothing changed");
}

void CellViewsHolder::CollectViews() {
  UIRect* r = root.Get();
  // The cell itself stands in unless a living child is found below.
  views = r;
  if (!r) return;
  for (auto& child : r->GetObject()->Children())
    if (!child->IsDestroyed()) {
      views = child->GetRect();
      break;
    }
}

ScrollRect* GridAdapterBase::Scroll() const {
  if (ScrollRect* s = scrollRect.Get()) return s;
  return GetObject()->GetComponent<ScrollRect>();
}

UIRect* GridAdapterBase::Content() const {
  ScrollRect* s = Scroll();
  return s ? s->content.Get() : nullptr;
}

UIRect* GridAdapterBase::Viewport() const {
  ScrollRect* s = Scroll();
  return s ? s->ViewRect() : nullptr;
}

// Does its work until it first succeeds. A failure leaves initialized_ false, so a later call
// tries again, with the item count already stored by then.
bool GridAdapterBase::EnsureInitialized() {
  if (initialized_) return true;
  UIRect* content = Content();
  UIRect* view = Viewport();
  if (!content || !view) {
    Log::Error(Name() + ": the grid needs a ScrollRect with its content set");
    return false;
  }
  SceneObject* tpl = cellTemplate.Get();
  if (!tpl || !tpl->GetRect()) {
    Log::Error(Name() + ": the grid has no cell template with a rectangle");
    return false;
  }
  UIRect* tr = tpl->GetRect();
  Vec2 size = tr->Size();
  // A negative preferred size leaves that axis at the template's own size.
  if (auto* le = tpl->GetComponent<LayoutElement>()) {
    if (le->preferredWidth >= 0) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0) size.y = le->preferredHeight;
  }
  cellSize_ = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
  if (cellsPerLine > 0) {
    cellsPerLine_ = cellsPerLine;
  } else {
    // n cells need only n - 1 gaps, so one spacing is added to the room before dividing by cell
    // plus spacing. A view 340 across with padding 10, spacing 10 and cells of 100 gives 330 / 110
    // = 3 cells.
    float room = Across(view->Size(), horizontal) - 2 * padding + Across(spacing, horizontal);
    cellsPerLine_ = std::max(1, static_cast<int>(std::floor(room / (Across(cellSize_, horizontal) + Across(spacing, horizontal)))));
  }
  // The anchors stretch the content across the scroll axis, which is why LayoutContent can give a
  // size delta of 0 there.
  if (horizontal) {
    content->SetAnchors({0, 0}, {0, 1});
  } else {
    content->SetAnchors({0, 1}, {1, 1});
  }
  content->SetPivot(kTopLeft);
  initialized_ = true;
  LayoutContent();
  // The content may now be shorter than the position it was left at, so the offset is brought back
  // into range.
  SetOffset(std::clamp(ScrollOffset(), 0.0f, MaxOffset()));
  return true;
}

// Rounds up so that a part-filled last line counts: 10 items at 4 per line give 13 / 4 = 3, and no
// items give 0.
int GridAdapterBase::LineCount() const { return (itemCount_ + cellsPerLine_ - 1) / cellsPerLine_; }

float GridAdapterBase::Pitch() const { return Along(cellSize_, horizontal) + Along(spacing, horizontal); }

float GridAdapterBase::MaxOffset() const {
  UIRect* content = Content();
  UIRect* view = Viewport();
  if (!content || !view) return 0;
  return std::max(0.0f, Along(content->Size(), horizontal) - Along(view->Size(), horizontal));
}

float GridAdapterBase::ScrollOffset() const {
  UIRect* content = Content();
  if (!content) return 0;
  // Scrolling on moves the content left (x falls) or up (y rises), hence the sign for horizontal
  // grids; SetOffset applies the reverse.
  return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

void GridAdapterBase::SetOffset(float offset) {
  UIRect* content = Content();
  if (!content) return;
  Vec2 p = content->AnchoredPosition();
  if (horizontal)
    p.x = -offset;
  else
    p.y = offset;
  content->SetAnchoredPosition(p);
}

float GridAdapterBase::OffsetOf(int itemIndex) const {
  if (itemCount_ == 0) return 0;
  int line = std::clamp(itemIndex, 0, itemCount_ - 1) / cellsPerLine_;
  return std::clamp(line * Pitch(), 0.0f, MaxOffset());
}

void GridAdapterBase::LayoutContent() {
  UIRect* content = Content();
  int lines = LineCount();
  // The last line has no gap after it: 3 lines at pitch 110 with spacing 10 and padding 10 take 20
  // + 330 - 10 = 340.
  float length = lines == 0 ? 0 : 2 * padding + lines * Pitch() - Along(spacing, horizontal);
  content->SetSizeDelta(horizontal ? Vec2{length, 0} : Vec2{0, length});
}

void GridAdapterBase::PlaceLine(Line& line) {
  UIRect* r = line.rect.Get();
  if (!r) return;
  float cross = cellsPerLine_ * Across(cellSize_, horizontal) + (cellsPerLine_ - 1) * Across(spacing, horizontal);
  float along = padding + line.index * Pitch();
  r->SetAnchors(kTopLeft, kTopLeft);
  r->SetPivot(kTopLeft);
  if (horizontal) {
    r->SetSizeDelta({cellSize_.x, cross});
    r->SetAnchoredPosition({along, -padding});
  } else {
    r->SetSizeDelta({cross, cellSize_.y});
    r->SetAnchoredPosition({padding, -along});
  }
}

// Reuses a freed line whose object still exists, or builds a new one with its full set of cells.
// The reference points into lines_, so it holds only until that vector next grows or is cleared.
GridAdapterBase::Line& GridAdapterBase::AcquireLine() {
  for (auto& line : lines_)
    if (line.index < 0 && line.rect.Get()) return line;
  Line& line = lines_.emplace_back();
  SceneObject* o = SceneObject::Create("Line", Content(), true);
  line.rect = o->GetRect();
  SceneObject* tpl = cellTemplate.Get();
  for (int k = 0; k < cellsPerLine_ && tpl; ++k) {
    SceneObject* cell = CreateCopy(tpl, line.rect.Get());
    cell->SetActive(true);
    UIRect* cr = cell->GetRect();
    Vec2 pivot = cr->Pivot();
    Vec2 corner = horizontal ? Vec2{0, -k * (cellSize_.y + spacing.y)} : Vec2{k * (cellSize_.x + spacing.x), 0};
    cr->SetAnchors(kTopLeft, kTopLeft);
    cr->SetSizeDelta(cellSize_);
    // The anchored position is that of the pivot, not the corner. With cells of 100, spacing 10
    // and a centred pivot, cell 1 of a row has its corner at (110, 0) and is placed at (160, -50).
    cr->SetAnchoredPosition({corner.x + pivot.x * cellSize_.x, corner.y - (1 - pivot.y) * cellSize_.y});
    auto holder = CreateViewsHolder();
    // CollectViews starts from root, so root has to be set first.
    holder->root = cr;
    holder->CollectViews();
    line.cells.push_back(std::move(holder));
  }
  return line;
}

void GridAdapterBase::FillLine(Line& line) {
  for (size_t k = 0; k < line.cells.size(); ++k) {
    CellViewsHolder& cell = *line.cells[k];
    UIRect* r = cell.root.Get();
    if (!r) continue;
    int item = line.index * cellsPerLine_ + static_cast<int>(k);
    bool shows = item < itemCount_;
    cell.itemIndex_ = shows ? item : -1;
    r->GetObject()->SetActive(shows);
    if (shows) FillCell(cell);
  }
}

// Matches the lines to the current offset. With refill false, lines that stay in view keep their
// contents and only those coming into view are filled; a changed list needs true, since the same
// cell may now stand for another item.
void GridAdapterBase::UpdateLines(bool refill) {
  if (!initialized_) return;
  float offset = ScrollOffset();
  lastOffset_ = offset;
  int lines = LineCount();
  // This empty range stays when there is nothing to show, and the loop below then frees every
  // line.
  int first = 0, last = -1;
  UIRect* view = Viewport();
  if (lines > 0 && view) {
    // With pitch 110, cells of 100, padding 10, a view of 300 and offset 250, first is floor(140 /
    // 110) + 1 = 2 and last is floor(540 / 110) = 4.
    float pitch = Pitch();
    // A line is in view once its far edge has passed the start of the view, until its near edge passes the end.
    first = std::max(0, static_cast<int>(std::floor((offset - padding - Along(cellSize_, horizontal)) / pitch)) + 1);
    last = std::min(lines - 1, static_cast<int>(std::floor((offset + Along(view->Size(), horizontal) - padding) / pitch)));
  }
  // Lines that left the view are freed before new ones are acquired, so the same pass can reuse
  // them.
  for (auto& line : lines_) {
    if (line.index < 0) continue;
    if (line.index < first || line.index > last) {
      line.index = -1;
      if (UIRect* r = line.rect.Get()) r->GetObject()->SetActive(false);
      visibleDirty_ = true;
    } else if (refill) {
      FillLine(line);
      visibleDirty_ = true;
    }
  }
  for (int i = first; i <= last; ++i) {
    bool present = std::any_of(lines_.begin(), lines_.end(), [i](const Line& l) { return l.index == i; });
    if (present) continue;
    Line& line = AcquireLine();
    line.index = i;
    PlaceLine(line);
    line.rect->GetObject()->SetActive(true);
    FillLine(line);
    visibleDirty_ = true;
  }
}

void GridAdapterBase::DestroyLines() {
  for (auto& line : lines_)
    if (UIRect* r = line.rect.Get()) DestroyNow(r->GetObject());
  lines_.clear();
  // visible_ holds plain pointers to the cells just destroyed; the flag has it rebuilt before the
  // next lookup by place.
  visibleDirty_ = true;
}

void GridAdapterBase::ResetItems(int count) {
  itemCount_ = std::max(0, count);
  // Drops a running smooth scroll without calling its done.
  smooth_ = {};
  if (!EnsureInitialized()) return;
  LayoutContent();
  if (ScrollRect* s = Scroll()) s->StopMovement();
  SetOffset(0);
  UpdateLines(true);
}

void GridAdapterBase::InsertItems(int index, int count) {
  if (index < 0 || index > itemCount_ || count < 0) {
    Log::Warning(Name() + ": cannot insert " + std::to_string(count) + " items at " + std::to_string(index) +
                 " in a grid of " + std::to_string(itemCount_));
    return;
  }
  // The scroll offset is left alone, so items inserted ahead of the view push later ones along
  // under it.
  itemCount_ += count;
  if (!EnsureInitialized()) return;
  LayoutContent();
  UpdateLines(true);
}

void GridAdapterBase::RemoveItems(int index, int count) {
  if (index < 0 || count < 0 || index + count > itemCount_) {
    Log::Warning(Name() + ": cannot remove " + std::to_string(count) + " items from " + std::to_string(index) +
                 " in a grid of " + std::to_string(itemCount_));
    return;
  }
  itemCount_ -= count;
  if (!EnsureInitialized()) return;
  LayoutContent();
  // Fewer lines can leave the offset past the new end, so it is pulled back before the lines in
  // view are chosen.
  SetOffset(std::min(ScrollOffset(), MaxOffset()));
  UpdateLines(true);
}

void GridAdapterBase::Refresh() {
  if (EnsureInitialized()) UpdateLines(true);
}

void GridAdapterBase::Reinitialize() {
  // The old lines carry the old cell size and number of cells per line, so they go before the
  // template is measured again.
  DestroyLines();
  initialized_ = false;
  if (EnsureInitialized()) UpdateLines(true);
}

void GridAdapterBase::ScrollTo(int itemIndex) {
  smooth_ = {};
  if (!EnsureInitialized()) return;
  if (ScrollRect* s = Scroll()) s->StopMovement();
  SetOffset(OffsetOf(itemIndex));
  UpdateLines(false);
}

void GridAdapterBase::SmoothScrollTo(int itemIndex, float duration, std::function<void()> done) {
  if (!EnsureInitialized()) return;
  // A duration of zero or less jumps at once, which also keeps OnFrame from dividing by zero.
  if (duration <= 0) {
    ScrollTo(itemIndex);
    if (done) done();
    return;
  }
  smooth_.active = true;
  smooth_.from = ScrollOffset();
  smooth_.to = OffsetOf(itemIndex);
  smooth_.elapsed = 0;
  smooth_.duration = duration;
  smooth_.done = std::move(done);
}

int GridAdapterBase::VisibleCellCount() const {
  // Called only to bring visible_ up to date.
  GetCellViewsHolder(0);
  return static_cast<int>(visible_.size());
}

CellViewsHolder* GridAdapterBase::GetCellViewsHolder(int place) const {
  if (visibleDirty_) {
    visible_.clear();
    for (auto& line : lines_)
      if (line.index >= 0)
        for (auto& cell : line.cells)
          if (cell->itemIndex_ >= 0) visible_.push_back(cell.get());
    // Reused lines sit in lines_ in any order, so the cells are sorted by item.
    std::sort(visible_.begin(), visible_.end(),
              [](const CellViewsHolder* a, const CellViewsHolder* b) { return a->itemIndex_ < b->itemIndex_; });
    visibleDirty_ = false;
  }
  if (place < 0 || place >= static_cast<int>(visible_.size())) return nullptr;
  return visible_[static_cast<size_t>(place)];
}

CellViewsHolder* GridAdapterBase::GetCellViewsHolderIfVisible(int itemIndex) const {
  // Empty cells hold -1, so a negative index would otherwise match one of them.
  if (itemIndex < 0) return nullptr;
  for (auto& line : lines_)
    if (line.index >= 0)
      for (auto& cell : line.cells)
        if (cell->itemIndex_ == itemIndex) return cell.get();
  return nullptr;
}

int GridAdapterBase::CellObjectCount() const {
  int n = 0;
  for (auto& line : lines_) n += static_cast<int>(line.cells.size());
  return n;
}

void GridAdapterBase::OnFirstFrame() {
  // Lines already filled by an earlier ResetItems are kept as they are.
  if (EnsureInitialized()) UpdateLines(false);
}

void GridAdapterBase::OnFrame() {
  if (!initialized_ || !smooth_.active) return;
  ScrollRect* s = Scroll();
  if (s && s->IsDragging()) {
    smooth_ = {};
    return;
  }
  smooth_.elapsed += Clock::UnscaledDeltaTime();
  float t = std::min(1.0f, smooth_.elapsed / smooth_.duration);
  // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time covers
  // half.
  float eased = t * t * (3 - 2 * t);
  if (s) s->StopMovement();
  SetOffset(smooth_.from + (smooth_.to - smooth_.from) * eased);
  UpdateLines(false);
  if (t < 1) return;
  // The callback is moved out and the state cleared before it runs, so a new smooth scroll started
  // inside it is not wiped.
  auto done = std::move(smooth_.done);
  smooth_ = {};
  if (done) done();
}

void GridAdapterBase::OnAfterFrame() {
  // UpdateLines records the offset it handled, so a frame without scrolling costs one comparison.
  if (initialized_ && ScrollOffset() != lastOffset_) UpdateLines(false);
}

void GridAdapterBase::Register() {
  TypeRegistry::Get()
      .ComponentType<GridAdapterBase>("GridAdapter")
      .Field("cellTemplate", &GridAdapterBase::cellTemplate)
      .Field("scrollRect", &GridAdapterBase::scrollRect)
      .Field("horizontal", &GridAdapterBase::horizontal)
      .Field("cellsPerLine", &GridAdapterBase::cellsPerLine)
      .Field("spacing", &GridAdapterBase::spacing)
      .Field("padding", &GridAdapterBase::padding)
      .Method("Refresh", &GridAdapterBase::Refresh)
      .Method("Reinitialize", &GridAdapterBase::Reinitialize)
      .Method("ScrollTo", &GridAdapterBase::ScrollTo);
}

}  // namespace engine
