#include "engine/reading/sequences.h"

#include "engine/board/move_stack.h"
#include "engine/reading/connections.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// Tries the moves and returns what `read` finds in the position that they lead to.
auto read_after(Color color, MoveSequence moves, const char* label, auto read) {
    const TriedSequence sequence;
    for (Point move : moves) {
        [[maybe_unused]] const bool played =
            move != NO_MOVE && (trymove(move, color, label) || tryko(move, color, label));
        color = OTHER_COLOR(color);
    }
    return read();
}

/// Whether two stones that were meant to be of one colour are. A sequence that counts on a capture may go
/// astray and leave the other colour on a point.
bool both_stand(Point a, Point b) { return board[a] != EMPTY && board[a] == board[b]; }

result_code outcome_of_capture(bool for_attacker) { return for_attacker ? WIN : FAILS; }

}  // namespace

result_code play_attack_defend_n(Color color, bool do_attack, MoveSequence moves, Point target) {
    return read_after(color, moves, "play_attack_defend_n", [=] {
        if (board[target] == EMPTY) return outcome_of_capture(do_attack);
        if (do_attack) return attack(target);

        // A string with two eyes has no defending move and needs none.
        const result_code defense = find_defense(target);
        return defense == FAILS && attack(target) == FAILS ? WIN : defense;
    });
}

result_code play_attack_defend2_n(Color color, bool do_attack, MoveSequence moves, Point a, Point b) {
    return read_after(color, moves, "play_attack_defend_n", [=] {
        if (!both_stand(a, b)) return outcome_of_capture(do_attack);
        return do_attack ? attack_either(a, b) : defend_both(a, b);
    });
}

result_code play_connect_n(Color color, bool do_connect, MoveSequence moves, Point a, Point b) {
    return read_after(color, moves, "play_connect_n", [=] {
        if (!both_stand(a, b)) return outcome_of_capture(!do_connect);
        return do_connect ? string_connect(a, b) : disconnect(a, b);
    });
}

int play_break_through_n(Color color, MoveSequence moves, Point a, Point b, Point c) {
    return read_after(color, moves, "play_break_through_n", [=]() -> int {
        if (!both_stand(a, b) || !both_stand(b, c)) return 1;
        return break_through(a, b, c);
    });
}

}  // namespace zorvik
