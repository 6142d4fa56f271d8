/*
 * Maps anonymous pages straight from the kernel and keeps their length in the pointer's deleter,
 * since munmap needs it.
 */
#include "port/memory.h"

#include <sys/mman.h>

namespace zorvik {

void table_unmapper::operator()(void* memory) const { munmap(memory, bytes); }

TableMemory allocate_table(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return {};
#ifdef MADV_HUGEPAGE
    // Only a hint: if refused, ordinary pages serve.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return TableMemory(memory, {bytes});
}

}  // namespace zorvik
