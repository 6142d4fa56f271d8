/*
 * Scores the position in one pass over the board, from White's side, so a positive result means
 * that White leads. Each open region is flooded once, from its first point in board order, and
 * `counted` keeps later points from flooding it again.
 */
#include "engine/interface/counting.h"

#include "engine/board/game.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

int for_white(Color color, int points) { return color == WHITE ? points : color == BLACK ? -points : 0; }

bool is_open(Point pos, const PointMarks& dead) {
    return board[pos] == EMPTY || (IS_STONE(board[pos]) && dead[pos]);
}

/// What the open region around `start` is worth to White. Its points are marked as `counted`.
int count_region(Point start, const PointMarks& dead, PointMarks& counted) {
    PointList region = {start};
    counted[start] = 1;
    int bordering_colors = 0;
    // The region is its own work queue: it grows while the loop runs, hence the index.
    for (int k = 0; k < region.size(); k++) {
        for (const Point neighbor : neighbors(region[k])) {
            if (!is_open(neighbor, dead)) {
                if (IS_STONE(board[neighbor])) bordering_colors |= board[neighbor];
            } else if (!counted[neighbor]) {
                counted[neighbor] = 1;
                region.push_back(neighbor);
            }
        }
    }
    // The colours combine as bits: white 1 and black 2 make 3, which belongs to neither and scores
    // 0, as does a region without borders.
    return for_white(static_cast<Color>(bordering_colors), region.size());
}

}  // namespace

float count_game(const PointMarks& dead) {
    int points = chinese_rules ? 0 : captured_by_white - captured_by_black;
    PointMarks counted{};
    for (const Point pos : board_points()) {
        if (is_open(pos, dead) && !counted[pos]) points += count_region(pos, dead, counted);
        if (chinese_rules && !dead[pos]) points += for_white(board[pos], 1);
        // A dead black stone inside White's territory thus brings 2 points, one for its place and
        // one as a prisoner.
        if (!chinese_rules && dead[pos]) points -= for_white(board[pos], 1);
    }
    return static_cast<float>(points) + komi;
}

}  // namespace zorvik
