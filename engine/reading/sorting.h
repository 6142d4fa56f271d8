#pragma once

// How the searches sort their candidate moves.

#include <algorithm>
#include <string>

#include "engine/board/output.h"
#include "engine/board/sgf_trace.h"

namespace zorvik {

/// Swaps the first best element to the front, then the first best of the rest, and so on. The lists are
/// short, and unlike std::sort this breaks ties alike on every platform, so that a search can be repeated.
template <typename Iterator, typename Better>
void selection_sort(Iterator first, Iterator last, Better better) {
    for (; first != last; ++first) std::iter_swap(first, std::min_element(first, last, better));
}

/// Sorts records with a `move` and a `score`, highest score first, and notes the order in the SGF trace.
template <typename Candidates>
void sort_by_score(Candidates& candidates, const char* search_name) {
    selection_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
    if (!sgf_dumptree) [[likely]]
        return;

    std::string comment = std::string("Move order for ") + search_name + ": ";
    for (const auto& candidate : candidates) {
        comment += engine_text("%1m (%d) ", candidate.move, candidate.score);
    }
    sgf_trace_comment(comment);
}

}  // namespace zorvik
