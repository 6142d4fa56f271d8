/*
 * Turns the distance maps of a link's two ends into a short, ordered list of moves for the side
 * that connects or the side that cuts. Points lying on short paths between the ends each propose
 * one or more moves, valued by the distance that would remain, and every proposed move is then
 * adjusted once for the stones around it. The list is sorted by rising value and cut off where
 * moves fall too far behind. Both distance maps must be filled in beforehand, and any merging of a
 * last liberty has to come before the ranking, because it rewrites the distances that the ranking
 * reads.
 */
#include "engine/reading/connections/ranking.h"

#include <algorithm>
#include <string>

#include "engine/board/drawing.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/reading/connections/link_tests.h"
#include "engine/reading/sorting.h"
#include "engine/reading/tactics.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// A point is looked at when the link would be this short with a stone there, and the point lies at most a
/// little beyond either end.
constexpr int LONGEST_USEFUL_PATH = in_moves(2.5);
// Slack for paths that run slightly past an end: with the ends 1.5 apart, a point up to 1.7 away
// from either still counts.
constexpr int BEYOND_THE_END = in_moves(0.2);

/// So near to an end, a point is as good as connected to it.
constexpr int ALMOST_CONNECTED = in_moves(0.5);

/// A move may be this much worse than the best, and a shrinking gap worse than the one before it.
constexpr int VALUE_WINDOW = in_moves(1.5);
constexpr int WIDEST_GAP = in_moves(1.6);
// The gap allowed before the move at index k is 1.6 - 0.2k: 1.4 before the second move, 1.2 before
// the third, and so on down.
constexpr int GAP_NARROWING = in_moves(0.2);

/// The value is what would remain of the distance after the move: the lower, the better for both sides.
struct valued_move {
    Point move;
    int value;
};
using ValuedMoves = FixedList<valued_move, MAX_POINTS>;

/// How far a point is from an end, without the step that a stone there would make unnecessary.
int distance_before_step(const connection_data& conn, Point pos) {
    // The spread records both numbers: an open diagonal that can be cut costs 1.8 with a delta of
    // 0.9, leaving 0.9, while a protected liberty costs 0.6 with a delta of 0.6, leaving nothing.
    return conn.distances[pos] - conn.deltas[pos];
}

/// Self-ataris are not tried, but for a ko capture and a throw-in whose capturer can be caught.
bool acceptable_connection_move(Point move, Color color) {
    if (!move_is_self_atari(move, color) || move_is_ko_capture(move, color)) return true;
    const Color other = OTHER_COLOR(color);
    // One liberty is enough to ask for, since a self-atari has no more than that. An empty list
    // means the stone would have none, and the move is refused.
    const PointList libs = approx_liberties(move, color, 1);
    // The throw-in must be a lone stone, so that only one stone is given up. The opponent captures
    // it by playing on its liberty, and that stone must be short of liberties and quickly caught
    // in turn.
    return !libs.empty() && !has_neighbor_of_color(move, color) &&
           approx_liberty_count(libs[0], other, 3) <= 2 && point_quickly_capturable(libs[0], other);
}

// Gathers and values the candidates for one position. It holds references to both ends, so they
// must outlive it.
class Ranking {
public:
    // The colour that connects is read from the board at the first end, so that end needs a
    // string. The second may be an area with NO_MOVE.
    Ranking(Color to_move, const link_end& first_end, const link_end& second_end)
        : first(first_end),
          second(second_end),
          mover(to_move),
          own(board[first.str]),
          connecting(mover == own) {}

    // The cost of a step depends on the direction it is taken in, so the two ends can disagree
    // about the distance, and the shorter reading counts.
    int total_distance() const { return std::min(first.distance_to_other_end, second.distance_to_other_end); }

    // Call this once per object: a second call would apply the adjustments again to values that
    // already contain them.
    ValuedMoves value_moves() {
        const UntracedScope untraced;
        // The queue holds the points that the first end reached; a point missing from it cannot
        // lie on a path between the ends.
        for (Point pos : first.conn.queue) {
            if (is_on_short_path(pos)) propose_moves_at(pos);
        }
        // Adjusting waits until all proposals are in, so a move proposed from several points is
        // adjusted once, on its lowest value.
        for (valued_move& candidate : moves) adjust_for_surroundings(candidate);
        return moves;
    }

private:
    // Which moves

    int path_length(Point pos) const { return first.conn.distances[pos] + second.conn.distances[pos]; }

    bool is_on_short_path(Point pos) const {
        // The sum alone would admit points lying behind an end, close to it but leading away from
        // the other. The two limits below rule those out.
        return distance_before_step(first.conn, pos) + distance_before_step(second.conn, pos) <=
                   LONGEST_USEFUL_PATH &&
               first.conn.distances[pos] <= first.distance_to_other_end + BEYOND_THE_END &&
               second.conn.distances[pos] <= second.distance_to_other_end + BEYOND_THE_END;
    }

    // Keeps one entry per move. Proposed at 1.4 and later at 1.1, a move stays listed once, at
    // 1.1.
    void add(Point move, int value) {
        const auto listed = std::ranges::find(moves, move, &valued_move::move);
        if (listed == moves.end()) return moves.push_back({move, value});
        listed->value = std::min(listed->value, value);
    }

    // The contents of the point decide what is proposed: an empty point is itself the move, while
    // a stone passes its value on to the points where its string can be attacked, saved or cut.
    void propose_moves_at(Point pos) {
        const int to_first = distance_before_step(first.conn, pos);
        const int to_second = distance_before_step(second.conn, pos);
        int value = to_first + to_second;
        trace("%oMove %1m, (%f, %f, %f, %f)\n", pos, as_moves(first.conn.distances[pos]),
              as_moves(first.conn.deltas[pos]), as_moves(second.conn.distances[pos]),
              as_moves(second.conn.deltas[pos]));
        trace("%o  %f, primary distance\n", as_moves(value));
        // Favours points in the middle, where neither part is 1.5 times the other or more. Parts
        // of 1.0 and 1.4 qualify; 1.0 and 2.0 do not, nor do two zeros.
        if (3 * to_first / 2 > to_second && 3 * to_second / 2 > to_first) {
            value -= in_moves(0.1);
            trace("%o  -0.1, well balanced\n");
        }

        const Point previous = first.conn.coming_from[pos];
        // If both ends reach the point from the same neighbour, it is a side branch off the path.
        // A NO_MOVE origin is exempt, which is how a liberty merged with `starts_path` stays a
        // candidate.
        if (previous != NO_MOVE && previous == second.conn.coming_from[pos]) {
            trace("%o  discarded, not between strings\n");
        } else if (board[pos] == own) {
            propose_shared_weaknesses(pos, value);
        } else if (board[pos] != EMPTY) {
            propose_fight_over(pos, value);
        } else if (acceptable_connection_move(pos, mover)) {
            add(pos, value);
        } else {
            trace("%o  discarded, self atari\n");
        }
    }

    /// A cutting string in the path: one side captures it, the other saves it.
    void propose_fight_over(Point cutter, int value) {
        const attack_and_defense status = attack_defend_codes(cutter);
        trace("%o  attack with code %d at %1m, defense with code %d at %1m\n", status.acode, status.apos,
              status.dcode, status.dpos);
        if (connecting && status.acode != FAILS) {
            // A string that cannot be saved anyway is less urgent to capture. With the 0.15 taken
            // off below, a value of 1.0 becomes 1.35.
            if (status.dcode == FAILS) {
                value += in_moves(0.5);
                trace("%o  +0.5, no defense\n");
            } else if (path_length(status.apos) > path_length(cutter)) {
                value += in_moves(0.5);
                trace("%o  +0.5, attack point not on shortest path\n");
            }
            add(status.apos, value - in_moves(0.15));
            trace("%o  -0.15 at %1m, capturing a string\n", status.apos);
        } else if (!connecting && status.unsettled()) {
            // Defending makes sense only while the outcome depends on who moves first, hence the
            // test for an unsettled string.
            add(status.dpos, value - in_moves(0.5));
            trace("%o  -0.5 at %1m, defending a string\n", status.dpos);
        }
    }

    /// A friendly string in the path, whose links to the two ends may be threatened by one move.
    void propose_shared_weaknesses(Point str, int value) {
        const auto propose = [&](Point weak) {
            if (!acceptable_connection_move(weak, mover)) return;
            add(weak, value);
            trace("%o  +0.0 at %1m, vulnerability\n", weak);
        };
        // Each weak point towards one end is paired with each towards the other. A pair counts
        // when one move strikes at both, and then both points are proposed, or one if they
        // coincide.
        for (Point far_side : {second.conn.vulnerable2[str], second.conn.vulnerable1[str]}) {
            for (Point near_side : {first.conn.vulnerable2[str], first.conn.vulnerable1[str]}) {
                if (!shared_weakness(near_side, far_side, own)) continue;
                propose(near_side);
                if (far_side != near_side) propose(far_side);
            }
        }
    }

    // How good they are

    static void adjust(valued_move& candidate, int change, const char* reason) {
        // The amount is written out again in the reason text, so a change to one must be made to
        // the other or the trace will mislead.
        candidate.value += change;
        trace("%o%1M %s\n", candidate.move, reason);
    }

    /// Whether getting rid of the cutting string beside `move` would connect the ends then and there.
    bool is_key_cutter(Point move, Point cutter) const {
        // Must hold for both ends: the move or the cutter is almost connected to the end, and the
        // cutter is nearer to it than the ends are to each other.
        return std::ranges::all_of(
            std::array{&first.conn, &second.conn}, [=, this](const connection_data* conn) {
                return std::min(distance_before_step(*conn, move), distance_before_step(*conn, cutter)) <=
                           ALMOST_CONNECTED &&
                       conn->distances[cutter] < total_distance();
            });
    }

    // Runs for each neighbouring stone, so a string that touches the move on two sides counts
    // twice.
    void adjust_for_cutter(valued_move& candidate, Point cutter, bool& has_key_bonus) const {
        adjust(candidate, -in_moves(0.15), "-0.15, adjacent to attacker string");
        if (countlib(cutter) > 2) return;
        adjust(candidate, -in_moves(0.2), "-0.2, adjacent to attacker string with at most two liberties");
        // The connecting side earns this bonus for every key cutter beside the move, the cutting
        // side once per move. Two such stones are worth 2.1 to the former (twice 0.15 + 0.2 + 0.7)
        // and 1.4 to the latter.
        if ((connecting || !has_key_bonus) && is_key_cutter(candidate.move, cutter)) {
            adjust(candidate, -in_moves(0.7), "-0.7, capture or atari of immediately connecting string");
            has_key_bonus = true;
        }
    }

    void adjust_for_friend(valued_move& candidate, Point str) const {
        if (countlib(str) > 2) return;
        adjust(candidate, -in_moves(0.2), "-0.2, adjacent to defender string with at most two liberties");
        // Only the cutting side captures here, by filling the string's last liberty. The capturing
        // stone must end up with at least two liberties, or it could be taken straight back.
        if (connecting || countlib(str) != 1 || accuratelib(candidate.move, mover, 2) <= 1) return;

        // The capture is worth more for every weak cutting string that it relieves.
        const int relief = in_moves(0.5) * neighbor_strings_with_libs(str, 1).size() +
                           in_moves(0.1) * neighbor_strings_with_libs(str, 2).size();
        candidate.value -= relief;
        trace("%o%1M -%f, capture of defender string\n", candidate.move, as_moves(relief));
    }

    void adjust_for_surroundings(valued_move& candidate) const {
        const Point move = candidate.move;
        bool has_key_bonus = false;
        for (Point neighbor : neighbors(move)) {
            if (board[neighbor] == OTHER_COLOR(own)) adjust_for_cutter(candidate, neighbor, has_key_bonus);
            if (board[neighbor] == own) adjust_for_friend(candidate, neighbor);
        }

        if (!connecting && is_edge_point(move) && has_neighbor_of_color(move, mover)) {
            adjust(candidate, -in_moves(0.1), "-0.1, disconnect move on edge");
        }
        if (point_quickly_capturable(move, mover))
            adjust(candidate, in_moves(0.3), "+0.3, can be captured in a ladder");

        const auto is_short_of_liberties = [move](Point str) {
            // An area end has no string to look up, so NO_MOVE is tested before its liberties are
            // counted.
            return str != NO_MOVE && countlib(str) == 3 && is_liberty_of_string(move, str);
        };
        if (is_short_of_liberties(first.str) || is_short_of_liberties(second.str)) {
            adjust(candidate, -in_moves(0.1), "-0.1, liberty of endpoint string with 3 libs");
        }
    }

    const link_end& first;
    const link_end& second;
    // Members are initialised in the order of declaration, and `connecting` compares the two
    // colours, so it must stay below both.
    const Color mover;
    const Color own;  ///< The colour that wants to connect.
    const bool connecting;
    ValuedMoves moves;
};

void trace_distances(const link_end& first, const link_end& second) {
    print_to_stderr("%oVariation %d\n", variation_count);
    dump_stack();
    print_plain_board(stderr);
    print_to_stderr("%o\n");
    show_distance_board(first.conn);
    show_distance_board(second.conn);
}

void trace_move_order(const ValuedMoves& moves, bool connecting, int cutoff) {
    trace("%oSorted moves:\n");
    std::string comment = connecting ? "Move order for connect: " : "Move order for disconnect: ";
    for (const auto& [move, value] : moves) {
        trace("%o%1M %f\n", move, as_moves(value));
        comment += engine_text("%1m (%f) ", move, as_moves(value));
    }
    if (cutoff < UNREACHED) comment += format_text("(cutoff %f)", as_moves(cutoff));
    sgf_trace_comment(comment);
}

// Expects the moves sorted by rising value; the gaps and the early stop depend on it. The result
// is empty if even the best move exceeds the cutoff.
PointList most_promising(const ValuedMoves& moves, Color mover, int cutoff) {
    PointList kept;
    if (moves.empty()) return kept;

    // A ko capture may turn out to be forbidden, so it does not set the standard.
    const bool starts_with_ko = moves.size() > 1 && move_is_ko_capture(moves[0].move, mover);
    // With a best value of 1.0 the limit is 2.5, or the cutoff if that is lower. A ko capture in
    // front leaves the second move to set it.
    const int worst_value = std::min(cutoff, moves[starts_with_ko ? 1 : 0].value + VALUE_WINDOW);
    for (int k = 0; k < moves.size() && moves[k].value <= worst_value; k++) {
        const int gap = k == 0 ? 0 : moves[k].value - moves[k - 1].value;
        // Values of 1.0 and 2.45 are within the window, but the gap of 1.45 exceeds 1.4, so the
        // second is dropped. Far down the list the allowance falls below zero, and the test for a
        // positive gap still lets equal values through.
        if (gap > 0 && gap > WIDEST_GAP - k * GAP_NARROWING) break;
        kept.push_back(moves[k].move);
    }
    return kept;
}

}  // namespace

// Does nothing unless the string has exactly one liberty. Otherwise that liberty becomes distance
// 0 from its own end, and as far from the other end as the string itself.
void merge_last_liberty(link_end& end, link_end& other_end, bool starts_path) {
    if (countlib(end.str) != 1) return;
    const Point lib = first_liberty(end.str);
    end.conn.distances[lib] = 0;
    other_end.conn.distances[lib] = other_end.conn.distances[end.str];
    if (starts_path) end.conn.coming_from[lib] = other_end.conn.coming_from[lib] = NO_MOVE;
}

connection_moves rank_connection_moves(Color mover, const link_end& first, const link_end& second,
                                       int cutoff) {
    if (trace_level > 0) trace_distances(first, second);

    Ranking ranking(mover, first, second);
    ValuedMoves moves = ranking.value_moves();
    // Lower values are better for either side, so one ascending order serves both connecting and
    // cutting.
    selection_sort(moves.begin(), moves.end(),
                   [](const valued_move& a, const valued_move& b) { return a.value < b.value; });
    if (trace_level > 0 || sgf_dumptree) trace_move_order(moves, mover == board[first.str], cutoff);
    return {most_promising(moves, mover, cutoff), ranking.total_distance()};
}

}  // namespace zorvik
