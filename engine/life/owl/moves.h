#pragma once

// The short lists of candidate moves from which the owl and semeai searches choose.

#include <algorithm>

#include "engine/board/geometry.h"

namespace zorvik {

/// How a defender's stone joins the goal.
enum dragon_link {
    LINK_STRING,       ///< Its string joins, if that holds a goal stone.
    LINK_SUPERSTRING,  ///< Its superstring joins, if that holds a goal stone.
    LINK_ALWAYS,       ///< Its superstring joins in any case.
};

/// The goal strings that an attacking move may have cut apart.
inline constexpr int MAX_CUTS = 5;
using CutList = FixedList<Point, MAX_CUTS>;

struct owl_move {
    Point pos = NO_MOVE;
    int value = 0;  ///< Up to 99 for the owl; the best move is tried first.
    const char* name = nullptr;
    dragon_link same_dragon = LINK_SUPERSTRING;
    Point lunch = NO_MOVE;          ///< The string that it captures, whose neighbours then join the goal.
    bool escape = false;            ///< Whether it runs, and does not play for eyes.
    Point counter_point = NO_MOVE;  ///< For a vital attack, where the defender forestalls it.
    CutList cuts{};
};

inline constexpr int MAX_OWL_MOVES = 3;
using OwlMoves = FixedList<owl_move, MAX_OWL_MOVES>;

/// Enters a move into a list that is sorted by value and holds each point once. Of equal moves the earlier
/// stays ahead, and a full list loses its worst.
template <int CAPACITY>
void owl_insert_move(FixedList<owl_move, CAPACITY>& moves, owl_move move) {
    int place = static_cast<int>(std::ranges::find(moves, move.pos, &owl_move::pos) - moves.begin());
    if (place < moves.size()) {
        owl_move& listed = moves[place];
        listed.same_dragon = std::max(listed.same_dragon, move.same_dragon);
        if (listed.value >= move.value) return;
        move.escape = move.escape && listed.escape;
    } else if (place < CAPACITY) {
        moves.push_back(move);
    } else if (moves[--place].value >= move.value) {
        return;
    }

    for (; place > 0 && moves[place - 1].value < move.value; --place) moves[place] = moves[place - 1];
    moves[place] = move;
}

}  // namespace zorvik
