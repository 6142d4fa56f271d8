#pragma once

// What a search finds out, and how it keeps the best of the moves it has tried.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/board/scoped_value.h"

namespace zorvik {

/// A result for the side to move, and the move that gets it.
struct reading_result {
    result_code code = FAILS;
    Point move = NO_MOVE;

    bool wins() const { return code == WIN; }

    /// Keeps `candidate` if its outcome is the best so far. A move that retakes a ko at once needs a ko
    /// threat first, so whatever it achieves counts as the bad kind of ko.
    void consider(Point candidate, result_code outcome, bool conditional_ko = false) {
        if (conditional_ko && outcome != FAILS) outcome = KO_B;
        if (outcome > code) *this = {outcome, candidate};
    }

    /// Hands the move to a caller who asked for it, and returns the code.
    result_code report(Point* move_out) const {
        set_if_wanted(move_out, move);
        return code;
    }
};

}  // namespace zorvik
