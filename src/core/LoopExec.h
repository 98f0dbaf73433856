#pragma once
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "src/core/Singleton.h"

// A periodic action: the function, plus who and what it is, so Remove(action) can find it again.
struct LoopAction {
  std::function<void()> fn;
  const void* receiver = nullptr;
  unsigned char method[16] = {};

  LoopAction() = default;
  LoopAction(std::function<void()> f) : fn(std::move(f)) {}  // NOLINT: an action with no identity
  template <class T>
  static LoopAction Of(T* receiver, void (T::*m)()) {
    LoopAction a([receiver, m] { (receiver->*m)(); });
    a.receiver = receiver;
    static_assert(sizeof(m) <= sizeof(a.method));
    std::memcpy(a.method, &m, sizeof(m));
    return a;
  }
  bool SameAs(const LoopAction& o) const {
    return receiver != nullptr && receiver == o.receiver && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

struct ActionInfo {
  LoopAction loopAction;
  double nextTime = std::numeric_limits<double>::lowest();
  bool IsRandomIntervalTime = false;
  float intervalTime = 0;
  float intervalTimeMin = 0;
  float intervalTimeMax = 0;
  std::string key;
  uint64_t id = 0;
};

// Runs registered actions periodically, each at its own fixed or random interval, under a key.
class LoopExec : public Singleton<LoopExec> {
 public:
  void Add(LoopAction action, float intervalTime, const std::string& key);
  void AddWithRandomTime(LoopAction action, float intervalTimeMin, float intervalTimeMax, const std::string& key);
  void Remove(const LoopAction& action);
  void Remove(const std::string& key);
  void OnFrame() override;
  size_t Count() const { return actions.size(); }

  static void Register();

 private:
  void Insert(ActionInfo info);
  void LowerNextTimeMin();
  std::vector<ActionInfo> actions;
  double nextTimeMin = 0;
  uint64_t nextId_ = 1;
  std::vector<uint64_t> pass_;  // the entries present when a pass starts
};
