#include "engine/interface/sgf_loading.h"

#include <algorithm>
#include <optional>

#include "engine/board/game.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/symmetry.h"
#include "engine/movegen/handicap.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

int recorded_size(const sgf_node& root) { return sgf_get_int(root, "SZ").value_or(MAX_BOARD); }

int recorded_handicap(const sgf_node& root) { return std::max(sgf_get_int(root, "HA").value_or(0), 0); }

bool has_reasonable_header(const sgf_node& root) {
    const int size = recorded_size(root);
    if (!is_supported_board_size(size)) {
        stream_fprintf(stderr, "Unsupported board size: %d.\n", size);
        return false;
    }
    if (const int handicap = recorded_handicap(root); handicap >= size * size) {
        stream_fprintf(stderr, " Handicap HA[%d] is unreasonable.\n Modify SGF file.\n", handicap);
        return false;
    }
    return true;
}

/// The point of a property on the turned board. One that is not on the board stays as it is.
sgf_point turned_point(const sgf_property& property, int orientation) {
    const sgf_point point = sgf_value_point(property, board_size);
    if (!sgf_is_on_board(point)) return point;
    return to_sgf_point(rotate_coordinates(from_sgf_point(point), board_size, orientation));
}

bool is_empty_point(sgf_point point) { return board[from_sgf_point(point)] == EMPTY; }

bool is_setup_stone(const sgf_property& property) { return property.name == "AB" || property.name == "AW"; }

/// Whose turn a PL property gives. The first file format numbered the players, White second: a record that
/// is loaded whole may say so, a node that is stepped through only by the letter.
constexpr std::string_view LETTERS_OF_WHITE = "Ww";
constexpr std::string_view NAMES_OF_WHITE = "Ww2";

Color player_to_move(const sgf_property& property, std::string_view names_of_white = NAMES_OF_WHITE) {
    return property.value.find_first_of(names_of_white) == 0 ? WHITE : BLACK;
}

/// A printed position lists its illegal points. The one that retakes a ko tells where the ko is.
void restore_ko(const sgf_property& property, int orientation) {
    const sgf_point point = turned_point(property, orientation);
    if (!is_empty_point(point)) return;
    const Point pos = from_sgf_point(point);
    const Color neighbor = board[pos + (point.row > 0 ? NORTH : SOUTH)];
    if (IS_STONE(neighbor) && move_is_ko_capture(pos, OTHER_COLOR(neighbor))) set_setup_ko_point(pos);
}

/// Some records leave out the handicap stones, and simply let White begin. The stones are turned with the
/// moves, which were played around them.
void place_implied_handicap(const game_info& game, sgf_node& root, Color to_move, int orientation) {
    if (to_move != WHITE || stones_on_board(WHITE | BLACK) > 0) return;
    fixed_handicap(game.handicap);
    const PointList stones = points_where([](Point pos) { return board[pos] == BLACK; });
    for (const Point pos : stones) remove_setup_stone(pos);
    for (const Point pos : stones) place_setup_stone(rotate_coordinates(pos, board_size, orientation), BLACK);
    sgf_overwrite_int(root, "HA", game.handicap);
}

/// Set-up stones capture nothing, so a record can leave a string without liberties. No game has one, and no
/// reading is prepared for it.
void lift_stones_without_liberties() {
    for (const Point pos :
         points_where([](Point stone) { return IS_STONE(board[stone]) && countlib(stone) == 0; })) {
        print_to_stderr("Illegal SGF! stone without liberties at %1m removed\n", pos);
        remove_setup_stone(pos);
    }
}

/// The move before which loading stops, if any.
struct stopping_point {
    std::optional<int> move_number;
    std::optional<sgf_point> vertex;

    bool is_reached_by(const sgf_property& move) const {
        const sgf_point point = sgf_value_point(move, board_size);
        return move_number == movenum + 1 || (sgf_is_on_board(point) && vertex == point);
    }
};

stopping_point parse_stopping_point(std::string_view until) {
    if (until.empty()) return {};
    const char first = until.front();
    if (first >= '1' && first <= '9') {
        const int number = leading_int(std::string(until));
        debug_print(DEBUG_LOADSGF, "Loading until move %d\n", number);
        return {.move_number = number};
    }
    const int letter = first - (first >= 'A' && first <= 'Z' ? 'A' : 'a');
    const int column = letter >= 'I' - 'A' ? letter - 1 : letter;
    const int row = board_size - std::max(leading_int(std::string(until.substr(1))), 0);
    debug_print(DEBUG_LOADSGF, "Loading until move at %d,%d (%m)\n", row, column, row, column);
    return {.vertex = sgf_point{row, column}};
}

/// Sets up the board for the record, and returns the colour that begins.
Color start_recorded_game(game_info& game, const sgf_node& root) {
    engine_clear_board(recorded_size(root));
    komi = sgf_get_float(root, "KM").value_or(customary_komi(game.handicap));
    if (recorded_handicap(root) < 2) return BLACK;
    game.handicap = recorded_handicap(root);
    return WHITE;
}

Color play_main_line(game_info& game, sgf_tree& tree, std::string_view until, int orientation) {
    sgf_node& root = *tree.root_node;
    Color to_move = start_recorded_game(game, root);
    const stopping_point stop = parse_stopping_point(until);

    for (tree.last_node = nullptr; sgf_tree_forward(tree);) {
        // A copy, since the root may gain a property while it is being applied.
        for (const sgf_property& property : std::vector(tree.last_node->properties)) {
            debug_print(DEBUG_LOADSGF, "%s[%s]\n", format_text("%-2s", property.name.c_str()),
                        property.value);
            if (const sgf_color mover = sgf_move_color(property); mover != SGF_NO_COLOR) {
                to_move = from_sgf_color(mover);
                place_implied_handicap(game, root, to_move, orientation);
                if (stop.is_reached_by(property)) {
                    sgf_tree_back(tree);
                    return game.to_move = to_move;
                }
                if (!engine_play_sgf_move(property, orientation)) {
                    // The game goes on with the colour whose move was refused. What is added to the record
                    // then goes in beside that move, where loading the record again finds it.
                    sgf_tree_back(tree);
                    return game.to_move = to_move;
                }
                to_move = OTHER_COLOR(to_move);
            } else if (is_setup_stone(property)) {
                engine_add_sgf_stone(property, orientation);
            } else if (property.name == "IL") {
                restore_ko(property, orientation);
            } else if (property.name == "PL") {
                to_move = player_to_move(property);
                place_implied_handicap(game, root, to_move, orientation);
            }
        }
    }
    return game.to_move = to_move;
}

}  // namespace

bool read_game_record(sgf_tree& tree, const std::string& filename) {
    sgf_tree candidate;
    if (!sgf_tree_read_file(candidate, filename) || !has_reasonable_header(*candidate.root_node))
        return false;
    tree = std::move(candidate);
    return true;
}

void game_info_load_header(game_info& game, const sgf_node& root) {
    engine_clear_board(recorded_size(root));
    komi = sgf_get_float(root, "KM").value_or(customary_komi(0));
    game.handicap = recorded_handicap(root);
}

Color game_info_play_sgf_tree(game_info& game, sgf_tree& tree, std::string_view until, int orientation) {
    const Color to_move = play_main_line(game, tree, until, orientation);
    lift_stones_without_liberties();
    return to_move;
}

Color engine_play_sgf_node(const sgf_node& node, Color to_move) {
    for (const sgf_property& property : node.properties) {
        if (const sgf_color mover = sgf_move_color(property); mover != SGF_NO_COLOR) {
            if (engine_play_sgf_move(property)) to_move = OTHER_COLOR(from_sgf_color(mover));
        } else if (is_setup_stone(property)) {
            engine_add_sgf_stone(property);
        } else if (property.name == "PL") {
            to_move = player_to_move(property, LETTERS_OF_WHITE);
        }
    }
    lift_stones_without_liberties();
    return to_move;
}

bool engine_play_sgf_move(const sgf_property& property, int orientation) {
    lift_stones_without_liberties();  // Or taking the move back would bring them to light.
    const sgf_point point = turned_point(property, orientation);
    if (point != SGF_PASS && !is_empty_point(point)) {
        print_to_stderr("WARNING: Move off board or on occupied position found in sgf-file.\n");
        print_to_stderr("Move at %m ignored, trying to proceed.\n", point.row, point.column);
        return false;
    }
    engine_play_move(from_sgf_point(point), from_sgf_color(sgf_move_color(property)));
    return true;
}

void engine_add_sgf_stone(const sgf_property& property, int orientation) {
    const sgf_point point = turned_point(property, orientation);
    if (is_empty_point(point)) {
        place_setup_stone(from_sgf_point(point), property.name == "AB" ? BLACK : WHITE);
    } else {
        print_to_stderr("Illegal SGF! attempt to add a stone at occupied point %m\n", point.row,
                        point.column);
    }
}

}  // namespace zorvik
