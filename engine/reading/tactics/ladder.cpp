// Ladders: searches in which the attacker only gives atari, and the defender is safe with three liberties.
// They are narrow enough to run across the whole board, and use neither the table nor the caches.

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reading/tactics/chain_breaking.h"
#include "engine/reading/tactics/rescue_moves.h"
#include "engine/reading/tactics/search.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

/// So far beyond `depth`, an attacker who has needed a ko to keep the ladder going gives up.
constexpr int KO_LADDER_MARGIN = 20;

/// The defender's result after his move in a ladder.
result_code outcome_of_running(Point str) {
    const int liberties = countlib(str);
    if (liberties == 2) return reverse_result(simple_ladder(str));
    return liberties > 2 ? WIN : FAILS;
}

// The restricted searches respect the komaster, but never make anyone komaster.

bool barred_by_komaster(Point move, Color color) {
    return komaster == OTHER_COLOR(color) && move_is_ko_capture(move, color);
}

bool may_retake_ko_at(Point move, Color color) {
    return komaster == EMPTY || (komaster == color && kom_pos == move);
}

/// In a double ko the defender can always retake the other ko, and no komaster stops the attacker retaking.
bool goes_in_circles(Point atari) { return move_in_stack_from(atari, std::max(depth, 0)); }

bool move_in_list(Point move, std::span<const Point> list) {
    return std::ranges::find(list, move) != list.end();
}

result_code outcome_of_restricted_run(Point str, std::span<const Point> forbidden) {
    const int liberties = countlib(str);
    if (liberties == 2) return reverse_result(restricted_attack2(str, nullptr, forbidden));
    return liberties > 2 ? WIN : FAILS;
}

/// Getting out by retaking a ko is worth less than getting out, and a chase after it decides nothing.
result_code outcome_of_restricted_ko(Point str, std::span<const Point> forbidden) {
    if (countlib(str) > 2) return GAIN;
    const result_code outcome = outcome_of_restricted_run(str, forbidden);
    return outcome == WIN ? FAILS : outcome;
}

}  // namespace

result_code simple_ladder(Point str, Point* move) {
    ReadingNode node("simple_ladder", string_origin(str));
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 2, str);
    if (stackp > depth + KO_LADDER_MARGIN && komaster == node.other) return node.fail().report(move);

    if (gets_at_most(3, libs[0], node.color)) node.moves.add(libs[1], "simple_ladder");
    if (gets_at_most(3, libs[1], node.color)) node.moves.add(libs[0], "simple_ladder");
    node.sort_moves(node.other);

    for (const reading_candidate& atari : node.moves.untried()) {
        if (const KomasterMove tried{atari.move, node.other, atari.message, node.str,
                                     node.best.code == FAILS}) {
            node.best.consider(atari.move, reverse_result(simple_ladder_defend(node.str)),
                               tried.is_conditional_ko());
        }
        if (node.best.wins()) break;
    }
    return node.conclude_attack().report(move);
}

result_code simple_ladder_defend(Point str, Point* move) {
    CHECK_AT(countlib(str) == 1, str);
    ReadingNode node("simple_ladder_defend", str);
    atari_escapes(str, node.moves);
    node.sort_moves(node.color);

    for (const reading_candidate& escape : node.moves.untried()) {
        if (const KomasterMove tried{escape.move, node.color, escape.message, str, node.best.code == FAILS}) {
            node.best.consider(escape.move, outcome_of_running(str), tried.is_conditional_ko());
        }
        if (node.best.wins()) break;
    }
    return node.conclude_defense().report(move);
}

result_code restricted_attack2(Point str, Point* move, std::span<const Point> forbidden) {
    ReadingNode node("restricted_attack2", string_origin(str));
    CHECK_AT(countlib(str) == 2, str);

    for (Point atari : findlib(str)) {
        if (move_in_list(atari, forbidden) || goes_in_circles(atari)) continue;
        const bool played = !barred_by_komaster(atari, node.other) &&
                            trymove(atari, node.other, "restricted_attack2", node.str);
        const bool retaken = !played && node.best.code == FAILS && may_retake_ko_at(atari, node.other) &&
                             tryko(atari, node.other, "restricted_attack2");
        if (!played && !retaken) continue;

        if (restricted_defend1(node.str, nullptr, forbidden) == FAILS)
            node.best.consider(atari, WIN, retaken);
        popgo();
        if (node.best.wins()) break;
    }
    return node.conclude_attack().report(move);
}

result_code restricted_defend1(Point str, Point* move, std::span<const Point> forbidden) {
    CHECK_AT(countlib(str) == 1, str);
    ReadingNode node("restricted_defend1", str);
    const Color color = node.color;
    atari_escapes(str, node.moves);
    set_up_snapback(str, first_liberty(str), node.moves);
    node.sort_moves(color);

    for (const reading_candidate& escape : node.moves.untried()) {
        if (move_in_list(escape.move, forbidden)) continue;
        if (!barred_by_komaster(escape.move, color) && trymove(escape.move, color, escape.message, str)) {
            node.best.consider(escape.move, outcome_of_restricted_run(str, forbidden));
            popgo();
        } else if (node.may_retake_ko() && may_retake_ko_at(escape.move, color) &&
                   move_is_ko_capture(escape.move, color) &&
                   tryko(escape.move, color, "restricted_defend1-B")) {
            node.best.consider(escape.move, outcome_of_restricted_ko(str, forbidden));
            popgo();
        }
        if (node.best.wins()) break;
    }
    return node.conclude_defense().report(move);
}

}  // namespace zorvik
