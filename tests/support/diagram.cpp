/*
 * Brings the engine's global board into a wanted state for a test and reads it back as points or
 * text. Drawings, turned positions, random games and the sample game start from new_board, which
 * also empties the caches. Set-up stones are then placed directly, while moves pass a legality
 * check and are committed as part of a game. The board, its size and the marks of the last drawing
 * are shared globals, so a later set-up replaces what an earlier one left.
 */
#include "tests/support/diagram.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "engine/board/move_stack.h"
#include "engine/board/strings.h"
#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "engine/interface/start_up.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {
namespace {

// Holds every sign of the last drawing, '.', 'X' and 'O' included. A sign drawn more than once
// keeps its last point, so only a unique sign is useful as a mark.
std::map<char, Point> diagram_marks;

std::vector<std::string> rows_of(std::string_view diagram) {
    std::vector<std::string> rows;
    std::istringstream lines{std::string(diagram)};
    for (std::string line; std::getline(lines, line);) {
        std::erase(line, ' ');
        if (!line.empty()) rows.push_back(line);
    }
    return rows;
}

// GRAY counts like an own stone, so a one-point eye at the edge is recognised as well.
bool fills_own_eye(Point pos, Color color) {
    return std::ranges::all_of(neighbors(pos),
                               [color](Point side) { return board[side] == color || board[side] == GRAY; });
}

}  // namespace

void start_engine() { engine_init(DEFAULT_CACHE_MEGABYTES, 1); }

void new_board(int size) {
    // The size comes first because the clearing and all later coordinates depend on it. The caches
    // are emptied so that no result from an earlier position is found again.
    board_size = size;
    clear_board();
    tt_clear();
    clear_persistent_caches();
}

void set_up_board(std::string_view diagram, int size) {
    const std::vector<std::string> rows = rows_of(diagram);
    const int height = static_cast<int>(rows.size());
    // The drawing needs at least one row that is not blank, as the maximum of an empty range is
    // undefined.
    const int width = static_cast<int>(std::ranges::max(rows, {}, &std::string::size).size());
    new_board(std::max({size, height, width}));
    diagram_marks.clear();

    for (int row = 0; row < height; ++row) {
        // Row 0 is the top of the board: three drawn rows on a 9x9 board fill rows 6 to 8,
        // starting at column 0.
        for (Point pos = point_at(board_size - height + row, 0); char sign : rows[row]) {
            if (sign == 'X' || sign == 'O') place_setup_stone(pos, sign == 'X' ? BLACK : WHITE);
            diagram_marks[sign] = pos++;
        }
    }
}

Point marked(char mark) {
    CHECK(diagram_marks.contains(mark));
    return diagram_marks[mark];
}

void place_stones(Color color, std::string_view vertices) {
    for (Point pos : points_at(vertices)) place_setup_stone(pos, color);
}

void play_moves(std::string_view vertices, Color first) {
    // The colour changes after a pass too, so "pass" in the list hands the turn over.
    for (Color color = first; Point pos : points_at(vertices)) {
        CHECK_AT(is_legal(pos, color), pos);
        commit_move(pos, color);
        color = OTHER_COLOR(color);
    }
}

Point at(std::string_view vertex) {
    if (vertex == "pass" || vertex == "PASS") return PASS_MOVE;
    const std::optional<Point> pos = parse_location(board_size, vertex);
    CHECK(pos.has_value());
    return pos.value_or(NO_MOVE);
}

PointList points_at(std::string_view vertices) {
    PointList points;
    std::istringstream words{std::string(vertices)};
    for (std::string word; words >> word;) points.push_back(at(word));
    return points;
}

PointList all_strings() {
    PointList strings;
    for (Point pos : board_points()) {
        // One point per string equals its own origin, which lists each string once.
        if (board[pos] != EMPTY && string_origin(pos) == pos) strings.push_back(pos);
    }
    return strings;
}

std::string vertices_of(PointList points) {
    std::ranges::sort(points);
    std::string text;
    for (Point pos : points) text += (text.empty() ? "" : " ") + location_string(pos);
    return text;
}

void transform_position(int symmetry, bool swap_colors) {
    // The copy is needed because new_board clears the board that is being read.
    const PointMap<Color> stones = board;
    new_board(board_size);
    for (Point pos : board_points()) {
        if (stones[pos] == EMPTY) continue;
        place_setup_stone(rotate_coordinates(pos, board_size, symmetry),
                          swap_colors ? OTHER_COLOR(stones[pos]) : stones[pos]);
    }
}

void play_random_game(int size, int moves, std::mt19937& generator) {
    new_board(size);
    for (Color color = BLACK; movenum < moves; color = OTHER_COLOR(color)) {
        PointList choices;
        for (Point pos : board_points()) {
            if (is_legal(pos, color) && !fills_own_eye(pos, color)) choices.push_back(pos);
        }
        // Ends the game early, without a pass, and keeps the modulo below from dividing by zero.
        if (choices.empty()) return;
        commit_move(choices[static_cast<int>(generator() % choices.size())], color);
    }
}

void play_sample_game(int moves) {
    static constexpr std::string_view GAME =
        "Q16 D4 Q3 D16 R9 F17 C6 C9 F3 D3 D6 E5 K3 R14 O17 R11 C14 C15 D14 E14 D13 E13 E11 D12 C12 B15 "
        "D15 F15 G15 J15 K14 K16 J16 K15 L16 L15 M15 M14 N15 H16 F16 E16 G16 G17 H17 H18 J17 H15 G14 H14 "
        "H13 G13 G12 H12 J13 J12 K12 K10 J11 H11 G11 H10 J10 F13 E12 D11 C11 D10 D9 D7 C8 C7 E7 D8 E9 E8 "
        "E6 F5 B8 B9 B7 F8 F6 G6 G5 H5 G4 H3 H4 J5 H6 G7 G8 H7 H9 J9 G10 E10 F9 F7 J7 J6 A9 B6 B5 C5 A6 "
        "B4 A4 A3 A5 H12 B3 B2 A2 B1 C1 C2 C4 D5 B6 D1 E2 E1 L14 N14 M13 N12 P12 P10 Q10 Q9 P9 Q8 N13 O14 "
        "O13 Q13 Q14 Q12 B10 O9 O10 P11 O11 Q11 R10 S10 S9 S11 P8 O8 P7 Q7 P6 P5 C10 A10 A12 Q6 Q5 R5 Q4 "
        "R4 R6 R7 S6 S7 J4 K5 K7 M7 O7 N7 R3 O6 M6 L5 L6 M5 L4 L2 J2 K1 S5 T6 S4 T5 K9 L9 K8 L8 T4 T7 S8 "
        "L17 K17 M16 N16 O15 ";
    new_board(MAX_BOARD);
    play_moves(GAME);
    // The whole game is played first and then shortened: for 50 moves, 200 - 50 = 150 are taken
    // back. SAMPLE_GAME_LENGTH must therefore equal the number of vertices in GAME.
    take_back_moves(SAMPLE_GAME_LENGTH - moves);
}

}  // namespace zorvik
