#pragma once

// The candidate moves of one node of a tactical search.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/board/geometry.h"

namespace zorvik {

struct reading_candidate {
    Point move;
    std::int64_t score;   ///< Wide enough for a sum of any scores that tune_move_ordering() may set.
    const char* message;  ///< Names the generator that proposed the move, for the traces.
};

/// Candidates arrive in batches, cheap ones first; each batch is ordered and tried before the next is made.
/// A point is listed once, and what does not fit is dropped.
class reading_move_list {
public:
    static constexpr int CAPACITY = 50;

    /// Lists a move unless it is listed already.
    void add(Point move, const char* message) { add(move, 0, message); }

    /// The same, and in either case adds `bonus` to its score.
    void add(Point move, int bonus, const char* message) {
        for (reading_candidate& listed : from(0)) {
            if (listed.move == move) {
                listed.score += bonus;
                return;
            }
        }
        if (num < CAPACITY) candidates[num++] = {move, bonus, message};
    }

    /// Takes a move out again, if it has not been tried.
    void withdraw(Point move) {
        const auto batch = untried();
        const auto found = std::ranges::find(batch, move, &reading_candidate::move);
        if (found != batch.end()) *found = candidates[--num];
    }

    int size() const { return num; }
    std::span<reading_candidate> from(int first) {
        return {candidates.data() + first, candidates.data() + num};
    }
    std::span<reading_candidate> untried() { return from(num_tried); }
    void mark_all_tried() { num_tried = num; }

private:
    std::array<reading_candidate, CAPACITY> candidates;
    int num = 0;
    int num_tried = 0;
};

}  // namespace zorvik
