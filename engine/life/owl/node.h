#pragma once

// What the attacker's and the defender's turn in the owl search have in common.
//
// A turn tries its candidates in passes, the most promising kind first, and three at most of each kind. Deep
// in the search it keeps to one move of a kind, and leaves out the eye and pattern moves once it has tried
// any.

#include <optional>
#include <string_view>

#include "engine/life/owl/life_estimate.h"
#include "engine/life/owl/search.h"
#include "engine/matchpat/databases.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {

/// Between the scores of a move that changes the count of eyes and of one that only settles a doubt.
inline constexpr int URGENT_VITAL_SCORE = 45;

class OwlNode {
protected:
    OwlNode(owl_side to_move, Point str, owl_data& owl, int escape);
    ~OwlNode() = default;

    /// Plays a move and reads on; true when it wins outright. What it achieves goes into `best_`.
    virtual bool wins_by(const owl_move& move) = 0;

    /// The least value that makes a vital move urgent, inside the search.
    virtual int urgent_value() const = 0;

    /// The answer of the transposition table, if it has one.
    std::optional<owl_outcome> remembered() const;

    /// Why the search must stop here, leaving the dragon alive; null if it may go on.
    const char* owl_limit_reached() const;

    /// Counts the node and makes its record the current one.
    void enter();

    /// The passes. Each tells whether it found a win.
    enum vital_pass { URGENT_POINTS, OTHER_POINTS };
    bool try_vital_moves(vital_pass pass);
    bool try_pattern_moves(pattern_database& database);
    bool try_single_move(Point pos, const char* name);

    /// Notes that a move now stands on the board.
    void note_tried(Point pos);

    /// Keeps the result of a move if it is the best so far.
    void keep_if_better(result_code result, Point move);

    void trace_verdict(const char* verdict, const char* reason) const;
    void sgf_trace(const owl_outcome& outcome, const char* comment) const;

    /// Ends the turn: records the outcome in the trace and the table, and returns it.
    owl_outcome conclude(owl_outcome outcome, const char* comment) const;

    /// The same, with the number of variations that it took added to the comment.
    owl_outcome conclude_counting(owl_outcome outcome, std::string_view comment) const;

    const routine_id routine_;
    const Color mover_;
    const Point target_;  ///< As the caller named it.
    const Point str_;     ///< Its origin.
    owl_data& owl_;
    const int escape_;
    const int variation_;

    life_estimate life_;
    owl_outcome best_;
    int moves_tried_ = 0;

private:
    bool try_move(const owl_move& move);
    bool too_deep_for_another_pass() const;

    FixedList<Point, 4 * MAX_OWL_MOVES> tried_;
};

}  // namespace zorvik
