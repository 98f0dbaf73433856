// Replaces the global allocation functions of a test binary so it can tell how much it holds.
#include "tests/support/HeapBytes.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Each block carries its size in front, aligned as malloc aligns.
constexpr size_t kHead = alignof(std::max_align_t);
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void* Take(size_t n) {
  auto* raw = static_cast<char*>(std::malloc(n + kHead));
  if (!raw) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(raw) = n;
  const size_t live = g_live += n;
  size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return raw + kHead;
}

void Give(void* p) {
  if (!p) return;
  char* raw = static_cast<char*>(p) - kHead;
  g_live -= *reinterpret_cast<size_t*>(raw);
  std::free(raw);
}
}  // namespace

size_t HeapLiveBytes() { return g_live.load(); }
size_t HeapPeakBytes() { return g_peak.load(); }
void ResetHeapPeak() { g_peak = g_live.load(); }

void* operator new(std::size_t n) { return Take(n); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
// The nothrow forms too (the standard library's temporary buffers take them): left to a sanitizer's own
// allocator they would be freed here, by another allocator than the one that made them.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
