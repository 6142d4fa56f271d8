#include "engine/movegen/sources/endgame.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/analysis/worms.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/reading/depths.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {
namespace {

constexpr float BACKFILL_VALUE = 0.1F;

/// The liberties of a string that are not inside an eye space.
struct liberty_classes {
    PointList outer;       ///< Dame that only this string of its colour touches.
    PointList shared;      ///< Dame through which it could join a friend.
    PointList false_eyes;  ///< Points that it will have to fill in the end.
};

bool is_settled(Point str) { return worm[str].attack_codes[0] == FAILS && dragon[str].status == ALIVE; }

/// Nothing when one of these liberties touches a weak string: it is too early there for such small moves.
std::optional<liberty_classes> classify_worm_liberties(Point str) {
    const Color own = board[str];
    liberty_classes classes;
    for (Point liberty : findlib(str)) {
        if (in_proper_eye_space(liberty)) continue;

        bool touches_friend = false;
        for (Point neighbor : neighbors(liberty)) {
            if (!IS_STONE(board[neighbor])) continue;
            if (!is_settled(neighbor)) return std::nullopt;
            touches_friend |= board[neighbor] == own && !is_same_string(neighbor, str);
        }
        if (has_neighbor_of_color(liberty, OTHER_COLOR(own))) {
            (touches_friend ? classes.shared : classes.outer).push_back(liberty);
        } else if (is_false_eye(half_eye, liberty) && !territorial_false_eye[liberty]) {
            classes.false_eyes.push_back(liberty);
        }
    }
    return classes;
}

/// These two leave their stone on the board, for the caller's `TriedSequence` to take back.
bool fill(Point pos, Color color) { return trymove(pos, color, "endgame"); }
bool fill_safely(Point pos, Color color) { return safe_move(pos, color) != FAILS && fill(pos, color); }

void file_endgame_move(Point move, float territory) {
    add_expand_territory_move(move);
    set_minimum_territorial_value(move, territory);
}

// ---- Shortage of liberties ----
//
// A shared liberty looks like a dame. But if the string, once its outer liberties are gone, must answer a
// move there inside its own territory, then the liberty is worth a point to whoever gets it.

/// A move on a shared liberty and the answer that it forces; NO_MOVE when it simply captures.
struct squeeze {
    Point move;
    Point answer;
};

struct liberty_shortage {
    FixedList<squeeze, MAX_POINTS> squeezes;
    Point inside_attack = NO_MOVE;  ///< A capture that starts within the string's territory.
};

bool any_defends(const PointList& moves, Point str, Point except = NO_MOVE) {
    return std::ranges::any_of(
        moves, [=](Point move) { return move != except && board[move] == EMPTY && does_defend(move, str); });
}

/// Whether `str` has a defence that, unlike `answer`, costs it no territory.
bool has_free_defense(Point str, const liberty_classes& liberties, Point answer) {
    if (any_defends(liberties.shared, str, answer) || any_defends(liberties.false_eyes, str)) return true;
    return std::ranges::any_of(neighbor_strings_with_libs(str, 1), [=](Point prey) {
        const Point capture = first_liberty(prey);
        return capture != answer && !in_proper_eye_space(capture) && does_defend(capture, str);
    });
}

/// Where `str` must fill its own territory after the opponent's `move`; NO_MOVE if it need not.
Point forced_inside_answer(Point move, Point str, const liberty_classes& liberties) {
    const Color own = board[str];
    if (safe_move(move, own) == FAILS || safe_move(move, OTHER_COLOR(own)) == FAILS) return NO_MOVE;

    const TriedMove tried(move, OTHER_COLOR(own), "endgame");
    Point answer = NO_MOVE;
    const bool forced = tried && attack(str) != FAILS && find_defense(str, &answer) != FAILS &&
                        in_proper_eye_space(answer) && !has_free_defense(str, liberties, answer);
    return forced ? answer : NO_MOVE;
}

Point find_inside_attack(Point str, const liberty_classes& liberties, Color to_move) {
    Point move = NO_MOVE;
    const bool found = attack(str, &move) != FAILS && in_proper_eye_space(move) &&
                       !any_defends(liberties.shared, str) &&
                       (board[str] != to_move || does_defend(move, str));
    return found ? move : NO_MOVE;
}

/// What threatens `str` when the opponent has filled all its outer liberties.
liberty_shortage read_shortage(Point str, const liberty_classes& liberties, Color to_move) {
    const Color opponent = OTHER_COLOR(board[str]);
    const TriedSequence filling;
    const bool filled =
        std::ranges::all_of(liberties.outer, [=](Point pos) { return fill_safely(pos, opponent); });
    if (!filled || board[str] == EMPTY) return {};

    liberty_shortage shortage;
    if (countlib(str) > 1) {
        for (Point move : liberties.shared) {
            const Point answer = forced_inside_answer(move, str, liberties);
            if (answer != NO_MOVE) shortage.squeezes.push_back({move, answer});
        }
    } else if (!liberties.shared.empty()) {
        shortage.squeezes.push_back({liberties.shared.front(), NO_MOVE});
    }
    shortage.inside_attack = find_inside_attack(str, liberties, to_move);
    return shortage;
}

/// A squeeze gains nothing when the opponent cannot play it now, or its answer is at an open border.
bool is_idle(const squeeze& candidate, const liberty_classes& liberties, Color opponent) {
    if (safe_move(candidate.move, opponent) == FAILS) return true;
    return candidate.answer != NO_MOVE && std::ranges::any_of(neighbors(candidate.answer), [&](Point pos) {
               return board[pos] == EMPTY &&
                      ((!in_proper_eye_space(pos) && safe_move(pos, opponent) != FAILS) ||
                       liberties.outer.contains(pos));
           });
}

void file_shortage_move(Point move, int territory) {
    trace("  endgame move with territorial value %d.0 found at %1m\n", territory, move);
    file_endgame_move(move, static_cast<float>(territory));
}

void find_liberty_shortage_moves(Point str, Color to_move) {
    const Color own = board[str];
    const Color opponent = OTHER_COLOR(own);
    const std::optional<liberty_classes> liberties = classify_worm_liberties(str);
    if (!liberties) return;

    auto [squeezes, inside_attack] = read_shortage(str, *liberties, to_move);
    Point first_squeeze = squeezes.empty() ? NO_MOVE : squeezes.front().move;
    squeezes.erase_if([&](const squeeze& candidate) { return is_idle(candidate, *liberties, opponent); });
    if (!squeezes.empty()) first_squeeze = squeezes.front().move;

    // A stone with only two liberties would be taken at no cost; each further one costs a point to fill.
    const int inside_value =
        board[inside_attack] == EMPTY ? accuratelib(inside_attack, opponent, MAX_LIBERTIES) - 2 : 0;
    if (inside_value <= 0 && squeezes.empty()) return;

    // The shortage counts only if the owner cannot relieve it by taking the outer liberties himself.
    const TriedSequence filling;
    const bool filled = std::ranges::all_of(liberties->outer, [=](Point pos) { return fill(pos, own); });
    if (!filled || board[str] == EMPTY) return;

    if (countlib(str) > 1) {
        for (const squeeze& candidate : squeezes) {
            const TriedMove tried(candidate.move, opponent, "endgame");
            if (tried && attack(str) != FAILS) file_shortage_move(candidate.move, 1);
        }
    } else if (!liberties->shared.empty() && first_squeeze == liberties->shared.front()) {
        file_shortage_move(first_squeeze, 1);
    }
    if (inside_value > 0 && does_attack(inside_attack, str) != FAILS) {
        file_shortage_move(inside_attack, inside_value);
    }
}

// ---- Backfilling ----

/// Lets the opponent fill the outer liberties of `str` until it needs a defence, and plays that. Returns
/// the defence, or NO_MOVE if none was needed. Each stone that it leaves on the board raises the depths.
Point play_until_defense(Point str) {
    const Color own = board[str];
    const std::optional<liberty_classes> liberties = classify_worm_liberties(str);
    if (!liberties) return NO_MOVE;

    for (Point liberty : liberties->outer) {
        if (!fill_safely(liberty, OTHER_COLOR(own))) continue;
        increase_depths();
        if (board[str] == EMPTY) break;

        const attack_and_defense reading = attack_defend_codes(str);
        if (!reading.unsettled()) continue;
        if (fill(reading.dpos, own)) increase_depths();
        return reading.dpos;
    }
    return NO_MOVE;
}

/// The defences that `str` will need as its dame are filled, in that order.
PointList future_defenses(Point str) {
    PointList defenses;
    const TriedSequence filling;
    while (const Point defense = play_until_defense(str)) {
        if (worm[defense].color == EMPTY) defenses.push_unique(defense);
        backfilling_dame_marks[defense] = true;
    }
    modify_depths(-filling.length());
    return defenses;
}

void find_backfilling_dame(Point str, Color to_move) {
    const PointList defenses = future_defenses(str);
    for (Point dame : std::views::reverse(defenses)) {
        if (safe_move(dame, board[str]) == FAILS) continue;
        trace("  backfilling dame found at %1m for string %1m\n", dame, str);
        if (board[str] == to_move) file_endgame_move(dame, BACKFILL_VALUE);
        return;
    }
}

}  // namespace

void find_endgame_moves(Color color) {
    trace("\nEndgame move generator tries to look for additional moves...\n");
    for (Point str : worm_origins()) {
        if (!is_settled(str) || worm[str].invincible || worm[str].inessential) continue;
        find_liberty_shortage_moves(str, color);
        find_backfilling_dame(str, color);
    }
}

}  // namespace zorvik
