/*
 * Gives opening moves minimum values, from a whole-board book if it knows the position and
 * otherwise from general rules for the centre and the empty corners. A book hit stops the rest.
 * Book moves and corner points are drawn at random by weight, and the choice passes through
 * suggest_fuseki_move, which turns it to the customary side when the position is symmetric. No
 * stone is placed while proposing, so all proposals see the same board, and several may be filed
 * in one call.
 */
#include "engine/movegen/sources/fuseki.h"

#include <algorithm>
#include <array>

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/matchpat/fullboard.h"
#include "engine/movegen/weighted_draw.h"
#include "engine/reasons/adders.h"

namespace zorvik {
namespace {

constexpr int BOOK_MOVE_VALUE = 75;
// One point below the drawn move, so that the other book moves stay close behind it.
constexpr int OTHER_BOOK_MOVES_VALUE = 74;
constexpr int CENTER_VALUE = 45;
constexpr int FULL_BOARD_CORNER_VALUE = 25;
/// On 9x9 only a player's first stone belongs in an empty corner.
constexpr int LATE_9X9_CORNER_VALUE = 5;

constexpr int MAX_BOOK_STONES = 19;

constexpr int LARGEST_SMALL_BOARD = 11;
constexpr int LARGEST_MEDIUM_BOARD = 15;
constexpr int SMALLEST_BOARD_WITH_CORNERS = 9;
constexpr int CENTER_SIDE = 5;

// ---- Etiquette: of several moves that symmetry makes equal, Black takes the upper right one ----

Point mirror_left_right(Point pos) { return point_at(row_of(pos), board_size - 1 - column_of(pos)); }
Point mirror_up_down(Point pos) { return point_at(board_size - 1 - row_of(pos), column_of(pos)); }
Point mirror_diagonal(Point pos) {
    return point_at(board_size - 1 - column_of(pos), board_size - 1 - row_of(pos));
}

bool board_is_symmetric(Point (*mirror)(Point)) {
    return std::ranges::all_of(board_points(),
                               [mirror](Point pos) { return board[pos] == board[mirror(pos)]; });
}

// Each mirror is tried on the point as the previous one left it, and only if it leaves the whole
// board unchanged. On an empty 19x19 board Black's row 15, column 3, counted from 0, goes to
// column 15 and then to row 3, the upper right; the diagonal step leaves it there, as 18 - 15 = 3
// is not more than 3. White gets the opposite side in each step.
Point customary_image(Point pos, Color color) {
    const auto mirror_if = [&](bool on_white_side, Point (*mirror)(Point)) {
        if (on_white_side != (color == WHITE) && board_is_symmetric(mirror)) pos = mirror(pos);
    };
    const int last = board_size - 1;
    mirror_if(2 * column_of(pos) < last, mirror_left_right);
    mirror_if(2 * row_of(pos) > last, mirror_up_down);
    mirror_if(last - column_of(pos) > row_of(pos), mirror_diagonal);
    return pos;
}

void suggest_fuseki_move(Point pos, int value, Color color) {
    if (board[pos] != EMPTY) return;
    pos = customary_image(pos, color);
    if (set_minimum_move_value(pos, static_cast<float>(value))) {
        trace("Fuseki Player suggests %1m with value %d\n", pos, value);
    }
}

// ---- The books ----

struct book_move {
    Point move;
    int weight;
};

FullboardDatabase book_for_board() {
    switch (board_size) {
        case 9: return fuseki_database_9;
        case 13: return fuseki_database_13;
        case 19: return fuseki_database_19;
        default: return {};
    }
}

/// Proposes the book's moves for this position, and tells whether it has any.
bool search_fuseki_database(Color color) {
    const int stones = stones_on_board(WHITE | BLACK);
    const FullboardDatabase book = book_for_board();
    if (stones > MAX_BOOK_STONES || book.empty()) return false;

    FixedList<book_move, TRANSFORMATION_COUNT * MAX_POINTS> moves;
    const auto fuseki_callback = [&moves](const fullboard_match& match) {
        moves.push_back({match.move, static_cast<int>(match.pattern->value)});
        trace("Fuseki database move at %1m with relative weight %d, pattern %s+%d\n", match.move,
              moves.back().weight, match.pattern->name, match.transformation);
    };
    match_fullboard_patterns(fuseki_callback, color, book);
    if (moves.empty()) return false;

    const book_move* chosen = &weighted_draw(moves, &book_move::weight);
    // After the first stones a rare move cuts the draw short. With weights 50, 20, 8 and 5, `rare`
    // is 10: a draw of 5 becomes 8, the first entry under 10, while a draw of 20 stands because
    // the search stops at the drawn entry.
    if (stones > MAX_STONES_FOR_FULL_DRAW) {
        const int rare = moves.front().weight / BOOK_RARITY_FACTOR;
        chosen =
            std::find_if(std::cbegin(moves), chosen, [rare](book_move move) { return move.weight < rare; });
    }

    suggest_fuseki_move(chosen->move, BOOK_MOVE_VALUE, color);
    for (const book_move& entry : moves) set_minimum_move_value(entry.move, OTHER_BOOK_MOVES_VALUE);
    return true;
}

// ---- Out of the book ----

/// A first move in a corner, by its two lines, and how often it is played on each kind of board.
struct corner_move {
    int row_line;
    int column_line;
    int small_board_weight;
    int medium_board_weight;
    int large_board_weight;

    int weight() const {
        if (board_size <= LARGEST_SMALL_BOARD) return small_board_weight;
        return board_size <= LARGEST_MEDIUM_BOARD ? medium_board_weight : large_board_weight;
    }
};

// Each column of weights adds up to 100, so a weight reads as a percentage.
constexpr std::array<corner_move, 8> corner_moves = {{
    {3, 3, 50, 30, 15},
    {3, 4, 18, 20, 15},
    {4, 3, 17, 20, 15},
    {4, 4, 15, 22, 35},
    {5, 3, 0, 2, 5},
    {3, 5, 0, 2, 5},
    {5, 4, 0, 2, 5},
    {4, 5, 0, 2, 5},
}};

struct board_corner {
    bool lower;
    bool right;
};

constexpr std::array<board_corner, 4> CORNERS_IN_ORDER_OF_PLAY = {{
    {.lower = false, .right = true},
    {.lower = true, .right = false},
    {.lower = true, .right = true},
    {.lower = false, .right = false},
}};

/// Whether there is no stone on as much of the square as lies on the board.
bool square_is_empty(int top, int left, int side) {
    for (int row = top; row < top + side; ++row) {
        for (int column = left; column < left + side; ++column) {
            if (ON_BOARD2(row, column) && board[point_at(row, column)] != EMPTY) return false;
        }
    }
    return true;
}

bool corner_is_empty(board_corner corner) {
    // On 9x9 the squares of side 5 share the middle lines, so a stone on the centre point makes
    // all four corners count as taken. On other boards half the width at most keeps them apart: 6
    // on 13x13, 8 on 19x19.
    const int side = board_size == 9 ? 5 : std::min(board_size / 2, 8);
    return square_is_empty(corner.lower ? board_size - side : 0, corner.right ? board_size - side : 0, side);
}

Point choose_corner_point(board_corner corner) {
    const corner_move& move = weighted_draw(corner_moves, &corner_move::weight);
    return point_at(corner.lower ? board_size - move.row_line : move.row_line - 1,
                    corner.right ? board_size - move.column_line : move.column_line - 1);
}

void suggest_center(Color color) {
    const int middle = board_size / 2;
    if (square_is_empty(middle - CENTER_SIDE / 2, middle - CENTER_SIDE / 2, CENTER_SIDE)) {
        suggest_fuseki_move(point_at(middle, middle), CENTER_VALUE, color);
    }
}

void suggest_empty_corners(Color color) {
    const int value = board_size == 9 && stones_on_board(color) > 0
                          ? LATE_9X9_CORNER_VALUE
                          : FULL_BOARD_CORNER_VALUE * board_size / MAX_BOARD;
    for (board_corner corner : CORNERS_IN_ORDER_OF_PLAY) {
        if (corner_is_empty(corner)) suggest_fuseki_move(choose_corner_point(corner), value, color);
    }
}

}  // namespace

void find_fuseki_moves(Color color) {
    // fuseki_disabled silences the book as well, while a disabled or silent book still leaves the
    // general rules. On boards from 9 to 11 wide both rules apply, and the centre has the higher
    // value.
    if (fuseki_disabled || (fusekidb_enabled && search_fuseki_database(color))) return;
    if (board_size <= LARGEST_SMALL_BOARD) suggest_center(color);
    if (board_size >= SMALLEST_BOARD_WITH_CORNERS) suggest_empty_corners(color);
}

}  // namespace zorvik
