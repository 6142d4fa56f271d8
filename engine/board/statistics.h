#pragma once

#include <cstdint>

namespace zorvik {

/// What the reading for one move has cost.
struct reading_counts {
    std::int64_t nodes = 0;  ///< Moves tried.
    std::int64_t read_result_entered = 0;
    std::int64_t read_result_hits = 0;
    std::int64_t trusted_read_result_hits = 0;
};

inline reading_counts reading_statistics;

}  // namespace zorvik
