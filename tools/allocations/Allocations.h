#pragma once

#include <cstddef>

/// How often this thread has taken memory from the heap so far, by `new` or from within a C library.
std::size_t AllocationCount();
