// Questions about several strings at once, answered by a few likely moves and the readers for one string.

#include <algorithm>
#include <utility>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

bool stands_safely(Point str) { return board[str] != EMPTY && attack(str) == FAILS; }

bool both_can_be_saved(Point astr, Point bstr) {
    return board[astr] != EMPTY && board[bstr] != EMPTY && defend_both(astr, bstr) != FAILS;
}

/// The two strings, the one with fewer liberties first.
std::pair<Point, Point> weaker_first(Point astr, Point bstr) {
    CHECK_AT(IS_STONE(board[astr]), astr);
    CHECK_AT(board[astr] == board[bstr], bstr);
    return countlib(astr) <= countlib(bstr) ? std::pair{astr, bstr} : std::pair{bstr, astr};
}

/// Whether an atari leaves the defender more to answer than one move can.
bool atari_wins_either(Point atari, Point weaker, Point stronger, const char* message) {
    const TriedMove tried(atari, OTHER_COLOR(board[weaker]), message, weaker);
    return tried && defend_both(weaker, stronger) == FAILS;
}

/// Whether the owner's `move`, made for another string, also leaves `str` safe.
bool also_saves(Point move, Point str, const char* message) {
    const TriedMove tried(move, board[str], message, str);
    return tried && stands_safely(str);
}

/// Whether capturing a string that touches both saves both.
bool capturing_cutter_saves_both(Point astr, Point bstr) {
    return std::ranges::any_of(neighbor_strings_with_max_libs(astr, 4), [=](Point cutter) {
        Point capture = NO_MOVE;
        if (!strings_are_neighbors(cutter, bstr) || attack(cutter, &capture) == FAILS) return false;
        const TriedMove tried(capture, board[astr], "defend_both-C", astr);
        return tried && stands_safely(astr) && stands_safely(bstr);
    });
}

/// The wall of break_through(), seen from the side on which the opponent pushes first:
///
///     d b e
///     a F c
struct gapped_wall {
    Point a, b, c, d, e, f;
    Color color;
    Color other;

    gapped_wall mirrored() const { return {c, b, a, e, d, f, color, other}; }
};

/// What becomes of a cut at d whose stone can be captured at `capture`.
enum class sacrifice { FAILED, ONLY_CUTS, OPENS_OTHER_SIDE, IGNORED };

sacrifice read_sacrifice(const gapped_wall& wall, Point capture) {
    if (const TriedMove connection{wall.e, wall.color, "break_through_helper-E", wall.f}) {
        if (board[wall.d] == EMPTY || find_defense(wall.d) == FAILS) return sacrifice::FAILED;
    }
    if (capture == wall.e) return sacrifice::FAILED;

    const TriedMove captured(capture, wall.color, "break_through_helper-F", wall.f);
    if (!captured) return sacrifice::IGNORED;
    const TriedMove second_cut(wall.e, wall.other, "break_through_helper-G", wall.f);
    if (!second_cut || attack(wall.e) != FAILS) return sacrifice::FAILED;
    return both_can_be_saved(wall.b, wall.c) ? sacrifice::ONLY_CUTS : sacrifice::OPENS_OTHER_SIDE;
}

/// After the cut at d: the stone that connecting at e would leave to be captured, if any.
Point left_in_danger(const gapped_wall& wall) {
    const TriedMove connection(wall.e, wall.color, "break_through_helper-B", wall.f);
    if (!connection) return NO_MOVE;
    if (attack(wall.b) != FAILS) return wall.b;
    return attack(wall.a) != FAILS ? wall.a : NO_MOVE;
}

/// After the cut at d: whether the defender loses stones on one side or the other.
bool cut_captures_something(const gapped_wall& wall) {
    if (!both_can_be_saved(wall.a, wall.b)) return true;
    const Point endangered = left_in_danger(wall);
    if (endangered == NO_MOVE) return false;

    Point rescue = NO_MOVE;
    if (find_defense(endangered, &rescue) == FAILS || rescue == NO_MOVE) return true;
    const TriedMove rescued(rescue, wall.color, "break_through_helper-C", wall.f);
    if (!rescued) return true;
    const TriedMove second_cut(wall.e, wall.other, "break_through_helper-D", wall.f);
    return second_cut && !both_can_be_saved(wall.b, wall.c);
}

/// The result of cutting at d.
result_code break_through_helper(const gapped_wall& wall) {
    const TriedMove cut(wall.d, wall.other, "break_through_helper-A", wall.f);
    if (!cut || attack(wall.f) != FAILS) return FAILS;

    result_code at_least = PARTIAL_BREAK_THROUGH;
    if (Point capture = NO_MOVE; attack(wall.d, &capture) != FAILS) {
        switch (read_sacrifice(wall, capture)) {
            case sacrifice::FAILED: return FAILS;
            case sacrifice::ONLY_CUTS: return PARTIAL_BREAK_THROUGH;
            case sacrifice::OPENS_OTHER_SIDE: break;
            case sacrifice::IGNORED: at_least = FAILS; break;
        }
    }
    return cut_captures_something(wall) ? WIN : at_least;
}

/// The result of first saving F, which leaves the defender time to connect on one side.
result_code break_through_after_rescue(const gapped_wall& wall) {
    const attack_and_defense status = attack_defend_codes(wall.f);
    if (!status.unsettled()) return FAILS;
    const TriedMove rescue(status.dpos, wall.other, "break_through-A", wall.f);
    if (!rescue) return FAILS;

    result_code result = FAILS;
    if (const TriedMove connection{wall.d, wall.color, "break_through-B", wall.f}) {
        if (safe_move(wall.e, wall.other) != FAILS)
            result = stands_safely(wall.c) ? PARTIAL_BREAK_THROUGH : WIN;
    }
    if (result == FAILS) return FAILS;

    if (const TriedMove connection{wall.e, wall.color, "break_through-C", wall.f}) {
        if (safe_move(wall.d, wall.other) == FAILS) return FAILS;
        if (stands_safely(wall.a)) return PARTIAL_BREAK_THROUGH;
    }
    return result;
}

}  // namespace

result_code attack_either(Point astr, Point bstr) {
    const auto [weaker, stronger] = weaker_first(astr, bstr);
    result_code direct = attack(weaker);
    if (direct != WIN) direct = std::max(direct, attack(stronger));
    if (direct != FAILS) return direct;

    if (countlib(weaker) == 2) {
        const auto libs = findlib(weaker);
        if (atari_wins_either(libs[0], weaker, stronger, "attack_either-A")) return WIN;
        if (atari_wins_either(libs[1], weaker, stronger, "attack_either-B")) return WIN;
    }
    if (countlib(stronger) == 2) {
        const auto libs = findlib(stronger);
        const auto wins = [=](Point atari, const char* message) {
            return !is_liberty_of_string(atari, weaker) &&
                   atari_wins_either(atari, weaker, stronger, message);
        };
        if (wins(libs[0], "attack_either-C") || wins(libs[1], "attack_either-D")) return WIN;
    }
    return FAILS;
}

result_code defend_both(Point astr, Point bstr) {
    const auto [weaker, stronger] = weaker_first(astr, bstr);
    const attack_and_defense a = attack_defend_codes(weaker);
    if (a.acode != FAILS && a.dcode != WIN) return FAILS;
    const attack_and_defense b = attack_defend_codes(stronger);
    if (b.acode != FAILS && b.dcode != WIN) return FAILS;

    const bool one_move_is_enough = a.acode == FAILS || b.acode == FAILS || a.dpos == b.dpos ||
                                    also_saves(a.dpos, stronger, "defend_both-A") ||
                                    also_saves(b.dpos, weaker, "defend_both-B") ||
                                    capturing_cutter_saves_both(weaker, stronger);
    return one_move_is_enough ? WIN : FAILS;
}

result_code break_through(Point apos, Point bpos, Point cpos) {
    const Color color = board[apos];
    const Point fpos = (apos + cpos) / 2;
    const gapped_wall wall{
        apos, bpos, cpos, apos + bpos - fpos, bpos + cpos - fpos, fpos, color, OTHER_COLOR(color)};
    CHECK_AT(IS_STONE(color), apos);
    CHECK_AT(color == board[bpos], bpos);
    CHECK_AT(color == board[cpos], cpos);
    CHECK_AT(board[wall.d] == EMPTY, wall.d);
    CHECK_AT(board[wall.e] == EMPTY, wall.e);
    if (board[fpos] == EMPTY) return FAILS;
    CHECK_AT(board[fpos] == wall.other, fpos);

    result_code direct = break_through_helper(wall);
    if (direct != WIN) direct = std::max(direct, break_through_helper(wall.mirrored()));
    if (direct == WIN) return WIN;

    const result_code after_rescue = break_through_after_rescue(wall);
    return after_rescue != FAILS ? after_rescue : direct;
}

}  // namespace zorvik
