/*
 * Replays games and records how long each corner position stood before the player to move
 * continued it. Every game is followed by one watch per rotation, view and player, and all of them
 * read the same global board before each move is committed. A watch turns its corner to the
 * origin, finds the stones that belong together and reduces them to a key shared by diagonal
 * mirror images. The visits are finally sorted, so that equal positions from different games lie
 * side by side.
 */
#include "tools/book_maker/corner_visits.h"

#include <optional>
#include <random>

#include "engine/board/game.h"
#include "engine/board/stable_sort.h"
#include "engine/board/symmetry.h"
#include "engine/matchpat/corner.h"

namespace zorvik::book_maker {
namespace {

constexpr Point CORNER = point_at(0, 0);
constexpr int CLOSE_MARGIN = 2;
constexpr int WIDE_MARGIN = 4;
constexpr int LEAST_AREA_LINE = 6;
constexpr int MIDDLE_LINE = MAX_BOARD / 2;

/// A single stone is left to the opening patterns, which can look along the sides.
constexpr size_t MIN_STONES = 2;
constexpr size_t MAX_STONES = 30;

/// A line is simple when the players turn elsewhere within so many moves.
constexpr size_t SHORT_SEQUENCE = 10;
constexpr Point FIGHTING_GROUND = point_at(MIDDLE_LINE + 1, MIDDLE_LINE + 1);

std::uint64_t hash_of(Point pos, bool own) {
    static const auto numbers = [] {
        // The default seed is fixed, so the hashes are the same in every run.
        std::mt19937_64 generator;
        PointMap<std::array<std::uint64_t, 2>> table;
        for (auto& pair : table) pair = {generator(), generator()};
        return table;
    }();
    return numbers[pos][own ? 1 : 0];
}

/// The rectangle that must hold no other stone, when the position's own reach so far.
Point area_around(Point reach, corner_view view) {
    const auto widen = [view](int line) {
        const int wide = view == WIDE_VIEW ? std::min(line + WIDE_MARGIN, MIDDLE_LINE) : 0;
        return std::min(std::max({line + CLOSE_MARGIN, wide, LEAST_AREA_LINE}), MAX_BOARD - 1);
    };
    return point_at(widen(row_of(reach)), widen(column_of(reach)));
}

bool fits_the_matcher(Point area) { return std::max(row_of(area), column_of(area)) < CORNER_AREA_SIDE; }

/// The symmetry that does what `symmetry` does, and then mirrors in the diagonal.
int with_transposition(int symmetry) {
    constexpr Point probe = point_at(0, 1);
    int other = 0;
    // The probe lies on no axis of symmetry, so its image identifies a symmetry uniquely. The
    // search ends because a symmetry followed by a mirroring is again a symmetry.
    while (rotate_coordinates(probe, MAX_BOARD, other) !=
           transposed(rotate_coordinates(probe, MAX_BOARD, symmetry))) {
        other++;
    }
    return other;
}

struct corner_position {
    std::vector<corner_stone> stones;
    Point reach = CORNER;
};

/// Follows one player in one corner of the game that is being replayed.
class CornerWatch {
public:
    CornerWatch(const Line& moves, int game, int symmetry, corner_view view, Color player)
        : moves_(turned(moves, symmetry)), game_(game), symmetry_(symmetry), view_(view), player_(player) {}

    /// To be called before each move of the game.
    void observe(size_t number, std::vector<corner_visit>& visits) {
        // Once a corner is overgrown, this watch ignores it for the rest of the game.
        if (overgrown_ || color_of_move(number) != player_) return;
        const corner_position position = find_position();
        overgrown_ =
            position.stones.size() > MAX_STONES || !fits_the_matcher(area_around(position.reach, view_));
        if (overgrown_ || position.stones.size() < MIN_STONES) return;

        const corner_key key = key_of(position.stones);
        // An unchanged position continues the same visit, so turns counts how often the player
        // faced it. If the third turn is the first one played nearby, turns is 3.
        if (!current_ || visits[*current_].position != key.hash) {
            current_ = visits.size();
            visits.push_back({.position = key.hash, .view = view_, .game = game_});
        }
        corner_visit& visit = visits[*current_];
        visit.turns++;
        if (is_near(position, moves_[number])) {
            note_move(visit, position, key, number);
            current_.reset();
        }
    }

private:
    std::vector<corner_stone> stones_within(Point area) const {
        std::vector<corner_stone> stones;
        for (int row = 0; row <= row_of(area); row++) {
            for (int column = 0; column <= column_of(area); column++) {
                const Point pos = point_at(row, column);
                // The board keeps the game's own orientation, so a point in the turned frame is
                // mapped back before it is read.
                const Color color = board[inverse_rotate_coordinates(pos, MAX_BOARD, symmetry_)];
                if (color != EMPTY) stones.push_back({pos, color == player_});
            }
        }
        return stones;
    }

    /// Grows the rectangle until its margin is empty.
    corner_position find_position() const {
        corner_position position;
        for (Point area = NO_MOVE; area != area_around(position.reach, view_);) {
            area = area_around(position.reach, view_);
            position.stones = stones_within(area);
            for (const corner_stone& stone : position.stones)
                position.reach = spanning(position.reach, stone.pos);
        }
        return position;
    }

    static bool is_near(const corner_position& position, Point move) {
        return row_of(move) <= row_of(position.reach) + WIDE_MARGIN &&
               column_of(move) <= column_of(position.reach) + WIDE_MARGIN &&
               rectangle_holds(FIGHTING_GROUND, move);
    }

    bool settles_soon(size_t number) const {
        const auto sequel =
            std::span(moves_).subspan(number, std::min(SHORT_SEQUENCE + 1, moves_.size() - number));
        return !std::ranges::all_of(sequel,
                                    [](Point move) { return rectangle_holds(FIGHTING_GROUND, move); });
    }

    void note_move(corner_visit& visit, const corner_position& position, const corner_key& key,
                   size_t number) const {
        // Set before the return below, so a continuation counts even when its move cannot be
        // recorded.
        visit.continued = true;
        const Point move = moves_[number];
        const Point area = area_around(spanning(position.reach, move), view_);
        // The move may widen the area; if that takes in further stones, the rectangle would no
        // longer describe this position alone.
        if (!fits_the_matcher(area) || stones_within(area).size() != position.stones.size()) return;

        // A symmetric position has no mirrored key, yet its move may still be swapped to the other
        // side. Symmetry, move and area must then all be mirrored together.
        const bool mirrored = key.mirrored || key.normal_move(move) != move;
        visit.symmetry = static_cast<std::uint8_t>(mirrored ? with_transposition(symmetry_) : symmetry_);
        visit.settled_soon = settles_soon(number);
        visit.move = static_cast<std::int16_t>(key.normal_move(move));
        visit.area = static_cast<std::int16_t>(mirrored ? transposed(area) : area);
        visit.move_number = static_cast<std::int16_t>(number);
    }

    Line moves_;
    int game_;
    int symmetry_;
    corner_view view_;
    Color player_;
    bool overgrown_ = false;
    // An index is kept rather than a reference, because all watches append to the same vector and
    // its elements may move.
    std::optional<size_t> current_;  ///< The index of the visit that is going on.
};

void watch_game(const Line& moves, int game, std::vector<corner_visit>& visits) {
    std::vector<CornerWatch> watches;
    for (int rotation = 0; rotation < ROTATION_COUNT; rotation++) {
        for (const corner_view view : {CLOSE_VIEW, WIDE_VIEW}) {
            for (const Color player : {BLACK, WHITE})
                watches.emplace_back(moves, game, rotation, view, player);
        }
    }
    // Turning assumes MAX_BOARD, so board_size must already have that value.
    clear_board();
    for (size_t number = 0; number < moves.size(); number++) {
        for (CornerWatch& watch : watches) watch.observe(number, visits);
        commit_move(moves[number], color_of_move(number));
    }
}

}  // namespace

Point corner_key::normal_move(Point move) const {
    // Both replies are equivalent here, so the smaller point stands for the pair.
    if (symmetric) return std::min(move, transposed(move));
    return mirrored ? transposed(move) : move;
}

corner_key key_of(const std::vector<corner_stone>& stones) {
    std::uint64_t plain = 0;
    std::uint64_t mirrored = 0;
    for (const auto& [pos, own] : stones) {
        // XOR makes the order of the stones irrelevant, and taking the smaller hash gives a
        // position and its mirror image one key.
        plain ^= hash_of(pos, own);
        mirrored ^= hash_of(transposed(pos), own);
    }
    return {std::min(plain, mirrored), mirrored < plain, mirrored == plain};
}

std::vector<corner_visit> find_corner_visits(const std::vector<Line>& games) {
    std::vector<corner_visit> visits;
    for (int game = 0; game < std::ssize(games); game++) watch_game(games[game], game, visits);
    // Stability keeps the visits of one position and view in the order of their games.
    sort_stably(visits, {}, [](const corner_visit& visit) { return std::pair(visit.position, visit.view); });
    return visits;
}

}  // namespace zorvik::book_maker
