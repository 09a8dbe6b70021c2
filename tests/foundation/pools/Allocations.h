#pragma once

#include <cstddef>

/// How often this thread has called `new` so far.
std::size_t AllocationCount();
