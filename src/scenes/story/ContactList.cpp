/*
 * Keeps a set of object ids in arrival order while answering membership by binary search. The ids
 * are held as low halves or whole, and in either form a sorted index exists just while descents_
 * is above zero. Adding, removing and assigning must therefore keep the ids, the index, descents_
 * and max_ in step, since the quick paths trust these fields without looking at the list. The
 * codec at the end reads, writes and copies the list through the same Assign that rebuilds all of
 * them.
 */
#include "src/scenes/story/ContactList.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Runtime.h"
#include "engine/object/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

// Looked up afresh on each call, so a destroyed object reads as null. Id 0, no current runtime or
// no World service give null too.
SceneObject* ContactList::Entry::Get() const {
  if (id_ == 0 || !Runtime::HasCurrent()) return nullptr;
  World* w = Runtime::Current().FindService<World>();
  return w ? w->ObjectById(id_) : nullptr;
}

namespace {


// Where key is or would go in sorted.
template <class T>
typename std::vector<T>::iterator Find(std::vector<T>& sorted, T key, long long& probes) {
  // This shortcut adds nothing to probes. The result may be end() or a larger key, so callers
  // compare it with the key before using it.
  if (!sorted.empty() && sorted.back() == key) return sorted.end() - 1;  // often the newest ends
  return std::lower_bound(sorted.begin(), sorted.end(), key, [&](T a, T b) {
    ++probes;
    return a < b;
  });
}

// Room for one more: for all the enters the contact pass has still to tell, when it is telling them
// (a pile's first frame brings each piece one from every other), else by half again.
template <class T>
void Grow(std::vector<T>& v) {
  // With 100 ids in a full vector and no enters coming, this reserves 100 + max(0, 50, 4) = 150;
  // an empty one gets 4.
  if (v.size() == v.capacity())
    v.reserve(v.size() + std::max<size_t>({Physics2D::ContactEntersComing(), v.size() / 2, 4}));
}

}  // namespace

uint64_t ContactList::IdOfCollider(const Collider2D* other) {
  return IsAlive(other) ? other->GetObject()->InstanceId() : 0;
}

template <class T>
void ContactList::AddTo(std::vector<T>& ids, std::vector<T>& index, T key) {
  // A key above the last arrival is new only if that arrival is also the largest. With arrivals 5,
  // 9, 3, key 7 passes the first test but not the second, since the index ends in 9, and goes on
  // to the search; 12 passes both and is appended to both lists.
  if (ids.empty() || key > ids.back()) {
    if (descents_ == 0 || key > index.back()) {
      Grow(ids);
      ids.push_back(key);
      if (descents_ > 0) {
        Grow(index);
        index.push_back(key);
      }
      return;
    }
  }
  std::vector<T>& sorted = descents_ == 0 ? ids : index;
  auto at = Find(sorted, key, probes_);
  if (at != sorted.end() && *at == key) return;
  // Kept as an offset because growing the index invalidates iterators. It also carries over from
  // ids to the index, which starts as a copy of ids. Adding 7 to 5, 9 gives place 1, index 5, 7, 9
  // and arrivals 5, 9, 7.
  const auto place = at - sorted.begin();
  if (descents_ == 0) {
    // Out of order: from now on the list keeps its arrival order beside a sorted index.
    index.reserve(ids.capacity() + 1);
    index.assign(ids.begin(), ids.end());
  } else {
    Grow(index);
  }
  index.insert(index.begin() + place, key);
  // Must be tested before the key is appended, while back() is still its predecessor. After 5, 9,
  // 7 the count is 1; adding 8 then leaves it at 1, because 7 is not above 8.
  if (ids.back() > key) ++descents_;
  Grow(ids);
  ids.push_back(key);
}

// Takes what the inline Add could not settle from its fields: a first id, a full vector, a
// different high half, an id out of order or one already listed. Id 0 is ignored.
void ContactList::AddSlow(uint64_t id) {
  if (id == 0) return;
  ++probes_;
  // An emptied list starts over here, so it can leave the wide form and take the high half of its
  // new first id.
  if (empty()) {
    Clear();
    high_ = id & kHigh;
  }
  if (!wide_ && (id & kHigh) != high_) Widen();
  if (wide_)
    AddTo(wideIds_, wideIndex_, id);
  else
    AddTo(ids_, index_, static_cast<uint32_t>(id));
  max_ = std::max(max_, id);
}

void ContactList::Add(const ContactPartner* others, size_t count, bool allLive) {
  // A run past every listed id, in order, of the list's high half, as a pile's runs are: appended
  // in one go, each id still one probe.
  if (allLive && !wide_ && descents_ == 0 && count > 0 && others[0].objectId > max_) {
    const uint64_t high = empty() ? others[0].objectId & kHigh : high_;
    const size_t from = ids_.size();
    if (ids_.capacity() < from + count) ids_.reserve(from + std::max<size_t>(Physics2D::ContactEntersComing(), count));
    ids_.resize(from + count);
    uint32_t* out = ids_.data() + from;
    bool inOrder = true;
    uint64_t last = max_;
    for (size_t i = 0; i < count; ++i) {
      const uint64_t id = others[i].objectId;
      // The strict comparison also turns away a repeat within the run. With max_ 9, the run 12,
      // 15, 14 fails at 14; all three are then added singly, and 14 brings in the sorted index.
      inOrder &= id > last && (id & kHigh) == high;
      last = id;
      out[i] = static_cast<uint32_t>(id);
    }
    if (inOrder) {
      high_ = high;
      max_ = last;
      probes_ += static_cast<long long>(count);
      return;
    }
    ids_.resize(from);
  }
  for (size_t i = 0; i < count; ++i)
    if (allLive || IsAlive(others[i].collider)) Add(others[i].objectId);
}

void ContactList::Widen() {
  wideIds_.clear();
  wideIndex_.clear();
  // Putting the same high half on every id changes no comparison, so arrival order, sorted order,
  // descents_ and max_ all stay valid.
  for (uint32_t low : ids_) wideIds_.push_back(high_ | low);
  for (uint32_t low : index_) wideIndex_.push_back(high_ | low);
  std::vector<uint32_t>().swap(ids_);
  std::vector<uint32_t>().swap(index_);
  wide_ = true;
}

// Erases the key from both lists and corrects descents_ from the neighbours alone. Taking 9 out of
// 5, 9, 7 removes the descent 9 to 7, and the new pair 5, 7 adds none, so the count falls to 0 and
// the index is released.
template <class T>
void ContactList::RemoveFrom(std::vector<T>& ids, std::vector<T>& index, T key) {
  if (descents_ == 0) {
    auto at = Find(ids, key, probes_);
    if (at != ids.end() && *at == key) ids.erase(at);
    return;
  }
  auto at = Find(index, key, probes_);
  if (at == index.end() || *at != key) return;
  index.erase(at);
  // The index tells that the key is listed but not where it stands in arrival order, so a listed
  // key costs a linear scan here; an absent one has already returned.
  const size_t i = static_cast<size_t>(std::find(ids.begin(), ids.end(), key) - ids.begin());
  const bool before = i > 0, after = i + 1 < ids.size();
  if (before && ids[i - 1] > ids[i]) --descents_;
  if (after && ids[i] > ids[i + 1]) --descents_;
  if (before && after && ids[i - 1] > ids[i + 1]) ++descents_;
  ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
  if (descents_ == 0) std::vector<T>().swap(index);
}

void ContactList::Remove(uint64_t id) {
  ++probes_;
  // max_ bounds the list, so a larger id is turned away without a search; an empty list, with max_
  // 0, turns away every id.
  if (id == 0 || id > max_) return;
  if (wide_) {
    RemoveFrom(wideIds_, wideIndex_, id);
  } else {
    if ((id & kHigh) != high_) return;
    RemoveFrom(ids_, index_, static_cast<uint32_t>(id));
  }
  // The removed id may have been the largest. In a sorted list the new largest is the last
  // arrival, otherwise it is the end of the index.
  if (empty())
    max_ = 0;
  else if (descents_ == 0)
    max_ = IdAt(size() - 1);
  else
    max_ = wide_ ? wideIndex_.back() : high_ | index_.back();
}

// Swapping with empty vectors gives the memory back, which clear() would not do.
void ContactList::Clear() {
  std::vector<uint32_t>().swap(ids_);
  std::vector<uint32_t>().swap(index_);
  std::vector<uint64_t>().swap(wideIds_);
  std::vector<uint64_t>().swap(wideIndex_);
  high_ = max_ = 0;
  descents_ = 0;
  wide_ = false;
}

// Rebuilds everything from the given ids without filtering them; the zeros that Read puts in as
// placeholders need their places kept.
void ContactList::Assign(const std::vector<uint64_t>& ids) {
  Clear();
  if (ids.empty()) return;
  high_ = ids[0] & kHigh;
  wide_ = std::any_of(ids.begin(), ids.end(), [&](uint64_t id) { return (id & kHigh) != high_; });
  if (wide_)
    wideIds_ = ids;
  else
    for (uint64_t id : ids) ids_.push_back(static_cast<uint32_t>(id));
  Reindex();
}

std::vector<uint64_t> ContactList::Ids() const {
  std::vector<uint64_t> out;
  out.reserve(size());
  for (size_t i = 0; i < size(); ++i) out.push_back(IdAt(i));
  return out;
}

// Expects empty indexes, as Assign leaves them after Clear. Equal neighbours are no descent, so a
// run of zeros counts as sorted and gets no index.
void ContactList::Reindex() {
  descents_ = 0;
  max_ = 0;
  for (size_t i = 0; i < size(); ++i) {
    if (i > 0) descents_ += IdAt(i - 1) > IdAt(i);
    max_ = std::max(max_, IdAt(i));
  }
  if (descents_ == 0) return;
  if (wide_) {
    wideIndex_ = wideIds_;
    std::sort(wideIndex_.begin(), wideIndex_.end());
  } else {
    index_ = ids_;
    std::sort(index_.begin(), index_.end());
  }
}

namespace engine {

bool FieldCodec<ContactList>::Read(const Json& j, ContactList& out, ReadContext& ctx) {
  out.Clear();
  // A null value reads as an empty list and counts as success.
  if (j.is_null()) return true;
  if (!j.is_array()) return ctx.Fail(std::string("expected a list, got ") + JsonKindName(j));
  // Sized first: each reference fills its place once its object is known.
  out.Assign(std::vector<uint64_t>(j.size(), 0));
  // The callback holds this bare pointer, so the list must stay at its address until its
  // references have been filled in.
  ContactList* target = &out;
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
    auto assign = [target, i](SceneObject* o, const std::string&, int, ReadContext&) {
      // Each fill rebuilds the list through Assign, as one new id can change the order, the
      // maximum or the width. With three places and the second known first, 0, 0, 0 becomes 0, id,
      // 0, which has one descent and so an index. The bounds test covers a list that has become
      // shorter since.
      std::vector<uint64_t> ids = target->Ids();
      if (i < ids.size()) ids[i] = o->InstanceId();
      target->Assign(std::move(ids));
      return true;
    };
    if (!ReadObjectRef(j[i], ctx, assign)) return false;
  }
  return true;
}

Json FieldCodec<ContactList>::Write(const ContactList& list, WriteContext& ctx) {
  Json a = Json::array();
  // A destroyed object is written as a null reference instead of being skipped, so the array keeps
  // the list's length and order.
  for (ContactList::Entry e : list) a.push_back(WriteObjectRef(e.Get(), nullptr, ctx));
  return a;
}

void FieldCodec<ContactList>::Copy(ContactList& dst, const ContactList& src, CopyContext& ctx) {
  std::vector<uint64_t> ids;
  ids.reserve(src.size());
  // Objects that are not live (a template's) are looked for among the copied ones by their ids,
  // gathered once, when the first such one comes.
  std::unordered_map<uint64_t, const Object*> copied;
  bool gathered = false;
  for (ContactList::Entry e : src) {
    if (SceneObject* o = e.Get()) {
      SceneObject* to = ctx.Remap(o);
      // An object without a counterpart in the copy keeps its own id, so the copy goes on pointing
      // at the original.
      ids.push_back(to ? to->InstanceId() : e.Id());
      continue;
    }
    if (!gathered) {
      for (const auto& [from, to] : ctx.map) copied.emplace(from->InstanceId(), to);
      gathered = true;
    }
    auto it = copied.find(e.Id());
    ids.push_back(it != copied.end() ? it->second->InstanceId() : e.Id());
  }
  dst.Assign(std::move(ids));
}

}  // namespace engine
