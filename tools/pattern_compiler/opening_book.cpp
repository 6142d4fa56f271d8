/*
 * Reads opening positions, each written as moves, a colon and weighted replies, by playing the
 * moves on the engine's global board. Stones and replies are stored as offsets from the centre, so
 * that the eight transformations can be applied to them directly. Symmetry is then used to find
 * replies that coincide and positions that repeat an earlier one. The board size must be set
 * before any line is read, and legality is judged on whatever the board holds at that moment.
 */
#include <algorithm>
#include <set>

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "tools/pattern_compiler/books.h"

namespace zorvik::pattern_compiler {
namespace {

/// As many as the opening move source can choose between.
constexpr size_t MAX_MATCHES_OF_A_POSITION = 72;

// On a 19x19 board row 0 becomes -9 and row 9 becomes 0, so turning about {0, 0} maps the board
// onto itself.
PackedOffset from_center(Point pos) {
    return pack_offset({row_of(pos) - board_size / 2, column_of(pos) - board_size / 2});
}

PackedOffset turned(PackedOffset offset, int transformation) {
    return pack_offset(transform_point(unpack_offset(offset), transformation));
}

using StoneSet = std::set<std::pair<PackedOffset, element_kind>>;

// A set has no order of insertion, so two positions compare equal however their stones were
// listed.
StoneSet turned(const std::vector<pattern_element>& stones, int transformation) {
    StoneSet result;
    for (const pattern_element& stone : stones)
        result.emplace(turned(stone.offset, transformation), stone.att);
    return result;
}

std::optional<book_position> read_position(const source_line& line, Diagnostics& diagnostics) {
    const size_t colon = line.text.find(':');
    if (colon == std::string::npos) {
        diagnostics.error(line.place, "expected moves, a colon and the replies");
        return std::nullopt;
    }

    clear_board();
    Color color = BLACK;
    for (const std::string& word : split_words(line.text.substr(0, colon))) {
        const std::optional<Point> move = legal_move(word, color, line.place, diagnostics);
        // Later moves cannot be judged without this one, so the whole position is dropped.
        if (!move) return std::nullopt;
        commit_move(*move, color);
        color = OTHER_COLOR(color);
    }

    book_position position;
    for (const Point pos : board_points()) {
        if (board[pos] == EMPTY) continue;
        // After the loop `color` is the side to reply, so stones are stored relative to that side
        // and not as black or white.
        position.stones.push_back({from_center(pos), board[pos] == color ? ELEMENT_OWN : ELEMENT_OPPONENT});
    }
    for (const std::string& word : split_words(line.text.substr(colon + 1))) {
        const size_t equals = word.find('=');
        // The replies are not played, so each is judged in the same position. Without an equals
        // sign, npos + 1 wraps to 0 and the whole word is read as the weight; a bare point is no
        // number, so it gets 0 and is refused below.
        const std::optional<Point> move = legal_move(word.substr(0, equals), color, line.place, diagnostics);
        const float weight = parse_number(word.substr(equals + 1)).value_or(0.0F);
        // legal_move has already reported the error, and the other replies can still be read.
        if (!move) continue;
        // Weights are compared only with the first reply: 40, 10, 30 is accepted, while 40, 50 is
        // not.
        if (move_is_pass(*move) || weight < 1.0F) {
            diagnostics.error(line.place, in_quotes(word) + " needs a point and a weight of at least 1");
        } else if (!position.replies.empty() && weight > position.replies.front().weight) {
            diagnostics.error(line.place, in_quotes(word) + " is the commoner reply, and must stand first");
        } else {
            position.replies.push_back({from_center(*move), weight});
        }
    }
    return position;
}

void check_replies(const book_position& position, const std::string& place, Diagnostics& diagnostics) {
    std::map<PackedOffset, const book_reply*> proposers;
    size_t matches = 0;
    bool repeated = false;
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
        // Only transformations that leave the stones as they are matter here. The identity is
        // among them, so a reply written twice is caught too.
        if (turned(position.stones, t) != turned(position.stones, 0)) continue;
        matches += position.replies.size();
        for (const book_reply& reply : position.replies) {
            // emplace keeps an earlier entry, so a different address means that another reply
            // reaches the same point. One reply reaching a point in two ways is no repeat, but
            // both ways count as matches: on an empty board 9 replies give 72, which just fits,
            // and 10 give 80.
            if (proposers.emplace(turned(reply.move, t), &reply).first->second != &reply) repeated = true;
        }
    }
    if (repeated) diagnostics.error(place, "two replies are the same by symmetry");
    if (matches > MAX_MATCHES_OF_A_POSITION) {
        diagnostics.error(place, "the replies, in all their orientations, are too many to choose from");
    }
}

}  // namespace

std::optional<Point> legal_move(const std::string& word, Color color, const std::string& place,
                                Diagnostics& diagnostics) {
    if (word == "-") return PASS_MOVE;
    const std::optional<Point> move = parse_location(board_size, word);
    // Converting the point back to text admits only the spelling that location_string itself
    // writes. Legality depends on the current board, so callers must have committed the earlier
    // moves.
    if (move && location_string(*move) == word && is_legal(*move, color)) return move;
    diagnostics.error(place, in_quotes(word) + " is not a legal move");
    return std::nullopt;
}

std::vector<book_position> build_opening_book(const SourceLines& lines, const dialect& database,
                                              Diagnostics& diagnostics) {
    board_size = database.board_size;
    std::vector<book_position> book;
    std::map<StoneSet, std::string> places;
    for (const source_line& line : lines) {
        const std::optional<book_position> position = read_position(line, diagnostics);
        if (!position) continue;
        check_replies(*position, line.place, diagnostics);

        StoneSet least = turned(position->stones, 0);
        // The least of the eight turned sets is the same for every orientation of a position, and
        // so serves as its key.
        for (int t = 1; t < TRANSFORMATION_COUNT; t++) least = std::min(least, turned(position->stones, t));
        if (const auto [first, is_new] = places.emplace(least, line.place); !is_new) {
            diagnostics.error(line.place, "this position repeats the one at " + first->second);
        }
        // The position is stored in the orientation in which it was written, not in that of the
        // key.
        book.push_back(*position);
    }
    return book;
}

}  // namespace zorvik::pattern_compiler
