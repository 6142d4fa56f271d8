#include "tools/book_maker/joseki.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "tools/book_maker/corner_visits.h"

namespace zorvik::book_maker {
namespace {

using Visits = std::span<const corner_visit>;

// ---- How urgent a position is ----

/// The share of the players who answered at their first turn.
constexpr double URGENT_PROMPTNESS = 0.97;
constexpr double STANDARD_PROMPTNESS = 0.6;

/// A move that can wait is valued by its pace: the share of all turns at which somebody took the corner up.
/// At this pace it is as big as a corner enclosure, and each doubling adds so many points.
constexpr double ENCLOSURE_PACE = 0.15;
constexpr double POINTS_PER_DOUBLING = 3.0;
constexpr double LESS_URGENT_VALUE = 24.0;
constexpr double MINOR_VALUE = 16.0;

struct position_summary {
    int visits = 0;
    int turns = 0;
    int continued = 0;
    int continued_at_once = 0;
};

position_summary summarize(Visits visits) {
    position_summary summary;
    for (const corner_visit& visit : visits) {
        summary.visits++;
        summary.turns += visit.turns;
        if (visit.continued) summary.continued++;
        if (visit.continued && visit.turns == 1) summary.continued_at_once++;
    }
    return summary;
}

/// The class of the moves in a position; empty if they are too small to propose.
std::string class_words(const position_summary& summary) {
    // One imagined game in which the player turned away keeps a few games from proving too much.
    const double promptness = summary.continued_at_once / (summary.visits + 1.0);
    if (promptness >= URGENT_PROMPTNESS) return "urgent";
    if (promptness >= STANDARD_PROMPTNESS) return "standard";

    const double pace = summary.continued / (summary.turns + 1.0);
    const double value = LESS_URGENT_VALUE + POINTS_PER_DOUBLING * std::log2(pace / ENCLOSURE_PACE);
    if (value < MINOR_VALUE) return "";
    const bool minor = value < (MINOR_VALUE + LESS_URGENT_VALUE) / 2;
    const long percent = std::lround(100 * (value / (minor ? MINOR_VALUE : LESS_URGENT_VALUE) - 1));
    return (minor ? "minor" : "less_urgent") + (percent != 0 ? " shape=" + std::to_string(percent) : "");
}

// ---- Which moves to propose ----

/// The engine must be able to play on when the book ends, so a game in which the move led to a long fight
/// counts for less.
constexpr double LONG_FIGHT_VOTE = 0.4;
/// The engine takes any of the proposed moves, so each must come near the best in votes.
constexpr double RIVAL_SHARE = 0.7;
/// Where no move has this share of the continuations, the choice depends on the rest of the board.
constexpr double LEAST_SHARE = 0.15;
/// A move with this share in the close view does not depend on the stones further out.
constexpr double FORCED_SHARE = 0.5;

struct candidate {
    std::vector<const corner_visit*> games;
    double votes = 0;
    double share = 0;
    std::string words;
};

using Candidates = std::map<Point, candidate>;

Candidates usual_moves(Visits visits, int min_games) {
    Candidates moves;
    for (const corner_visit& visit : visits) {
        if (visit.move == NO_MOVE) continue;
        moves[visit.move].games.push_back(&visit);
        moves[visit.move].votes += visit.settled_soon ? 1.0 : LONG_FIGHT_VOTE;
    }

    const position_summary summary = summarize(visits);
    double most_votes = 0;
    for (auto& [point, move] : moves) {
        move.share = static_cast<double>(move.games.size()) / summary.continued;
        move.words = class_words(summary);
        if (move.share >= LEAST_SHARE) most_votes = std::max(most_votes, move.votes);
    }
    std::erase_if(moves, [&](const auto& entry) {
        const candidate& move = entry.second;
        return std::ssize(move.games) < min_games || move.share < LEAST_SHARE ||
               move.votes < RIVAL_SHARE * most_votes || move.words.empty();
    });
    return moves;
}

/// The moves of one position, each in the closest view that explains it.
Candidates moves_of_position(Visits visits, int min_games) {
    const auto first_wide = std::ranges::find(visits, WIDE_VIEW, &corner_visit::view);
    const Visits wide_visits(first_wide, visits.end());
    Candidates moves = usual_moves(wide_visits, min_games);

    const bool wide_view_knows = std::ssize(wide_visits) >= 2 * min_games;
    for (const auto& [point, close] : usual_moves({visits.begin(), first_wide}, min_games)) {
        if (close.share < FORCED_SHARE) continue;
        if (const auto wide = moves.find(point); wide != moves.end()) {
            wide->second.games = close.games;
        } else if (!wide_view_knows) {
            moves[point] = close;
        }
    }
    return moves;
}

// ---- The way to a position ----

/// The moves of a game inside the visit's area, up to its move, with the first stone made black.
Line corner_line(const corner_visit& visit, const Line& game) {
    const Line moves = turned({game.begin(), game.begin() + visit.move_number + 1}, visit.symmetry);
    Line line;
    size_t previous = 0;
    for (size_t number = 0; number < moves.size(); number++) {
        if (!rectangle_holds(visit.area, moves[number])) continue;
        if (!line.empty() && color_of_move(number) == color_of_move(previous)) line.push_back(PASS_MOVE);
        line.push_back(moves[number]);
        previous = number;
    }
    return line;
}

/// Not so when stones outside the area took part in a capture, or a ko was fought.
bool leads_to(const Line& line, std::uint64_t position) {
    clear_board();
    for (size_t number = 0; number < line.size(); number++) {
        if (!is_legal(line[number], color_of_move(number))) return false;
        if (number + 1 < line.size()) commit_move(line[number], color_of_move(number));
    }
    std::vector<corner_stone> stones;
    for (const Point pos : board_points()) {
        if (board[pos] != EMPTY) stones.push_back({pos, board[pos] == color_of_move(line.size() - 1)});
    }
    return key_of(stones).hash == position;
}

Line commonest_line(const candidate& move, const std::vector<Line>& games) {
    std::map<Line, int> lines;
    for (const corner_visit* visit : move.games) lines[corner_line(*visit, games[visit->game])]++;
    return std::ranges::max_element(lines, {}, [](const auto& entry) { return entry.second; })->first;
}

std::set<std::pair<std::uint64_t, Point>> moves_in(const pattern_compiler::joseki_tree& tree) {
    std::set<std::pair<std::uint64_t, Point>> moves;
    for (const pattern_compiler::joseki_move& joseki : tree.moves) {
        std::vector<corner_stone> stones;
        for (const auto& [point, kind] : joseki.drawn.shape.elements) {
            if (kind != ELEMENT_EMPTY) stones.push_back({point_at(point.i, point.j), kind == ELEMENT_OWN});
        }
        const corner_key key = key_of(stones);
        moves.emplace(key.hash, key.normal_move(point_at(joseki.move.i, joseki.move.j)));
    }
    return moves;
}

}  // namespace

std::vector<joseki_proposal> choose_joseki(const std::vector<Line>& games, int min_games,
                                           const pattern_compiler::joseki_tree& by_hand) {
    const auto hand_written = moves_in(by_hand);
    const std::vector<corner_visit> visits = find_corner_visits(games);

    std::vector<joseki_proposal> proposals;
    for (auto first = visits.begin(); first != visits.end();) {
        const std::uint64_t position = first->position;
        const auto end = std::find_if(first, visits.end(), [position](const corner_visit& visit) {
            return visit.position != position;
        });
        for (const auto& [point, move] : moves_of_position({first, end}, min_games)) {
            if (hand_written.contains({position, point})) continue;
            const Line line = commonest_line(move, games);
            if (leads_to(line, position)) proposals.push_back({line, move.games.front()->area, move.words});
        }
        first = end;
    }
    return proposals;
}

}  // namespace zorvik::book_maker
