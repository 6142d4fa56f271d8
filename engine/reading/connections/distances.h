#pragma once

// Connection distances: an estimate, made without search, of how many moves one colour needs to link each
// point of the board to a string or an area.
//
// A solid link is free; a diagonal, a bamboo joint or a capturable cutting stone costs a fraction of a move;
// a step across open ground costs about one.

#include "engine/board/geometry.h"

namespace zorvik {

/// Distances are whole numbers, this many to the move.
inline constexpr int ONE_MOVE = 10000;

/// A distance written in moves: `in_moves(0.3)`.
consteval int in_moves(double moves) { return static_cast<int>(moves * ONE_MOVE + 0.5); }

/// A distance as the number of moves that traces print.
constexpr double as_moves(int distance) { return static_cast<double>(distance) / ONE_MOVE; }

/// The distance of a point that has not been reached.
inline constexpr int UNREACHED = in_moves(100);

/// One computation. The functions that start it fill in everything, so it needs no initialiser.
struct connection_data {
    PointMap<int> distances;
    PointMap<int> deltas;         ///< What the last step into the point cost.
    PointMap<Point> coming_from;  ///< Where that step began; NO_MOVE for a start point.
    PointMap<Point> vulnerable1;  ///< Where the opponent could cut that step, or NO_MOVE.
    PointMap<Point> vulnerable2;

    PointList queue;  ///< Every point reached, a string by its origin alone.
    int queue_start;  ///< The entries before this one have been spread from, nearest first.

    Point target;         ///< Reaching this origin ends the spread; NO_MOVE for none.
    int cutoff_distance;  ///< Nothing farther than this is spread from.
    bool speculative;     ///< Whether a healthy opponent string is crossed for one move, not a little more.
};

/// Computes the distances from a string, for its owner.
void distances_from_string(Point str, Point target, int cutoff, connection_data& conn, bool speculative);

/// Makes the stones of `color` in `area` start points at distance 0, and its empty points at one move.
/// compute_connection_distances() does the rest.
void start_distances_from_area(Color color, const PointMarks& area, Point target, int cutoff,
                               connection_data& conn, bool speculative);

/// Spreads the distances from the start points, nearest first, up to the cutoff.
void compute_connection_distances(Color color, connection_data& conn);

/// Sorts the entries beyond the cutoff too, so that the whole queue is in order of distance.
void sort_distance_queue(connection_data& conn);

/// Replaces each string in the queue by all its stones.
void split_queue_strings(connection_data& conn);

/// Prints the distances as a board, and the weak points below it.
void show_distance_board(const connection_data& conn);

}  // namespace zorvik
