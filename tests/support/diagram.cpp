#include "tests/support/diagram.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "engine/board/move_stack.h"
#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "engine/interface/start_up.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {
namespace {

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

bool fills_own_eye(Point pos, Color color) {
    return std::ranges::all_of(neighbors(pos),
                               [color](Point side) { return board[side] == color || board[side] == GRAY; });
}

}  // namespace

void start_engine() { engine_init(DEFAULT_CACHE_MEGABYTES, 1); }

void new_board(int size) {
    board_size = size;
    clear_board();
    tt_clear();
    clear_persistent_caches();
}

void set_up_board(std::string_view diagram, int size) {
    const std::vector<std::string> rows = rows_of(diagram);
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(std::ranges::max(rows, {}, &std::string::size).size());
    new_board(std::max({size, height, width}));
    diagram_marks.clear();

    for (int row = 0; row < height; ++row) {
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

std::string vertices_of(PointList points) {
    std::ranges::sort(points);
    std::string text;
    for (Point pos : points) text += (text.empty() ? "" : " ") + location_string(pos);
    return text;
}

void transform_position(int symmetry, bool swap_colors) {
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
        if (choices.empty()) return;
        commit_move(choices[static_cast<int>(generator() % choices.size())], color);
    }
}

void play_sample_game(int moves) {
    static constexpr std::string_view GAME =
        "Q16 D4 Q3 D16 R9 F17 C6 C9 F3 D3 D6 E5 K3 R14 O17 R11 C14 C15 D14 E14 E12 F12 F13 E13 E15 F14 "
        "G14 G13 H13 G15 H14 H12 J13 H15 K15 L16 M17 K17 F15 D15 D13 F13 G12 F11 G11 G10 H11 B14 F10 E11 "
        "D11 E10 D10 E9 F9 D9 B9 B10 C10 B8 D12 F8 G9 B13 H10 H8 G8 F7 E8 E7 D8 C8 D7 Q6 Q7 Q4 R3 G7 H7 "
        "H9 G10 J11 J10 J12 K11 K12 K13 L12 L13 L8 K9 S12 S10 P15 P7 O8 E6 F5 D5 C4 B5 N12 M13 M12 N13 "
        "O12 P12 P10 O10 O9 N10 M9 E4 G4 F4 G3 G5 G6 F6 H6 H5 J6 O13 P13 L11 M11 M10 P11 P9 L10 K10 S8 S7 "
        "Q12 J7 K7 J8 K8 J9 L9 N9 P6 K6 J5 J4 K5 L6 H8 H9 H8 J7 T7 T6 P16 P14 Q15 O15 O16 P17 R16 Q17 P3 "
        "P2 A8 A9 J15 G12 A10 RESIGN T8 RESIGN O7 RESIGN N8 RESIGN M8 RESIGN G11 RESIGN G9 RESIGN F9 "
        "RESIGN H9 RESIGN G10 RESIGN H11 RESIGN K11 RESIGN J10 RESIGN J9 RESIGN J8 RESIGN E16 RESIGN F16 ";
    new_board(MAX_BOARD);
    play_moves(GAME);
    take_back_moves(SAMPLE_GAME_LENGTH - moves);
}

}  // namespace zorvik
