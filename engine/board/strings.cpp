/*
 * Answers questions about strings from the string tables, without placing or removing a stone. A
 * point leads through `string_index` to its record, whose neighbour list and ring of stones give
 * the answer, and the lists returned name strings by their origins. The tables must match `board`
 * at every call. `extended_neighbor_strings` takes a new `StringStamp`, which overwrites marks, so
 * no other set of records may be in use around it.
 */
#include "engine/board/strings.h"

#include <cstdlib>

#include "engine/board/liberties.h"
#include "engine/board/sides.h"

namespace zorvik {
namespace {

// Each opponent string comes once, because a record's list holds no duplicates. The order is that
// of linking and unlinking, not board order.
template <typename Predicate>
PointList neighbor_strings_where(Point str, Predicate wanted) {
    CHECK_AT(IS_STONE(board[str]), str);
    PointList origins;
    for (int s : neighbor_records(string_index[str]))
        origins.push_if(wanted(string_data[s]), string_data[s].origin);
    return origins;
}

/// The stones in atari that the capture of string `s` relieves.
int stones_relieved_by_capturing(int s) {
    int stones = 0;
    for (int neighbor : neighbor_records(s)) {
        // With neighbours of 3 stones in atari and 5 stones with two liberties, the result is 3.
        if (string_data[neighbor].liberties == 1) stones += string_data[neighbor].size;
    }
    return stones;
}

}  // namespace

PointList list_string_stones(Point str, int maxstones) {
    PointList stones;
    for (Point stone : stones_of(str)) {
        // Testing before the push makes a `maxstones` of 0 give an empty list.
        if (stones.size() >= maxstones) break;
        stones.push_back(stone);
    }
    return stones;
}

void mark_string_stones(Point str, PointMarks& marks, signed char value) {
    for (Point stone : stones_of(str)) marks[stone] = value;
}

PointList neighbor_strings(Point str) {
    return neighbor_strings_where(str, [](const string_record&) { return true; });
}

PointList neighbor_strings_with_libs(Point str, int lib) {
    return neighbor_strings_where(str,
                                  [lib](const string_record& string) { return string.liberties == lib; });
}

PointList neighbor_strings_with_max_libs(Point str, int lib) {
    return neighbor_strings_where(str,
                                  [lib](const string_record& string) { return string.liberties <= lib; });
}

PointList extended_neighbor_strings(Point str, bool both_colors) {
    PointList origins = neighbor_strings(str);
    const StringStamp listed;
    // Marking the direct neighbours first keeps them from being listed again through a shared
    // liberty. The string's own record stays unmarked, which is how it gets into the list with
    // `both_colors`.
    for (int s : neighbor_records(string_index[str])) listed.add(s);

    for (Point lib : findlib(str)) {
        for (Point pos : neighbors(lib)) {
            const bool wanted =
                board[pos] == OTHER_COLOR(board[str]) || (both_colors && board[pos] == board[str]);
            // `wanted` must be tested first: an empty point or the edge has no record, and `add`
            // would index `string_data` with `NO_STRING`.
            if (wanted && listed.add(string_index[pos])) origins.push_back(string_at(pos).origin);
        }
    }
    return origins;
}

bool strings_are_neighbors(Point str1, Point str2) {
    check_two_strings(str1, str2);
    // Neighbour lists hold opponents only, so two strings of one colour give false.
    const std::span<const int> records = neighbor_records(string_index[str1]);
    return std::ranges::find(records, string_index[str2]) != records.end();
}

int count_adjacent_stones(Point str1, Point str2, int maxstones) {
    check_two_strings(str1, str2);
    int count = 0;
    for (Point stone : stones_of(str1)) {
        if (count >= maxstones) break;
        // Counts stones, not contacts: a stone that touches `str2` on two sides adds 1.
        if (touches_record(stone, string_index[str2])) ++count;
    }
    return count;
}

bool points_are_adjacent(Point a, Point b) {
    if (IS_STONE(board[a]) && IS_STONE(board[b])) return strings_are_neighbors(a, b);
    if (IS_STONE(board[a])) return point_touches_string(b, a);
    if (IS_STONE(board[b])) return point_touches_string(a, b);
    // Two empty points touch when they are one step apart in a row or column; a point does not
    // touch itself.
    return std::abs(a - b) == EAST || std::abs(a - b) == SOUTH;
}

move_neighborhood move_order_statistics(Point pos, Color color, Point str) {
    const unsigned own = sides_holding(pos, color);
    const unsigned opponent = sides_holding(pos, OTHER_COLOR(color));
    move_neighborhood around = {.edges = count_sides(sides_holding(pos, GRAY)),
                                .empty = count_sides(sides_holding(pos, EMPTY)),
                                .own = count_sides(own),
                                .opponent = count_sides(opponent),
                                .in_string = count_sides(sides_in_record(pos, string_index[str]))};

    const unsigned in_atari = sides_with_liberties(pos, 1);
    for (Point stone : SidesOf(pos, own & in_atari)) around.saved += string_at(stone).size;
    for (Point stone : SidesOf(pos, opponent & in_atari)) {
        around.captured += string_at(stone).size;
        around.saved += stones_relieved_by_capturing(string_index[stone]);
    }
    for (unsigned weak = opponent & sides_with_liberties(pos, 2); weak != 0;) {
        const int s = string_index[first_side(pos, weak)];
        around.threatened += string_data[s].size;
        // Drops every side that this string holds, so that it counts once. A string of 4 stones on
        // two sides adds 4 in the first pass, and both its bits are then gone.
        weak &= ~sides_in_record(pos, s);
    }
    return around;
}

}  // namespace zorvik
