#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "src/core/EngineUse.h"

// The objects a trigger of the building puzzle touches (its component's collisionGOs): each once, in
// the order they came. In a pile of pieces each lists every other, so a listed object is kept as its
// id alone, and read as the object when the list is read (empty once it is destroyed); ids that share
// their high half, as the ids of one run of the game do, are kept as their low half. Contacts mostly
// come in the order of the colliders' creation, which is the order of their ids: while they do, the
// list is sorted and is its own index. One that comes out of that order gives the list a sorted index
// beside it, dropped again once the list is back in order. Either way, whether an object is listed is a
// binary search, not a scan.
class ContactList {
 public:
  // One listed object.
  class Entry {
   public:
    explicit Entry(uint64_t id = 0) : id_(id) {}
    uint64_t Id() const { return id_; }
    // The object while it lives; none once it is destroyed.
    SceneObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

   private:
    uint64_t id_;
  };

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = Entry;
    using reference = Entry;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const ContactList* list, size_t i) : list_(list), i_(i) {}
    Entry operator*() const { return Entry(list_->IdAt(i_)); }
    Entry operator[](difference_type n) const { return Entry(list_->IdAt(i_ + static_cast<size_t>(n))); }
    const_iterator& operator++() { ++i_; return *this; }
    const_iterator operator++(int) { auto t = *this; ++i_; return t; }
    const_iterator& operator--() { --i_; return *this; }
    const_iterator operator--(int) { auto t = *this; --i_; return t; }
    const_iterator& operator+=(difference_type n) { i_ += static_cast<size_t>(n); return *this; }
    const_iterator& operator-=(difference_type n) { i_ -= static_cast<size_t>(n); return *this; }
    friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
    friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
    friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const_iterator a, const_iterator b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const_iterator a, const_iterator b) { return a.i_ == b.i_; }
    friend auto operator<=>(const_iterator a, const_iterator b) { return a.i_ <=> b.i_; }

   private:
    const ContactList* list_ = nullptr;
    size_t i_ = 0;
  };

  size_t size() const { return wide_ ? wideIds_.size() : ids_.size(); }
  bool empty() const { return size() == 0; }
  Entry operator[](size_t i) const { return Entry(IdAt(i)); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The id of the i-th listed object, in the order they came.
  uint64_t IdAt(size_t i) const { return wide_ ? wideIds_[i] : high_ | ids_[i]; }

  // Appends o unless it is listed already.
  void Add(const SceneObject* o) {
    if (o) Add(o->InstanceId());
  }
  void Add(uint64_t id) {
    // Past every listed id, as contacts mostly come, with room: it goes last, known from the list's
    // own fields without reading its end.
    if (id > max_ && descents_ == 0 && !wide_ && (id & kHigh) == high_ && !ids_.empty() &&
        ids_.size() < ids_.capacity()) {
      ++probes_;
      max_ = id;
      ids_.push_back(static_cast<uint32_t>(id));
      return;
    }
    AddSlow(id);
  }
  // The objects of a run of enters told at once, each unless listed already; unless allLive, only
  // those whose collider lives.
  void Add(const ContactPartner* others, size_t count, bool allLive);
  // Drops the object of this id when listed, whether or not it still lives.
  void Remove(uint64_t id);
  void Clear();
  // The list as given (a scene file's, a copy's), in that order.
  void Assign(const std::vector<uint64_t>& ids);
  std::vector<uint64_t> Ids() const;
  // The bytes it holds, by capacity.
  size_t Bytes() const {
    return (ids_.capacity() + index_.capacity()) * sizeof(uint32_t) +
           (wideIds_.capacity() + wideIndex_.capacity()) * sizeof(uint64_t);
  }

  // The other side's object of a contact a handler is told, by its id: named by the contact pass
  // while it tells of the contact (the piece beside does not have to be read), else by the
  // collider, whose object it is.
  static uint64_t IdOf(const Collider2D* other) {
    const uint64_t id = Physics2D::ContactOtherObjectId();
    return id ? id : IdOfCollider(other);
  }

  // Ids compared by every list's index since the program started: the work of finding whether an
  // object is listed, which grows with the log of a list's length, not with the length.
  static long long Probes() { return probes_; }

 private:
  static constexpr uint64_t kHigh = ~uint64_t{0xffffffff};

  void AddSlow(uint64_t id);
  // Keeps every id whole from now on: one came with another high half.
  void Widen();
  template <class T>
  void AddTo(std::vector<T>& ids, std::vector<T>& index, T key);
  template <class T>
  void RemoveFrom(std::vector<T>& ids, std::vector<T>& index, T key);
  void Reindex();
  static uint64_t IdOfCollider(const Collider2D* other);

  // Kept first: a contact's enter reads these alone.
  std::vector<uint32_t> ids_;  // the low halves, in the order they came
  uint64_t high_ = 0;          // the high half they share
  uint64_t max_ = 0;           // the largest listed id; 0 when empty
  size_t descents_ = 0;        // places where an id is followed by a smaller one
  bool wide_ = false;          // the ids are kept whole, in wideIds_
  std::vector<uint32_t> index_;        // sorted; empty while ids_ is sorted itself
  std::vector<uint64_t> wideIds_, wideIndex_;
  static inline long long probes_ = 0;
};

namespace engine {

// Read and written as a list of object references; a copy's references into the copied tree move to
// the copies.
template <>
struct FieldCodec<ContactList> {
  static bool Read(const Json& j, ContactList& out, ReadContext& ctx);
  static Json Write(const ContactList& list, WriteContext& ctx);
  static void Copy(ContactList& dst, const ContactList& src, CopyContext& ctx);
};

}  // namespace engine
