/*
 * Finds joseki moves by walking the tree once per transformation, each walk looking into the board
 * from the corner its axes point away from. A walk first tabulates how many stones each corner
 * rectangle holds, then descends from the first stones that match. The table lets it drop a branch
 * as soon as an extra stone lies in the rectangle, and the path of matched stones goes to the
 * callback with the move.
 */
#include "engine/matchpat/corner.h"

#include <algorithm>

#include "engine/board/position.h"

namespace zorvik {
namespace {

/// The count of a rectangle that leaves the board, which no node can ask for.
constexpr int OFF_BOARD_COUNT = 400;

/// The corner from which a transformation's axes look into the board.
Point corner_for(int transformation) {
    // The signs of the image of (1, 1) tell which way each axis runs: an image of (-1, 1) gives
    // the last row and column 0.
    const pattern_point inward = transform_point({1, 1}, transformation);
    return point_at(inward.i > 0 ? 0 : board_size - 1, inward.j > 0 ? 0 : board_size - 1);
}

/// The walk through the tree in one corner and orientation.
class CornerWalk {
public:
    CornerWalk(MatchCallback<corner_match> callback, Color color, const corner_database& database,
               int transformation)
        : callback_(callback),
          color_(color),
          database_(database),
          transformation_(transformation),
          corner_(corner_for(transformation)) {}

    void run() {
        count_stones();
        for (const corner_variation& node : database_.variations.first(database_.first_stone_count)) {
            // The first stone must be alone in its rectangle. Either colour will do, since deeper
            // nodes store their colour relative to it.
            if (count(node.offset) == 1 && IS_STONE(board[point(node.offset)])) {
                match_corner_variations(node, board[point(node.offset)]);
            }
        }
    }

private:
    Point point(PackedOffset offset) const { return transformed_point(corner_, offset, transformation_); }

    /// The stones in the rectangle from the corner to a point.
    int count(PackedOffset offset) const {
        const pattern_point p = unpack_offset(offset);
        // On a small board this keeps a point off the board from being looked up. The 400 exceeds
        // any 8-bit `stone_count`, so such a node fails before its point is read.
        return std::max(p.i, p.j) < board_size ? corner_counts_[p.i][p.j] : OFF_BOARD_COUNT;
    }

    void count_stones() {
        const int side = std::min(CORNER_AREA_SIDE, board_size);
        for (int i = 0; i < side; i++) {
            int in_line = 0;
            for (int j = 0; j < side; j++) {
                if (board[point(pack_offset({i, j}))] != EMPTY) in_line++;
                // With stones at (0, 1) and (1, 0), the entry for (1, 1) is 1 from its own line
                // plus 1 from the rectangle above, so 2.
                corner_counts_[i][j] = in_line + (i > 0 ? corner_counts_[i - 1][j] : 0);
            }
        }
    }

    /// Goes on below a node whose stone is on the board.
    void match_corner_variations(const corner_variation& parent, Color first_color) {
        corner_stones_.push_back(point(parent.offset));
        for (const corner_variation& node :
             database_.variations.subspan(parent.first_child, parent.child_count)) {
            const auto node_color = static_cast<Color>(first_color ^ node.color_relation);
            if (node_color == color_ && proposes_move(node)) {
                const Point move = point(node.offset);
                CHECK_AT(board[move] == EMPTY, move);
                callback_({move, color_, &database_.patterns[node.pattern], transformation_, corner_stones_});
            } else if (node.child_count > 0 && count(node.offset) == node.stone_count &&
                       board[point(node.offset)] == node_color) {
                match_corner_variations(node, first_color);
            }
        }
        corner_stones_.pop_back();
    }

    bool proposes_move(const corner_variation& node) const {
        if (node.pattern == NO_CORNER_PATTERN) return false;
        const corner_pattern& joseki = database_.patterns[node.pattern];
        // Equal counts mean that the area holds the path's stones and no others. A symmetric
        // pattern would otherwise be reported again by the mirrored transformation.
        return count(joseki.area_corner) == corner_stones_.size() &&
               (!joseki.rotations_only || transformation_ < ROTATION_COUNT);
    }

    MatchCallback<corner_match> callback_;
    Color color_;
    const corner_database& database_;
    int transformation_;
    Point corner_;
    std::array<std::array<int, CORNER_AREA_SIDE>, CORNER_AREA_SIDE> corner_counts_ = {};
    PointList corner_stones_;
};

}  // namespace

void match_corner_patterns(MatchCallback<corner_match> callback, Color color,
                           const corner_database& database) {
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) CornerWalk(callback, color, database, t).run();
}

}  // namespace zorvik
