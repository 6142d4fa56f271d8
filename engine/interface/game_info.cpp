#include "engine/interface/game_info.h"

#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/clock.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/handicap.h"
#include "port/streams.h"

namespace zorvik {
namespace {

const char* player_name(Color computer_player) {
    switch (computer_player) {
        case EMPTY: return "Both (solo)";
        case WHITE: return "White";
        case BLACK: return "Black";
        default: return "Nobody";
    }
}

}  // namespace

void game_info_clear(game_info& game, int size, float new_komi) {
    game = {};
    engine_clear_board(size);
    komi = new_komi;
}

void game_info_print(const game_info& game) {
    stream_fprintf(stdout, "Board Size:   %d\n", board_size);
    stream_fprintf(stdout, "Handicap      %d\n", game.handicap);
    stream_fprintf(stdout, "Komi:         %.1f\n", komi);
    stream_fprintf(stdout, "Move Number:  %d\n", movenum);
    stream_fprintf(stdout, "To Move:      %s\n", color_name(game.to_move));
    stream_fprintf(stdout, "Computer player: %s\n", player_name(game.computer_player));
}

void game_info_play_move(game_info& game, Point pos, Color color) {
    engine_play_move(pos, color);
    sgf_tree_add_play(game.game_record, to_sgf_color(color), to_sgf_point(pos));
    game.to_move = OTHER_COLOR(color);
}

void engine_clear_board(int size) {
    CHECK(is_supported_board_size(size));
    board_size = size;
    clear_board();
}

void engine_play_move(Point pos, Color color) {
    commit_move(pos, color);
    clock_push_button(color);
}

int engine_fixed_handicap_recorded(int stones, sgf_node& node) {
    const int placed = fixed_handicap(stones);
    sgf_add_black_stones(node);
    return placed;
}

float engine_estimate_score() {
    silent_examine_position(STAGE_FULL);
    return mean_score(WHITE);
}

}  // namespace zorvik
