#pragma once

// Connection reading: can two strings be joined or cut apart, and can a string reach into an area?
//
// The estimates that guide these searches are in connections/distances.h.

#include <cstdint>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// Whether connections are read by distances (the default) or by the classic shape rules.
inline bool alternate_connections = true;

/// Whether the owner of two strings, moving first, connects them. `move` is NO_MOVE when none is needed.
result_code string_connect(Point str1, Point str2, Point* move = nullptr);

/// Whether the opponent, moving first, cuts the two strings apart.
result_code disconnect(Point str1, Point str2, Point* move = nullptr);

/// A cheaper disconnect(): always by distances, less deep, and with a quarter of the nodes.
result_code quick_disconnect(Point str1, Point str2, Point* move = nullptr);

/// Whether the owner of the string, moving first, connects it to a point of `area`.
result_code break_in(Point str, const PointMarks& area, Point* move = nullptr);

/// Whether the opponent, moving first, keeps the string out of `area`.
result_code block_off(Point str, const PointMarks& area, Point* move = nullptr);

/// The positions that these searches have examined since the counter was reset.
std::int64_t get_connection_node_counter();
void reset_connection_node_counter();

/// Prints the marked points of an area, each with its mark.
void print_area(const PointMarks& area);

}  // namespace zorvik
