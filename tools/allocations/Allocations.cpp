#include "allocations/Allocations.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t AllocationCount() { return allocations; }

extern "C" {
#ifdef ZEFARO_SANITIZED

// A sanitizer keeps the heap to itself, and calls this.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

// A program's own definitions take the place of the C library's, which stay within reach under these names.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept { return ++allocations, __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept { return ++allocations, __libc_calloc(count, size); }
void* realloc(void* memory, std::size_t size) noexcept { return ++allocations, __libc_realloc(memory, size); }

#endif
}
