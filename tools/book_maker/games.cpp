/*
 * Turns a stream of SGF records into opening lines, and turns or prints such lines for the book
 * makers. read_games passes each record in range to opening_of, which plays the moves on the
 * engine's global board to test their legality and stops at the first one that does not fit. The
 * size check, the legality test and the turning all go by the global board_size, so it must be set
 * first. Reading clears whatever stood on the board.
 */
#include "tools/book_maker/games.h"

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "sgf/reader.h"

namespace zorvik::book_maker {
namespace {

/// Later play in a corner depends on the whole board.
constexpr size_t OPENING_LENGTH = 100;

Line opening_of(const sgf_node& root) {
    Line moves;
    if (sgf_get_int(root, "SZ").value_or(MAX_BOARD) != board_size) return moves;

    clear_board();
    for (const sgf_node* node = &root; node != nullptr && moves.size() < OPENING_LENGTH;
         node = node->first_child.get()) {
        // Setup stones in the root leave the line empty, and read_games then drops the game.
        if (sgf_has_property(*node, "AB") || sgf_has_property(*node, "AW")) break;
        const sgf_property* const property = sgf_node_move(*node);
        if (property == nullptr) continue;

        const Color color = color_of_move(moves.size());
        const sgf_point point = sgf_value_point(*property, board_size);
        if (sgf_move_color(*property) != to_sgf_color(color) || !sgf_is_on_board(point) ||
            !is_legal(from_sgf_point(point), color)) {
            break;
        }
        moves.push_back(from_sgf_point(point));
        commit_move(moves.back(), color);
    }
    return moves;
}

}  // namespace

std::vector<Line> read_games(std::istream& records, record_range range) {
    std::vector<Line> games;
    std::string text;
    for (int number = 0; number <= range.last && std::getline(records, text); number++) {
        if (number < range.first) continue;
        // Without a tab, rfind gives npos, and adding 1 wraps to 0, which takes the whole line.
        const auto root = sgf_read_text(text.substr(text.rfind('\t') + 1));
        if (Line moves = root ? opening_of(*root) : Line(); !moves.empty()) games.push_back(std::move(moves));
    }
    return games;
}

Line turned(Line line, int symmetry) {
    for (Point& move : line) move = rotate_coordinates(move, board_size, symmetry);
    return line;
}

std::string move_text(Point move) { return move_is_pass(move) ? "-" : location_string(move); }

}  // namespace zorvik::book_maker
