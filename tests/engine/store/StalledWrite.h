#pragma once
// A process held in the middle of writing a file, where a test wants it: its files may grow to one
// byte, so the write past it raises SIGXFSZ, whose handler tells the test and waits for its word.
// Held, the writer has done all it does before writing (a save has taken its locks and read the
// file); let go, the write fails as on a full disk, and files may grow again.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace storetest {

namespace stall {
inline int g_tell = -1;
inline int g_wait = -1;

inline void OnFileTooLarge(int) {
  char c = '\n';
  (void)!::write(g_tell, "stalled\n", 8);
  while (::read(g_wait, &c, 1) == 1 && c != '\n') {
  }
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = r.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &r);
}
}  // namespace stall

// In the process to be held: its next write of a file past the first byte writes "stalled\n" to
// tell, then waits for a line on wait (raw reads: nothing else may read it meanwhile).
inline bool StallNextWrite(int tell, int wait) {
  stall::g_tell = tell;
  stall::g_wait = wait;
  struct sigaction sa {};
  sa.sa_handler = &stall::OnFileTooLarge;
  sigemptyset(&sa.sa_mask);
  if (::sigaction(SIGXFSZ, &sa, nullptr) != 0) return false;
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = 1;
  return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

}  // namespace storetest
