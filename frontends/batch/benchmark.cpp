/*
 * Plays a game of the engine against itself and reports its time and reading. The record gets its
 * header and starting stones first, then the random opening, and only after that does the clock
 * start. play_against_itself then repeats genmove, the playing of the move and the writing of the
 * record, and adds the cost of each move to the totals. Board, `komi` and the reading counters are
 * shared engine state, while `game.to_move` tells the helpers whose turn it is.
 */
#include "frontends/batch/benchmark.h"

#include <algorithm>
#include <cinttypes>

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/random.h"
#include "engine/board/statistics.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/life/owl.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "port/streams.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

constexpr int SMALLEST_BOARD_WITH_OPENING = 7;

struct benchmark_totals {
    int moves = 0;
    reading_counts reading;
    std::int64_t owl_nodes = 0;
};

/// Between 2 and 10 moves: twice the draw runs over into the sign of a 32-bit number, and a negative
/// remainder shortens the opening.
int draw_opening_length() {
    constexpr int MIDDLE_LENGTH = 6;
    constexpr int SPREAD = 5;
    // Doubling as an unsigned number wraps round instead of overflowing. A draw of 2^30 + 1
    // becomes 2^31 + 2, which reads as -2147483646; its remainder by 5 is -1, and the opening has
    // 5 moves.
    const auto doubled = static_cast<std::int32_t>(2 * static_cast<std::uint32_t>(random_next31()));
    return MIDDLE_LENGTH + doubled % SPREAD;
}

/// The sum of two draws, so that the edge is rare. The last line is never drawn.
int draw_line() {
    constexpr int SPREAD = 4;
    const int offset = random_next31() % SPREAD;
    return random_next31() % (board_size - SPREAD) + offset;
}

// Looks only at points that draw_line can yield. If it counted a legal point on the last row or
// column, play_random_opening could go on drawing for ever without hitting it.
bool can_draw_legal_move(Color color) {
    return std::ranges::any_of(board_points(), [color](Point pos) {
        return row_of(pos) < board_size - 1 && column_of(pos) < board_size - 1 && is_legal(pos, color);
    });
}

void play_random_opening(game_info& game, int length) {
    while (length > 0 && can_draw_legal_move(game.to_move)) {
        // The row is drawn in a statement of its own, since the order in which two arguments are
        // evaluated is not fixed and the same random numbers could give another point.
        const int row = draw_line();
        const Point move = point_at(row, draw_line());
        // A rejected draw does not shorten the opening; the loop just draws again.
        if (!is_legal(move, game.to_move)) continue;
        game_info_play_move(game, move, game.to_move);
        sgf_tree_add_comment(game.game_record, "random move");
        length--;
    }
}

void add_cost_of_move(benchmark_totals& totals) {
    totals.moves++;
    totals.reading.nodes += reading_statistics.nodes;
    totals.reading.read_result_entered += reading_statistics.read_result_entered;
    totals.reading.read_result_hits += reading_statistics.read_result_hits;
    totals.reading.trusted_read_result_hits += reading_statistics.trusted_read_result_hits;
    totals.owl_nodes += get_owl_node_counter();
}

benchmark_totals play_against_itself(game_info& game, int moves) {
    benchmark_totals totals;
    // Ends at `moves` moves or at two passes in a row. Passes count as moves too, and a limit of
    // zero or less plays nothing.
    for (int passes = 0; totals.moves < moves && passes < 2;) {
        const Color color = game.to_move;
        float value = 0.0F;
        // Set to zero before each genmove, so that add_cost_of_move adds the owl nodes of this
        // move alone.
        reset_owl_node_counter();
        const Point move = genmove(color, &value);
        game_info_play_annotated_move(game, move, value);
        sgf_write_outfile(game.game_record);

        if (move == PASS_MOVE) {
            print_to_stdout("%s(%d): Pass\n", capitalized_color_name(color), movenum);
        } else {
            print_to_stderr("%s(%d): %1m\n", capitalized_color_name(color), movenum, move);
        }
        passes = move == PASS_MOVE ? passes + 1 : 0;
        add_cost_of_move(totals);
    }
    return totals;
}

void print_totals(const benchmark_totals& totals, double seconds) {
    stream_fprintf(stdout, "%10d moves played in %0.3f seconds\n", totals.moves, seconds);
    // Without a move there is no average, and the division would be by zero.
    if (totals.moves > 0) stream_fprintf(stdout, "%10.3f seconds/move\n", seconds / totals.moves);
    const std::pair<std::int64_t, const char*> counts[] = {
        {totals.reading.nodes, "nodes"},
        {totals.reading.read_result_entered, "read results entered"},
        {totals.reading.read_result_hits, "read result hits"},
        {totals.reading.trusted_read_result_hits, "trusted read result hits"},
        {totals.owl_nodes, "owl nodes"},
    };
    for (const auto& [count, what] : counts) stream_fprintf(stdout, "%10" PRId64 " %s\n", count, what);
}

}  // namespace

bool play_benchmark(game_info& game, int moves) {
    const int opening_length = draw_opening_length();
    // Must be set before the header is made, which takes komi as an argument.
    komi = customary_komi(0);
    sgf_tree& record = game.game_record;
    sgf_tree_create_header(record, board_size, komi);
    sgf_add_engine_header(*record.root_node, SGF_OVERWRITE, komi);
    sgf_record_board(record);
    // This also protects draw_line, whose divisor `board_size - 4` would be zero on a 4-line
    // board.
    if (board_size >= SMALLEST_BOARD_WITH_OPENING) play_random_opening(game, opening_length);

    const double start = cputime();
    const benchmark_totals totals = play_against_itself(game, moves);
    // Taken before the final estimate, so scoring is not part of the measured time; writing the
    // record after each move is.
    const double seconds = cputime() - start;

    print_score_estimate(stdout);
    sgf_tree_set_result(record, engine_estimate_score(), SGF_OVERWRITE);
    const bool written = sgf_write_outfile(record);
    print_totals(totals, seconds);
    return written;
}

}  // namespace zorvik
