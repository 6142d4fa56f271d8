/*
 * Keeps a map of points to which move generation can be confined; add_move_reason consults
 * search_mask_allows before it files anything. The map has an effect only while limit_search_flag
 * is set.
 */
#include "engine/reasons/search_mask.h"

#include <cstdlib>

#include "engine/board/drawing.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

constexpr int DIAMOND_RADIUS = 6;

PointMap<bool> search_mask;

char symbol_at(Point pos) {
    if (board[pos] == BLACK) return 'X';
    if (board[pos] == WHITE) return 'O';
    return search_mask[pos] ? '*' : '.';
}

}  // namespace

void search_mask_set_diamond(Point center) {
    for (Point pos : board_points()) {
        // Rows and columns add up: a point 4 rows and 2 columns away has distance 6 and is inside,
        // one 4 and 3 away is outside.
        const int distance =
            std::abs(row_of(pos) - row_of(center)) + std::abs(column_of(pos) - column_of(center));
        search_mask[pos] = distance <= DIAMOND_RADIUS;
    }
    limit_search_flag = true;
}

// If the limit is still on, an empty area shuts out all moves.
void search_mask_clear() { search_mask.fill(false); }

void search_mask_set_point(Point pos, bool inside) { search_mask[pos] = inside; }

bool search_mask_allows(Point pos) { return !limit_search_flag || search_mask[pos]; }

void search_mask_draw() {
    begin_board_drawing();
    for (Point pos : board_points()) draw_board_point(pos, symbol_at(pos), search_mask[pos] ? RED : NO_COLOR);
    end_board_drawing();
}

}  // namespace zorvik
