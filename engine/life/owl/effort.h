#pragma once

// What an owl or semeai query costs: the persistent caches keep the dearest answers longest.

#include <cstdint>

#include "engine/board/output.h"
#include "engine/life/owl/owl_data.h"
#include "engine/reading/tactics.h"
#include "port/wall_clock.h"

namespace zorvik {

class QueryEffort {
public:
    /// The tactical nodes read since the query began.
    int cost() const { return static_cast<int>(get_reading_node_counter() - nodes_at_start_); }

    /// Under DEBUG_OWL_PERFORMANCE, prints the question and its answer, followed by the effort.
    template <typename... Arguments>
    void report(const char* format, const Arguments&... arguments) const {
        if (!debugging(DEBUG_OWL_PERFORMANCE)) return;
        print_to_stderr(format, arguments...);
        print_to_stderr("%o (%d, %d nodes, %f seconds)\n", owl_search_node_counter, cost(),
                        cputime() - start_);
    }

private:
    std::int64_t nodes_at_start_ = get_reading_node_counter();
    double start_ = debugging(DEBUG_OWL_PERFORMANCE) ? cputime() : 0.0;
};

}  // namespace zorvik
