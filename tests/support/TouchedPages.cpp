#include "tests/support/TouchedPages.h"

#include <signal.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace touched {
namespace {

constexpr size_t kArenaBytes = size_t(2) << 30;
// Pages left readable at once: more than a linear pass keeps in use (its input, output and the
// containers it walks), fewer than any store's text.
constexpr size_t kOpen = 64;
constexpr long kMostFaults = 2000000;

char* g_base = nullptr;
size_t g_used = 0;
bool g_on = false;
volatile sig_atomic_t g_counting = 0;
long g_faults = 0;
char* g_open[kOpen];
size_t g_next = 0;

bool InArena(const void* p) {
  return g_base && static_cast<const char*>(p) >= g_base && static_cast<const char*>(p) < g_base + kArenaBytes;
}

void OnFault(int, siginfo_t* info, void*) {
  char* at = static_cast<char*>(info->si_addr);
  if (!g_counting || !InArena(at)) {
    // Not ours: the fault happens again with the default action.
    ::signal(SIGSEGV, SIG_DFL);
    return;
  }
  if (++g_faults > kMostFaults) {
    ::mprotect(g_base, kArenaBytes, PROT_READ | PROT_WRITE);
    g_counting = 0;
    return;
  }
  char* page = g_base + static_cast<size_t>(at - g_base) / kPageBytes * kPageBytes;
  if (g_open[g_next]) ::mprotect(g_open[g_next], kPageBytes, PROT_NONE);
  ::mprotect(page, kPageBytes, PROT_READ | PROT_WRITE);
  g_open[g_next] = page;
  g_next = (g_next + 1) % kOpen;
}

void Reserve() {
  if (g_base) return;
  void* p = ::mmap(nullptr, kArenaBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) std::abort();
  g_base = static_cast<char*>(p);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = OnFault;
  sa.sa_flags = SA_SIGINFO | SA_NODEFER;
  ::sigaction(SIGSEGV, &sa, nullptr);
}

}  // namespace

void ArenaOn() {
  Reserve();
  g_on = true;
}
void ArenaOff() { g_on = false; }
long AllocatedBytes() { return static_cast<long>(g_used); }

void StartCounting() {
  std::memset(g_open, 0, sizeof g_open);
  g_next = 0;
  g_faults = 0;
  ::mprotect(g_base, kArenaBytes, PROT_NONE);
  g_counting = 1;
}

long StopCounting() {
  const bool whole = g_counting;
  g_counting = 0;
  ::mprotect(g_base, kArenaBytes, PROT_READ | PROT_WRITE);
  return whole ? g_faults : kMostFaults;
}

}  // namespace touched

void* operator new(std::size_t n) {
  using namespace touched;
  if (g_on) {
    // Never reused: what is freed in the arena stays where it was.
    const size_t at = (g_used + 15) & ~size_t(15);
    if (at + n > kArenaBytes) throw std::bad_alloc();
    g_used = at + n;
    return g_base + at;
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  if (!touched::InArena(p)) std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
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
