/*
 * Follows the main line of a loaded record and, at each move of the chosen color, asks the engine
 * what it would play there. The position is built up as the walk goes on: set-up stones are placed
 * first, then the engine is asked, and only then is the game's move played. The answers are
 * printed, written into the node and summed in replay_totals. Values come from the global
 * `move_value_map`, so they must be read after the genmove they belong to and before the next one.
 */
#include "frontends/batch/replay.h"

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_loading.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/move_value_map.h"
#include "frontends/options.h"
#include "port/process.h"
#include "port/streams.h"

namespace zorvik {
namespace {

/// The values of the engine's moves, and how much of them the game's moves gave away.
struct replay_totals {
    float loss = 0.0F;
    float value = 0.0F;
};

struct move_comparison {
    Point game_move;
    Point engine_move;
    bool resigns;
};

// A pass is worth 0 and is never looked up in the map, which is indexed by points.
float value_of(Point move) { return move == PASS_MOVE ? 0.0F : move_value_map[move]; }

void print_game_details(const sgf_node& root) {
    constexpr std::pair<const char*, const char*> DETAILS[] = {
        {"RU", "Ruleset:     "}, {"GN", "Game Name:   "}, {"DT", "Game Date:   "}, {"GC", "Game Comment:"},
        {"US", "Game User:   "}, {"PB", "Black Player:"}, {"PW", "White Player:"},
    };
    for (const auto& [name, title] : DETAILS) {
        if (const auto text = sgf_get_text(root, name)) print_to_stdout("%s %s\n", title, *text);
    }
}

void print_comparison(const move_comparison& moves, Color color) {
    // The game's move has not been played yet, hence the 1: after ten moves this prints "Move 11".
    print_to_stdout("Move %d (%C): ", movenum + 1, color);
    if (moves.resigns) {
        print_to_stdout("Zorvik resigns ");
    } else {
        print_to_stdout("Zorvik plays %1m ", moves.engine_move);
        if (moves.engine_move != PASS_MOVE) print_to_stdout("(%f) ", value_of(moves.engine_move));
    }
    print_to_stdout("- Game move %1m ", moves.game_move);
    // A pass, or a move to which the engine gave no value, is shown without a number.
    if (value_of(moves.game_move) > 0.0F) print_to_stdout("(%f) ", value_of(moves.game_move));
    print_to_stdout("\n");
    stream_fflush(stdout);
}

void annotate(sgf_node& node, const move_comparison& moves) {
    const auto described = [](Point move) {
        return engine_text("%s (%f)", location_string(move), value_of(move));
    };
    // Tested before resignation, so a matching move is noted as the same even if the engine would
    // resign.
    if (moves.engine_move == moves.game_move) {
        sgf_add_comment(node, "Zorvik plays the same move " + described(moves.game_move));
    } else if (moves.resigns) {
        sgf_add_comment(node, "Zorvik resigns - Game move " + described(moves.game_move));
    } else {
        sgf_add_comment(node, "Zorvik plays " + described(moves.engine_move) + " - Game move " +
                                  described(moves.game_move));
        // A pass has no point that could be circled.
        if (moves.engine_move != PASS_MOVE) sgf_add_circle(node, to_sgf_point(moves.engine_move));
    }
    sgf_add_debug_info(node, 0.0F);
}

void compare_move(sgf_node& node, Point game_move, Color color, replay_totals& totals) {
    // The braces also set `resigns` to false, which holds unless genmove changes it.
    move_comparison moves{game_move};
    moves.engine_move = genmove(color, nullptr, &moves.resigns);
    if (!quiet || moves.engine_move != game_move) print_comparison(moves, color);
    // If the engine's move is worth 12.5 and the game's 9.0, 3.5 is added to the loss and 12.5 to
    // the value. The same move adds nothing to the loss.
    totals.loss += value_of(moves.engine_move) - value_of(game_move);
    totals.value += value_of(moves.engine_move);
    annotate(node, moves);
}

/// A move on an occupied point is still compared with the engine's, and then left out with a warning. A
/// value beyond the board names no move to compare.
void replay_one_node(sgf_node& node, Color compared_color, replay_totals& totals) {
    std::optional<sgf_property> move;
    for (const sgf_property& property : node.properties) {
        // Placed while the properties are being scanned, so the stones are on the board before
        // genmove is called below.
        if (property.name == "AB" || property.name == "AW") engine_add_sgf_stone(property);
        if (sgf_move_color(property) != SGF_NO_COLOR) move = property;
    }
    if (!move) return;

    const Color color = from_sgf_color(sgf_move_color(*move));
    const sgf_point point = sgf_value_point(*move, board_size);
    const bool names_a_move = point == SGF_PASS || sgf_is_on_board(point);
    if (names_a_move && (compared_color == GRAY || compared_color == color))
        compare_move(node, from_sgf_point(point), color, totals);
    // Must follow the comparison, since the engine has to see the position before the move. Moves
    // of the other color are played too, or later positions would be wrong.
    engine_play_sgf_move(*move);
}

}  // namespace

bool replay_game(game_info& game, Color color) {
    sgf_node& root = *game.game_record.root_node;
    const std::optional<int> size = sgf_get_int(root, "SZ");
    if (!size) exit_with_error("Couldn't find the size (SZ) attribute!\n");
    engine_clear_board(*size);
    // A record without komi keeps the value already in force.
    komi = sgf_get_float(root, "KM").value_or(komi);
    if (!quiet) {
        print_game_details(root);
        game_info_print(game);
    }

    replay_totals totals;
    bool written = true;
    // Only first children are followed, so side variations are neither compared nor played.
    for (sgf_node* node = &root; node; node = node->first_child.get()) {
        replay_one_node(*node, color, totals);
        // Writing after each node leaves the comments made so far in the file if the run is cut
        // short; the last write decides the result.
        written = sgf_write_outfile(game.game_record);
    }

    if (!quiet) stream_fprintf(stdout, "\nGlobal score: %.2f / %.2f", totals.loss, totals.value);
    print_time_summary();
    return written;
}

}  // namespace zorvik
