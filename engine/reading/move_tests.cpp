/*
 * Judges a single move by playing it, asking the tactical reader about the position that results,
 * and comparing the answer with what held before. Each function keeps its trial moves in local
 * TriedMove objects and gives up with a negative answer if its own move cannot be played. The
 * tests for attack and defence then play the other side's formerly best move as well, one level
 * deeper, before they trust a success.
 */
#include "engine/reading/move_tests.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// How the attack on a string stands when its owner is to move. A string with two eyes has no defending move
/// and needs none.
result_code attack_with_defender_to_move(Point str) {
    // The tried move may have taken the string off the board, and then there is nothing left to
    // read.
    if (board[str] == EMPTY) return WIN;
    const result_code defense = find_defense(str);
    // A defence that FAILS is ambiguous: the string may be lost or may need no move. Only when
    // attack() fails too does the string stand.
    return defense == FAILS && attack(str) == FAILS ? FAILS : reverse_result(defense);
}

bool captures_one_of_two(Point move, Color color, Point a, Point b) {
    const TriedMove tried(move, color, "double_atari");
    // The new stone needs a second liberty, or it could be taken at once. An empty point means
    // that the move has already captured that string, so defend_both() is asked only while both
    // are on the board.
    return tried && countlib(move) > 1 &&
           (board[a] == EMPTY || board[b] == EMPTY || defend_both(a, b) == FAILS);
}

bool is_in_atari_with_size(Point str, int size) { return countlib(str) == 1 && countstones(str) == size; }

}  // namespace

result_code does_attack(Point move, Point str) {
    // The colour is read before the move, which may capture the string and leave its point empty.
    const Color color = board[str];
    const attack_and_defense before = attack_defend_codes(str);
    if (before.acode != FAILS && before.dcode == FAILS) return FAILS;

    const TriedMove tried(move, OTHER_COLOR(color), "does_attack-A", str);
    if (!tried) return FAILS;
    result_code result = attack_with_defender_to_move(str);
    if (result == FAILS) return FAILS;

    // The defence that worked before may only have slipped over the horizon.
    if (before.dpos != NO_MOVE) {
        const DeeperReading deeper;
        const TriedMove answer(before.dpos, color, "does_attack-B", str);
        // The lower code is the worse one for the attacker, so a former defence that still holds
        // brings a WIN down to FAILS. A string already captured keeps its result.
        if (answer && board[str] != EMPTY) result = std::min(result, attack(str));
    }
    // Where the best attack wins outright, a move that gets only a ko counts as FAILS.
    return result < before.acode ? FAILS : result;
}

bool does_defend(Point move, Point str) {
    const Color color = board[str];
    Point spos = NO_MOVE;
    if (attack(str, &spos) == FAILS) return false;
    CHECK_AT(spos != 0, str);

    const TriedMove tried(move, color, "does_defend-A", str);
    // The attack has to fail completely; turning a capture into a ko is not enough.
    if (!tried || attack(str) != FAILS) return false;

    // The attack that worked before may only have slipped over the horizon.
    const DeeperReading deeper;
    const TriedMove answer(spos, OTHER_COLOR(color), "does_defend-B", str);
    // If the former attack can no longer be played, the defence stands. Otherwise the string must
    // survive that stone and still have a defending move.
    return !answer || (board[str] != EMPTY && find_defense(str) != FAILS);
}

bool defend_against(Point move, Color color, Point apos) {
    const TriedMove tried(move, color, "defend_against");
    return tried && safe_move(apos, OTHER_COLOR(color)) == FAILS;
}

// The two strings are already cut by a stone diagonal to the move:
//
//     O X
//     X *
bool double_atari(Point move, Color color, float* value, PointMarks* safe_stones) {
    if (!ON_BOARD1(move)) return false;
    const auto is_target = [&](Point pos) {
        return board[pos] == OTHER_COLOR(color) && (safe_stones == nullptr || (*safe_stones)[pos] != 0);
    };

    for (Point cutter : diagonals(move)) {
        if (board[cutter] != color) continue;
        // With the move at row 3, column 3 and the cutter at row 2, column 4, the targets are row
        // 3, column 4 and row 2, column 3, both neighbours of the move.
        const Point a = point_at(row_of(move), column_of(cutter));
        const Point b = point_at(row_of(cutter), column_of(move));
        if (!is_target(a) || !is_target(b) || !captures_one_of_two(move, color, a, b)) continue;

        if (value != nullptr) {
            // On equal sizes `b` is taken. Effective sizes of 3 and 5 give a value of 10.
            const Point larger = worm[a].effective_size > worm[b].effective_size ? a : b;
            *value = 2.0F * worm[larger].effective_size;
            if (safe_stones != nullptr) mark_string_stones(larger, *safe_stones, 0);
        }
        // The first cutter that works ends the search, so the value belongs to that pair and not
        // to the best one.
        return true;
    }
    return false;
}

bool send_two_return_one(Point move, Color color) {
    const TriedMove sent(move, color, "send_two_return_one-A");
    if (!sent || !is_in_atari_with_size(move, 2)) return false;

    // A string in atari has a single liberty, which is where the opponent captures.
    const Point capture = first_liberty(move);
    const TriedMove taken(capture, OTHER_COLOR(color), "send_two_return_one-A");
    return taken && is_in_atari_with_size(capture, 1) && first_liberty(capture) != move;
}

}  // namespace zorvik
