#pragma once
// A disk with no room for the game's files, in force until lifted: this process's files may grow to
// a few bytes (its writes past them fail as on a full disk, SIGXFSZ ignored). Pipes and sockets are
// not files: the test's output and the fake server go on.
#include <signal.h>
#include <sys/resource.h>

namespace testsupport {

class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before_;
    small.rlim_cur = 16;
    on_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FullDisk() { Lift(); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  void Lift() {
    if (on_) ::setrlimit(RLIMIT_FSIZE, &before_);
    on_ = false;
  }
  bool On() const { return on_; }

 private:
  rlimit before_{};
  bool on_ = false;
};

}  // namespace testsupport
