#pragma once

// The candidate moves of one turn in a capturing race, in which A is to move against B.

#include "engine/life/owl/moves.h"
#include "engine/life/semeai/race.h"

namespace zorvik {

inline constexpr int MAX_SEMEAI_MOVES = 6;

/// Collects the moves, each kind in turn, and rates them by the liberties that they win and take.
class SemeaiMoves {
public:
    using List = FixedList<owl_move, MAX_SEMEAI_MOVES>;

    SemeaiMoves(const semeai_race& race, semeai_side a, semeai_side b) : race_(race), a_(a), b_(b) {}

    /// Adds the captures of B's semeai worms. If one of them ends the race, returns it instead.
    Point add_captures();

    /// Adds the rescues of A's semeai worms.
    void add_rescues();

    /// Adds the best two of a list of the owl's moves for A's life, or against B's.
    void add_owl_defenses(const OwlMoves& moves, int bonus);
    void add_owl_attacks(const OwlMoves& moves, int bonus);

    /// Adds one move that takes a liberty from B, from the outside if possible.
    void add_liberty_filling();

    /// Adds a move inside B's big eye that keeps it one eye.
    void add_eyespace_filling();

    /// The moves, best first.
    const List& list() const { return moves_; }

private:
    void add_owl_move(owl_move move, int bonus);
    void add_rated(Point pos, int value, const char* name, dragon_link link, int trace_code);
    int semeai_rate_move(Point move, int raw_value) const;
    int liberty_balance(Point move) const;

    const semeai_race& race_;
    const semeai_side a_;
    const semeai_side b_;
    List moves_;
    FixedList<Point, MAX_SEMEAI_WORMS> targeted_worms_;  ///< Those whose fate is open.
    PointList owl_points_;                               ///< The moves that the owl has proposed.
    bool outside_liberty_found_ = false;
};

/// How many moves of each of the owl's lists a race looks at.
inline constexpr int OWL_MOVES_IN_SEMEAI = 2;

}  // namespace zorvik
