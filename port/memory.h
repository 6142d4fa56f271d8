// Memory for a large table that is read at random.
#pragma once

#include <cstddef>
#include <memory>

namespace zorvik {

struct table_unmapper {
    std::size_t bytes;
    void operator()(void* memory) const;
};

using TableMemory = std::unique_ptr<void, table_unmapper>;

/// Zeroed memory, in huge pages where the system has them, which spares most look-ups a page walk.
/// Null when there is not enough.
TableMemory allocate_table(std::size_t bytes);

}  // namespace zorvik
