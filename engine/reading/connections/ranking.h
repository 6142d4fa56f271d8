#pragma once

// Choosing the moves of a connection search from the distances of its two ends.

#include "engine/reading/connections/distances.h"

namespace zorvik {

/// One end of a link, and how the board looks from there.
struct link_end {
    Point str = NO_MOVE;  ///< NO_MOVE for an area that has no string to stand for it.
    connection_data conn;
    int distance_to_other_end = UNREACHED;
};

/// The moves worth trying, best first, and how far apart the two ends are.
struct connection_moves {
    PointList moves;
    int total_distance = UNREACHED;
};

/// A string in atari must extend whatever else happens, so its liberty counts as part of it. With
/// `starts_path` the liberty lies between the ends, however it was reached.
void merge_last_liberty(link_end& end, link_end& other_end, bool starts_path);

/// Values the points on short paths between the ends as moves of `mover`, who may be connecting or cutting,
/// and keeps those that are nearly as good as the best and no worse than `cutoff`.
connection_moves rank_connection_moves(Color mover, const link_end& first, const link_end& second,
                                       int cutoff);

}  // namespace zorvik
