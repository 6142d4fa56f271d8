// Counting a game by playing out its aftermath.

#include <optional>

#include "engine/board/game.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/combinations.h"
#include "engine/life/owl.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/aftermath/control.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/review.h"
#include "engine/reading/tactics.h"
#include "engine/records/playout.h"
#include "sgf/tree.h"

namespace zorvik {
namespace {

/// One player's share of the count.
struct tally {
    int captured = 0;   ///< Its stones that left the board during the game.
    int prisoners = 0;  ///< Its dead stones.
    int territory = 0;  ///< Empty points, and those under the opponent's dead stones.
    int area = 0;       ///< Territory and living stones.
};

struct aftermath_data {
    ByColor<tally> tallies;
    PointMap<status_code> final_status{};
};

/// All that the outcome of a playout depends on.
struct starting_position {
    Color to_move;
    PointMap<Color> stones = board;
    Point ko = ko_point;
    int black_captured = captured_by_white;
    int white_captured = captured_by_black;
    float compensation = komi;

    bool operator==(const starting_position&) const = default;
};

/// Move generation without patterns: it answers real threats and starts nothing.
Point reduced_genmove(Color color) {
    engine_reset();
    examine_position(STAGE_FULL);
    {
        const QuieterScope quieter;
        collect_move_reasons(color);
    }
    combination_attack_search(color);
    const std::optional<valued_move> choice =
        review_move_reasons(color, 0.0F, pessimistic_score(color), nullptr,
                            /*use_thrashing_dragon=*/false);
    CHECK(stackp == 0);

    if (!choice) {
        trace("I pass.\n");
        return PASS_MOVE;
    }
    trace("Move generation likes %1m with value %f\n", choice->move, choice->value);
    trace("reduced_genmove() recommends %1m with value %f\n", choice->move, choice->value);
    return choice->move;
}

Point play_aftermath_move(Color color, sgf_tree* record) {
    const auto owl_nodes = get_owl_node_counter();
    const auto reading_nodes = get_reading_node_counter();

    Point move = reduced_genmove(color);
    if (move == PASS_MOVE) {
        const QuieterScope quieter;
        move = aftermath_genmove(color, /*capture_dead=*/false);
    }
    CHECK_AT(is_legal(move, color), move);
    commit_move(move, color);
    if (record != nullptr) {
        sgf_tree_add_play(*record, to_sgf_color(color), to_sgf_point(move));
    }

    debug_print(DEBUG_AFTERMATH, "%d %C move %1m (nodes %d, %d  total %d, %d)\n", movenum, color, move,
                get_owl_node_counter() - owl_nodes, get_reading_node_counter() - reading_nodes,
                get_owl_node_counter(), get_reading_node_counter());
    return move;
}

/// What each player controls when the aftermath has been played. The game is left as it was.
ByColor<control_map> play_aftermath(Color color, sgf_tree* record) {
    debug_print(DEBUG_AFTERMATH, "The aftermath starts.\n");
    // A playout is a whole game of readings, far more than a trace of the reading asked for could hold.
    const UntracedScope untraced;
    const SavedGame game;
    const ScopedValue playing_out(aftermath_playout_active, true);
    const ScopedValue no_endgame(skip_endgame_phase, true);

    int passes = 0;
    for (int moves = 0; moves < board_size * board_size && passes < 2; ++moves) {
        passes = play_aftermath_move(color, record) == PASS_MOVE ? passes + 1 : 0;
        color = OTHER_COLOR(color);
    }

    silent_examine_position(STAGE_WORMS);
    return {.white = compute_control(WHITE, /*capture_dead=*/false),
            .black = compute_control(BLACK, /*capture_dead=*/false)};
}

/// Enters the point `pos`, which has ended up with `owner` (EMPTY for neither), and returns its status.
status_code count_point(Point pos, Color owner, ByColor<tally>& tallies) {
    const Color stone = board[pos];
    if (owner == EMPTY) {
        if (stone == EMPTY) return DAME;
        ++tallies[stone].area;
        return ALIVE_IN_SEKI;
    }

    ++tallies[owner].area;
    if (stone == owner) return ALIVE;
    ++tallies[owner].territory;
    if (stone == EMPTY) return owner == WHITE ? WHITE_TERRITORY : BLACK_TERRITORY;
    ++tallies[stone].prisoners;
    return DEAD;
}

void print_tallies(const ByColor<tally>& tallies) {
    const auto print = [&](const char* name, int tally::*field) {
        print_to_stderr("White %s: %d\nBlack %s: %d\n", name, tallies.white.*field, name,
                        tallies.black.*field);
    };
    print("captured", &tally::captured);
    print("prisoners", &tally::prisoners);
    print("territory", &tally::territory);
    print("area", &tally::area);
}

aftermath_data count_board(const ByColor<control_map>& control) {
    aftermath_data result;
    result.tallies.white.captured = captured_by_black;
    result.tallies.black.captured = captured_by_white;
    for (Point pos : board_points()) {
        const Color owner = control.black.reaches(pos) ? BLACK : control.white.reaches(pos) ? WHITE : EMPTY;
        result.final_status[pos] = count_point(pos, owner, result.tallies);
    }
    if (debugging(DEBUG_AFTERMATH)) print_tallies(result.tallies);
    return result;
}

/// The statuses are asked for point by point, so the last playout is remembered.
const aftermath_data& aftermath_compute_status(Color color, sgf_tree* record) {
    static std::optional<starting_position> last_start;
    static aftermath_data last_result;

    CHECK(color == BLACK || color == WHITE);
    if (const starting_position start = {color}; last_start != start) {
        last_result = count_board(play_aftermath(color, record));
        last_start = start;
    }
    return last_result;
}

int points_of(const tally& player) {
    return chinese_rules ? player.area : player.territory - player.prisoners - player.captured;
}

}  // namespace

float aftermath_compute_score(Color color, float compensation, sgf_tree* record) {
    const ByColor<tally>& tallies = aftermath_compute_status(color, record).tallies;
    return static_cast<float>(points_of(tallies.white) - points_of(tallies.black)) + compensation;
}

status_code aftermath_final_status(Color color, Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return aftermath_compute_status(color, nullptr).final_status[pos];
}

}  // namespace zorvik
