#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::int64_t allocation_count = 0;

}  // namespace

namespace zorvik {

std::int64_t allocations_so_far() { return allocation_count; }

}  // namespace zorvik

// Every other form of new and delete of the standard library ends in these.
void* operator new(std::size_t size) {
    ++allocation_count;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }
