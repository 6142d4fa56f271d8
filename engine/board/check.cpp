/*
 * Turns a broken invariant into a report on standard error from which the game can be replayed.
 * The SGF record is built from `setup_board` and the move history, not from `board`, so moves that
 * were only being tried do not appear in it. The helpers each write one fragment, and their order
 * matters: set-up stones belong to the root node that the header leaves open, and the moves follow
 * as nodes of their own.
 */
#include "engine/board/check.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/board/drawing.h"
#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/random.h"
#include "port/streams.h"
#include "port/version.h"
#include "sgf/points.h"

namespace zorvik {
namespace {

constexpr std::size_t STONES_PER_LINE = 16;
constexpr std::size_t MOVES_PER_LINE = 12;

/// Hardly anyone plays on a smaller board, and a failure there is not worth a report.
constexpr int SMALLEST_REPORTED_BOARD = 9;

std::string sgf_value(Point pos) { return "[" + sgf_point_text({row_of(pos), column_of(pos)}) + "]"; }

// Counting from 1 lets one test end both full lines and the last one: 20 stones at 16 a line give
// lines of 16 and 4, and exactly 16 give a single line. An empty list prints nothing.
void print_in_lines(const std::vector<std::string>& items, std::size_t per_line) {
    for (std::size_t k = 1; k <= items.size(); ++k) {
        stream_fputs(items[k - 1], stderr);
        if (k % per_line == 0 || k == items.size()) stream_fputc('\n', stderr);
    }
}

void print_setup_stones(Color color) {
    std::vector<std::string> stones;
    for (Point pos : board_points()) {
        if (setup_board[pos] == color) stones.push_back(sgf_value(pos));
    }
    // SGF names a property once, before all its values, and a property without values is not
    // valid, so a colour without stones leaves the name out.
    if (!stones.empty()) stream_fputs(color == WHITE ? "AW" : "AB", stderr);
    print_in_lines(stones, STONES_PER_LINE);
}

void print_recorded_moves() {
    std::vector<std::string> moves(history_length);
    for (int k = 0; k < history_length; ++k) {
        moves[k] = (history_color[k] == WHITE ? ";W" : ";B") + sgf_value(history_move[k]);
    }
    print_in_lines(moves, MOVES_PER_LINE);
}

}  // namespace

void write_crash_sgf() {
    stream_fprintf(stderr, "(;GM[1]FF[4]SZ[%d]KM[%.1f]GN[Zorvik %s stepped on a bug]\n", board_size,
                   static_cast<double>(komi), version_string());
    print_setup_stones(WHITE);
    print_setup_stones(BLACK);
    print_recorded_moves();
    stream_fputs(")\n", stderr);
}

void abort_with_report(const char* module, int line, const char* expression, Point pos) {
    print_to_stderr("%o\n\n***assertion failure:\n%s:%d - %s near %1m***\n\n", module, line, expression, pos);
    dump_stack();
    // A size beyond `MAX_BOARD` may itself be what failed, and the tables hold no such points to
    // draw.
    if (board_size <= MAX_BOARD) print_plain_board(stderr);
    stream_fputc('\n', stderr);
    write_crash_sgf();

    stream_fprintf(stderr, "zorvik %s (seed %d): You stepped on a bug.\n", version_string(),
                   get_random_seed());
    if (board_size >= SMALLEST_REPORTED_BOARD && board_size <= MAX_BOARD) {
        const std::string_view address = bug_report_address();
        print_to_stderr("%oPlease mail this message, including the debug output above, to %s\n",
                        address.empty() ? "the Zorvik authors" : address);
    }
    stream_fputc('\n', stderr);
    stream_fflush(stderr);
    stream_fflush(stdout);
    std::exit(EXIT_FAILURE);
}

// `FixedList` needs only a declaration of this function, which keeps the checks out of its header.
// The report names this line, not the `push_back` that ran out of room.
void fixed_list_overflow() { abort_with_report(__FILE__, __LINE__, "!list.full()", NO_MOVE); }

}  // namespace zorvik
