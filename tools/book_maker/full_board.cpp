#include "tools/book_maker/full_board.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/board/game.h"
#include "engine/board/stable_sort.h"
#include "engine/board/symmetry.h"
#include "engine/movegen/sources/fuseki.h"

namespace zorvik::book_maker {
namespace {

/// Even on the empty board, where each is matched eight times, the engine can choose among so many.
constexpr size_t MAX_REPLIES = 6;

/// The stones, each with whether it belongs to the player to move.
using Stones = std::vector<std::pair<Point, bool>>;

struct position_tally {
    Line line;  ///< One way to reach it.
    std::map<Point, int> replies;
};

struct book_record {
    const position_tally* position;
    Point move;
    int weight;
};

Stones stones_under(int symmetry, Color to_move) {
    Stones stones;
    for (const Point pos : board_points()) {
        if (board[pos] == EMPTY) continue;
        stones.emplace_back(rotate_coordinates(pos, board_size, symmetry), board[pos] == to_move);
    }
    std::ranges::sort(stones);
    return stones;
}

/// Counts the last move of `line`, which is about to be played, in the least of its eight orientations.
void count_reply(const Line& line, std::map<Stones, position_tally>& positions) {
    std::vector<std::tuple<Stones, Point, Line>> images;
    for (int symmetry = 0; symmetry < NUM_SYMMETRIES; symmetry++) {
        const Line image = turned(line, symmetry);
        images.emplace_back(stones_under(symmetry, color_of_move(line.size() - 1)), image.back(),
                            Line(image.begin(), image.end() - 1));
    }
    const auto& [stones, reply, way_there] = *std::ranges::min_element(images);
    positions.try_emplace(stones, way_there).first->second.replies[reply]++;
}

std::map<Stones, position_tally> tally_positions(const std::vector<Line>& games, size_t max_stones) {
    std::map<Stones, position_tally> positions;
    for (const Line& game : games) {
        clear_board();
        Line line;
        for (const Point move : std::span(game).first(std::min(game.size(), max_stones + 1))) {
            line.push_back(move);
            count_reply(line, positions);
            commit_move(move, color_of_move(line.size() - 1));
        }
    }
    return positions;
}

/// The engine's draw gives the first rare reply the chances of all the rarer ones, so none is listed.
std::vector<book_record> usual_replies(const position_tally& position, int stones) {
    std::vector<book_record> replies;
    for (const auto& [move, count] : position.replies) replies.push_back({&position, move, count});
    sort_stably(replies, std::greater(), &book_record::weight);
    replies.resize(std::min(replies.size(), MAX_REPLIES));
    if (stones > MAX_STONES_FOR_FULL_DRAW) {
        std::erase_if(replies, [top = replies.front().weight](const book_record& reply) {
            return reply.weight * BOOK_RARITY_FACTOR < top;
        });
    }
    return replies;
}

std::string book_text(std::vector<book_record> records) {
    sort_stably(records, {}, [](const book_record& record) { return record.position->line; });
    std::string text;
    for (size_t k = 0; k < records.size(); k++) {
        const auto& [position, move, weight] = records[k];
        if (k == 0 || records[k - 1].position != position) {
            for (const Point earlier : position->line) text += move_text(earlier) + " ";
            text += ":";
        }
        text += " " + move_text(move) + "=" + std::to_string(weight);
        if (k + 1 == records.size() || records[k + 1].position != position) text += "\n";
    }
    return text;
}

}  // namespace

std::string make_full_board_book(const std::vector<Line>& games, book_limits limits) {
    const std::map<Stones, position_tally> positions = tally_positions(games, limits.stones);
    std::vector<book_record> records;
    for (const auto& [stones, position] : positions) {
        std::ranges::copy(usual_replies(position, static_cast<int>(stones.size())),
                          std::back_inserter(records));
    }

    // Of two moves that were played equally often, the earlier is the likelier to be needed.
    sort_stably(records, {}, [](const book_record& record) {
        return std::pair(-record.weight, record.position->line.size());
    });
    records.resize(std::min(records.size(), limits.records));
    return book_text(std::move(records));
}

}  // namespace zorvik::book_maker
