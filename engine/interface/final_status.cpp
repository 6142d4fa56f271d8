#include "engine/interface/final_status.h"

#include <optional>

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sgf_trace.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/genmove.h"
#include "engine/reading/depths.h"
#include "engine/records/playout.h"

namespace zorvik {
namespace {

/// All that decides how a game is played out and counted. The frame around the stones gives the size.
struct game_key {
    int seed;
    PointMap<Color> stones = board;
    Color to_move = color_to_move();
    Point ko = ko_point;
    int white_prisoners = captured_by_white;
    int black_prisoners = captured_by_black;
    float game_komi = komi;
    bool area_scoring = chinese_rules;
    int playing_level = level;

    bool operator==(const game_key&) const = default;
};

std::optional<game_key> remembered_key;
final_result remembered_result;

constexpr status_code territory_of(Color color) { return color == WHITE ? WHITE_TERRITORY : BLACK_TERRITORY; }

/// The status of a point that holds `now` in the game, from what it holds and is after the play-out.
status_code status_in_game(Color now, Color at_end, status_code status_at_end) {
    if (now == at_end) return status_at_end;
    if (now == EMPTY) {
        if (status_at_end == ALIVE || status_at_end == ALIVE_IN_SEKI) return DAME;
        return status_at_end == DEAD ? territory_of(OTHER_COLOR(at_end)) : status_at_end;
    }
    if (status_at_end == DAME) return ALIVE_IN_SEKI;
    return status_at_end == territory_of(now) ? ALIVE : DEAD;
}

final_result play_out_and_count(const game_key& game) {
    const ScopedSeed seed(game.seed);
    const ScopedValue scoring(scoring_active, true);
    const SavedGame saved;
    // A game played out to its end reads more than any trace can hold, and none of it is the question.
    const UntracedScope untraced;

    const Color color = play_out(game.to_move);
    final_result result{.score = aftermath_compute_score(color, komi)};
    for (const Point pos : board_points()) {
        result.statuses[pos] =
            status_in_game(game.stones[pos], board[pos], aftermath_final_status(color, pos));
    }
    return result;
}

}  // namespace

Color play_out(Color color, const std::function<void(Point, Color, float)>& after_move) {
    const int stone_limit = board_size * board_size;
    for (int passes = 0, stones = 0; passes < 2 && stones < stone_limit; color = OTHER_COLOR(color)) {
        float value = 0.0F;
        const Point move = plain_genmove(color, &value);
        commit_move(move, color);
        if (after_move) after_move(move, color, value);
        passes = move == PASS_MOVE ? passes + 1 : 0;
        stones += move == PASS_MOVE ? 0 : 1;
    }
    return color;
}

Color color_to_move() { return last_move_color() == BLACK ? WHITE : BLACK; }

const final_result& final_result_of_game(int seed) {
    if (const game_key game{seed}; remembered_key != game) {
        remembered_result = play_out_and_count(game);
        remembered_key = game;
    }
    return remembered_result;
}

}  // namespace zorvik
