// Counts the program's heap allocations, so the benchmark can show what a frame allocates.
#pragma once

namespace bench
{

/// Heap allocations (operator new of any kind) made so far by the whole program.
long allocationCount();

} // namespace bench
