#pragma once

// The moves that the owl patterns propose.
//
// Matching is cheap and checking a fit is dear, since that takes tactical reading; and a node tries three
// moves at most. So all fits go into a heap unchecked, and each is checked only when it comes to the top.

#include "engine/life/owl/moves.h"
#include "engine/life/owl/owl_data.h"
#include "engine/matchpat/match.h"

namespace zorvik {

/// Whether a stone played at `move` cannot be captured outright; noted in `current_owl_data`.
bool owl_safe_move(Point move, Color color);

/// Whether the move of a fit is as safe as its classes demand, and its constraint holds.
bool owl_pattern_usable(const pattern_match& match);

/// The move that a pattern proposes, as far as the pattern alone describes it.
owl_move owl_move_of(const pattern_match& match);

/// The fits of one database in one position. Lists end in the reverse of the order in which they began.
class OwlPatternList {
public:
    /// Matches the database for `color` around the goal of `owl`.
    OwlPatternList(pattern_database& database, Color color, owl_data& owl);
    ~OwlPatternList();
    OwlPatternList(const OwlPatternList&) = delete;
    OwlPatternList& operator=(const OwlPatternList&) = delete;

    /// The best move not yet handed out; null when there is none or three have been.
    const owl_move* next_move();

    /// Prints every fit on standard error, for debugging.
    void dump() const;

    struct storage;

private:
    owl_data& owl_;
    storage& fits_;
    OwlMoves moves_;
};

}  // namespace zorvik
