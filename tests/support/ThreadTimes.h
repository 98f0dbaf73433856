#pragma once
// The time a thread waits by its own doing (asleep, on a lock, a disk or a pipe), apart from the time
// it waits for a processor on a busy machine: the wall clock less the time on a processor and in the
// run queue, as the kernel counts them for the thread (/proc/thread-self/schedstat). A busy machine
// stretches the run queue's share, not this.
#include <chrono>
#include <cstdio>

namespace testsupport {

class WaitClock {
 public:
  // Whether the kernel counts the thread's times here.
  static bool Available() {
    Sample s;
    return Read(s);
  }
  WaitClock() { Restart(); }
  void Restart() { ok_ = Read(from_); }
  // Seconds waited since the start; 0 where the kernel does not count.
  double Seconds() const {
    Sample now;
    if (!ok_ || !Read(now)) return 0;
    const double wall = std::chrono::duration<double>(now.wall - from_.wall).count();
    const double counted = static_cast<double>((now.running - from_.running) + (now.queued - from_.queued)) * 1e-9;
    return wall > counted ? wall - counted : 0;
  }

 private:
  struct Sample {
    std::chrono::steady_clock::time_point wall;
    unsigned long long running = 0, queued = 0;
  };
  static bool Read(Sample& s) {
    std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
    if (!f) return false;
    s.wall = std::chrono::steady_clock::now();
    const bool read = std::fscanf(f, "%llu %llu", &s.running, &s.queued) == 2;
    std::fclose(f);
    return read;
  }
  Sample from_;
  bool ok_ = false;
};

}  // namespace testsupport
