#pragma once

// Heap allocations made so far by this process; link tests/support/CountingAllocator.cpp to count them.
long AllocationCount();
// The bytes those allocations asked for.
long AllocatedBytes();
