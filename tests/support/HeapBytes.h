#pragma once
#include <cstddef>

// Bytes held on the heap through operator new; link tests/support/HeapBytes.cpp to track them.
size_t HeapLiveBytes();
// The most held at once since the last reset.
size_t HeapPeakBytes();
void ResetHeapPeak();
