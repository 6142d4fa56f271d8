/*
 * Finds the records equal to the whole position by looking up each of their stones, turned about
 * the centre, on the board, and passes the move, turned likewise, to the callback.
 */
#include "engine/matchpat/fullboard.h"

#include <algorithm>

#include "engine/board/position.h"

namespace zorvik {

void match_fullboard_patterns(MatchCallback<fullboard_match> callback, Color color,
                              FullboardDatabase database) {
    const int stone_count = stones_on_board(WHITE | BLACK);
    CHECK(color != 0);
    CHECK(board_size % 2 == 1);
    const Point center = point_at(board_size / 2, board_size / 2);

    for (const fullboard_pattern& record : database) {
        // With equal counts, finding each stone of the record rules out a further one on the
        // board. An empty record thus fits only an empty board, and does so under all
        // transformations.
        if (std::ssize(record.patn) != stone_count) continue;
        for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
            const auto is_on_the_board = [&](const pattern_element& stone) {
                const Point pos = transformed_point(center, stone.offset, t);
                CHECK_AT(ON_BOARD1(pos), pos);
                return board[pos] == (stone.att == ELEMENT_OWN ? color : OTHER_COLOR(color));
            };
            if (std::ranges::all_of(record.patn, is_on_the_board)) {
                callback({transformed_point(center, record.move_position, t), &record, t});
            }
        }
    }
}

}  // namespace zorvik
