#pragma once

// Counts the memory a piece of work reads and writes, by pages, whatever reads it: a loop, a library
// call, a std::count. While the arena is on, every allocation of this process comes from one region
// (this binary replaces the global allocation functions); while counting, its pages are kept
// unreadable but for the few last touched, so each page the work touches anew faults once, and the
// faults are counted. A pass over memory already written touches its pages again: a quadratic pass
// counts quadratically, where allocations and comparisons alone would miss it.
// The counted work must make no system calls on that memory (the kernel cannot fault for it).
namespace touched {

void ArenaOn();
void ArenaOff();
// Bytes allocated while the arena was on.
long AllocatedBytes();
void StartCounting();
// Pages touched since StartCounting; past a bound (a quadratic pass) counting stops and answers it.
long StopCounting();
constexpr long kPageBytes = 4096;

}  // namespace touched
