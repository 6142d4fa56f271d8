// The opponent plays on and on while we pass. What he cannot capture is alive, and where he is left with
// nothing but stones in atari is our territory.

#include "engine/analysis/unconditional.h"

#include <algorithm>
#include <utility>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "unconditional_life";

/// One run of moves against the stones of one colour. It is taken back when the siege ends.
class Siege {
public:
    explicit Siege(Color color) : color_(color), other_(OTHER_COLOR(color)) {}

    PointMarks run() {
        const TriedSequence moves;
        find_potential_sekis();
        remove_capturable_strings();
        // Without a stone that survives there are no walls, and a string in atari can outlive us.
        if (std::ranges::none_of(board_points(), [&](Point pos) { return is_survivor(pos); })) return {};

        for (Point pos : board_points())
            if (is_survivor(pos) && string_origin(pos) == pos) fill_liberties(pos);
        extend_strings_in_atari();
        for (Point pos : board_points())
            if (is_potential_seki(pos) && string_origin(pos) == pos) avoid_seki(pos);
        for (Point pos : board_points())
            if (is_potential_seki(pos)) fill_liberties(pos);
        shrink_two_point_eyes();
        return read_board();
    }

private:
    bool is_survivor(Point pos) const { return board[pos] == color_ && !potential_seki_[pos]; }
    bool is_potential_seki(Point pos) const { return potential_seki_[pos] && IS_STONE(board[pos]); }

    bool invade(Point move) const { return trymove(move, other_, LABEL); }

    void fill_liberties(Point str) const {
        for (Point liberty : findlib(str)) invade(liberty);
    }

    /// Capturing two lone stones leaves a single eye of two points. Capturing them is then not the most
    /// that the opponent can do, since he might live in seki with them, so they are dealt with last.
    void find_potential_sekis() {
        for (Point str : board_points()) {
            if (board[str] != color_ || string_origin(str) != str || countstones(str) != 2) continue;
            const PointList stones = list_string_stones(str);
            const auto is_isolated = [&](Point stone) {
                return std::ranges::none_of(surrounding_points(stone), [&](Point near) {
                    return !ON_BOARD1(near) || (board[near] == color_ && !is_same_string(near, str));
                });
            };
            if (!std::ranges::all_of(stones, is_isolated)) continue;
            for (Point stone : stones) potential_seki_[stone] = true;
        }
    }

    bool capture(Point str) const {
        const int depth = stackp;
        fill_liberties(str);
        if (board[str] == EMPTY) return true;
        if (countlib(str) > 1) {
            while (stackp > depth) popgo();
            return false;
        }
        const bool success = tryko(first_liberty(str), other_, LABEL);
        CHECK_AT(success, str);
        return true;
    }

    void remove_capturable_strings() const {
        for (bool captured = true; captured;) {
            captured = false;
            for (Point pos : board_points())
                if (is_survivor(pos) && string_origin(pos) == pos && capture(pos)) captured = true;
        }
    }

    void extend_strings_in_atari() const {
        for (bool extended = true; extended;) {
            extended = false;
            for (Point pos : board_points())
                if (board[pos] == other_ && countlib(pos) == 1 && invade(first_liberty(pos))) extended = true;
        }
    }

    // Whether stones at a and b are one string. With both ends and c and d still open, that is a seki:
    //
    //     . a d .
    //     . O O .
    //     . c b .
    bool can_enclose(Point first, int along, int side) const {
        const Point second = first + along;
        if (board[first + side] != EMPTY || board[second - side] != EMPTY) return false;
        const TriedSequence moves;
        const Point a = first - side;
        const Point b = second + side;
        for (Point move : {a, b})
            if (board[move] == EMPTY) invade(move);
        return board[a] == other_ && board[b] == other_ && is_same_string(a, b);
    }

    /// A third stone makes the opponent's capture worth as much as the seki would have been.
    void avoid_seki(Point str) const {
        for (int k = 0; k < 4; k++) {
            const int along = delta[k];
            const int side = delta[(k + 1) % 4];
            if (board[str + along] != color_ || board[str + 2 * along] != EMPTY ||
                board[str - along] != EMPTY)
                continue;
            if (!can_enclose(str, along, side) && !can_enclose(str, along, -side)) continue;
            if (trymove(str - along, color_, LABEL)) return;
        }
    }

    /// Two neighbouring liberties are one eye at most. The opponent fills the more open of them.
    void shrink_two_point_eyes() const {
        constexpr int ENOUGH_LIBERTIES = 4;
        const auto openness = [&](Point pos) {
            return std::pair(approx_liberty_count(pos, color_, ENOUGH_LIBERTIES),
                             approx_liberty_count(pos, other_, ENOUGH_LIBERTIES));
        };
        for (Point pos : board_points()) {
            if (board[pos] != other_ || countlib(pos) != 2) continue;
            const PointList liberties = findlib(pos);
            if (squared_distance(liberties[0], liberties[1]) != 1) continue;
            invade(openness(liberties[0]) >= openness(liberties[1]) ? liberties[0] : liberties[1]);
        }
    }

    PointMarks read_board() const {
        PointMarks settled{};
        for (Point pos : board_points()) {
            if (is_survivor(pos)) {
                settled[pos] = UNCONDITIONAL_STONE;
                if (string_origin(pos) != pos) continue;
                for (Point liberty : findlib(pos)) settled[liberty] = UNCONDITIONAL_TERRITORY;
            } else if (board[pos] == other_ && countlib(pos) == 1) {
                settled[pos] = settled[first_liberty(pos)] = UNCONDITIONAL_TERRITORY;
            }
        }
        return settled;
    }

    const Color color_;
    const Color other_;
    PointMap<bool> potential_seki_{};
};

}  // namespace

PointMarks unconditional_life(Color color) { return Siege(color).run(); }

}  // namespace zorvik
