/*
 * Holds the vocabulary as one constant table that pairs each constraint or action with the C++ it
 * turns into. A row is found by name, then by argument letters: attack on a stone gives
 * attack_code, on a target play_attack_defend_n with its sequence. So rows that share a name must
 * differ in their letters. Code for a TRUTH or NUMBER keeps an outer operator within brackets, to
 * stand inside a larger expression, whereas an ACTION is a statement, as the bare if of
 * forestalls_atari shows. Fields go by position, so a row that sets its point use must write out
 * its privileges, even 0.
 */
#include "tools/pattern_compiler/terms.h"

namespace zorvik::pattern_compiler {
namespace {

// The smallest cost above 0 in the table, for rows that mostly look something up, such as countlib
// or a field of dragon. A hundred of them weigh as much as one attack at 1, and a thousand as much
// as one connect at 10. For a row like alive it covers just the look at the status; that dragon
// must be filled beforehand is expressed by READS_DRAGONS. It has to stay above 0, because 0 is
// the cost of the actions and of neighbors_safe, and the negative NO_PLACE has a meaning of its
// own.
constexpr float CHEAP = 0.01F;
// Five times CHEAP, and a twentieth of a reading term that costs 1. The cost belongs to the row
// and not to the name: libs on a stone asks countlib and is CHEAP, while libs on a move asks
// accuratelib about a stone not yet played and is MODEST. The costs of captures, 0.02, and
// ko_liberty, 0.03, lie between the two constants but are written as plain numbers, so they do not
// follow when either constant is changed. The ko_liberty row calls liberty_is_ko_capture only for
// strings with exactly two liberties, since its && stops early.
constexpr float MODEST = 0.05F;

// clang-format off
constexpr term TERMS[] = {
    // Reading.
    {"attack", "s", "attack_code($0)", TRUTH, 1},
    {"attack", "t", "play_attack_defend_n($c, true, $m, $0)", TRUTH, 1},
    {"defend", "s", "survival_code($0)", TRUTH, 1},
    {"defend", "t", "play_attack_defend_n($c, false, $m, $0)", TRUTH, 1},
    {"attack_either", "tt", "play_attack_defend2_n($c, true, $m, $0, $1)", TRUTH, 3, 0, UNORDERED},
    {"defend_both", "tt", "play_attack_defend2_n($c, false, $m, $0, $1)", TRUTH, 3, 0, UNORDERED},
    {"break_through", "ttt", "play_break_through_n($c, $m, $0, $1, $2)", TRUTH, 5, 0, UNORDERED},
    {"connect", "tt", "play_connect_n($c, true, $m, $0, $1)", TRUTH, 10, 0, UNORDERED},
    {"disconnect", "tt", "play_connect_n($c, false, $m, $0, $1)", TRUTH, 10, 0, UNORDERED},
    {"has_defense", "s", "defense_code($0)", TRUTH, 1},
    {"safe", "m", "safe_move($0, $c)", TRUTH, 1},
    {"attacks", "es", "does_attack($0, $1)", TRUTH, 1},
    {"defends", "es", "does_defend($0, $1)", TRUTH, 1},
    {"prevents", "me", "defend_against($0, $c, $1)", TRUTH, 1},

    // Stones and strings.
    {"#_at", "p", "some_point_has_color($c, false, $*)", TRUTH, CHEAP, 0, AS_SET},
    {"#_alive_at", "p", "some_point_has_color($c, true, $*)", TRUTH, CHEAP, READS_FULL_ANALYSIS, AS_SET},
    {"empty", "p", "(board[$0] == EMPTY)", TRUTH, NO_PLACE},
    {"#_along_edge", "pp", "edge_side_has_color($c, $0, $1)", TRUTH, MODEST, READS_FULL_ANALYSIS},
    {"libs", "s", "countlib($0)", NUMBER, CHEAP},
    {"libs", "m", "accuratelib($0, $c, MOVE_LIBERTY_LIMIT)", NUMBER, MODEST},
    {"stones", "s", "countstones($0)", NUMBER, CHEAP},
    {"legal", "m", "is_legal($0, $c)", TRUTH, MODEST},
    {"suicide", "m", "move_is_suicide($0, $c)", TRUTH, MODEST},
    {"captures", "m", "move_captures_something($0, $c)", TRUTH, 0.02F},
    {"same_string", "ss", "is_same_string($0, $1)", TRUTH, CHEAP, 0, UNORDERED},
    {"ko", "p", "point_is_ko($0)", TRUTH, CHEAP},
    {"ko_neighbor", "s", "adjacent_single_stone_ko($0)", TRUTH, MODEST},
    {"ko_liberty", "s", "(countlib($0) == 2 && liberty_is_ko_capture($0))", TRUTH, 0.03F},
    {"#_false_eye", "p", "false_eye_by_diagonals($0, $c)", TRUTH, CHEAP},
    {"cut_point", "p", "is_cutting_point($0, color)", TRUTH, CHEAP, READS_DRAGONS},
    {"libs2", "s", "worm[$0].liberties2", NUMBER, CHEAP, READS_DRAGONS},
    {"cuts", "s", "worm[$0].cutstone2", TRUTH, CHEAP, READS_DRAGONS},
    {"neighbors_safe", "s", "no_neighbor_capturable($0)", TRUTH, 0, READS_DRAGONS},
    {"atari_capturable", "s", "neighbor_in_atari_capturable($0)", TRUTH, 1},
    {"atari_unsettled", "s", "neighbor_in_atari_attackable($0)", TRUTH, 1},
    {"exchange_threatens", "see", "(countlib($0) == 2 && exchange_threatens_two_strings($0, $1, $2))", TRUTH, 3},
    {"defense_threatens", "mee", "defense_threatens_two_strings($0, $1, $2, $c)", TRUTH, 3},

    // Dragons.
    {"alive", "s", "(dragon[$0].status == ALIVE)", TRUTH, CHEAP, READS_DRAGONS},
    {"dead", "s", "(dragon[$0].status == DEAD)", TRUTH, CHEAP, READS_DRAGONS},
    {"critical", "s", "(dragon[$0].status == CRITICAL)", TRUTH, CHEAP, READS_DRAGONS},
    {"same_dragon", "ss", "is_same_dragon($0, $1)", TRUTH, CHEAP, READS_DRAGONS, UNORDERED},
    {"dragon_size", "s", "dragon[$0].size", NUMBER, CHEAP, READS_DRAGONS},
    {"effective_size", "s", "dragon[$0].effective_size", NUMBER, CHEAP, READS_DRAGONS},
    {"weak", "s", "dragon_weak($0)", TRUTH, CHEAP, READS_FULL_ANALYSIS},
    {"weakness", "s", "dragon_weakness($0, false)", NUMBER, CHEAP, READS_FULL_ANALYSIS},
    {"surrounded", "s", "dragon_surround_status($0)", TRUTH, CHEAP, READS_FULL_ANALYSIS},
    {"owl_attack_point", "ps", "is_recorded_owl_attack($0, $1)", TRUTH, CHEAP, READS_FULL_ANALYSIS},

    // Territory and eyes.
    {"#_territory", "p", "(territory_owner(initial_influence(other), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"#_moyo", "p", "(moyo_owner(initial_influence(other), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"#_area", "p", "(area_owner(initial_influence(other), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"#_territory_first", "p", "(territory_owner(initial_influence(color), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"#_moyo_first", "p", "(moyo_owner(initial_influence(color), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"#_area_first", "p", "(area_owner(initial_influence(color), $0) == $c)", TRUTH, CHEAP, READS_INFLUENCE},
    {"prisoner", "s", "counts_as_prisoner($0)", TRUTH, CHEAP, MARKS_TERRITORY},
    {"eye_space", "p", "in_eye_space($0)", TRUTH, CHEAP, READS_EYES},
    {"proper_eye", "p", "in_proper_eye_space($0)", TRUTH, CHEAP, READS_EYES},
    {"marginal_eye", "p", "is_marginal_eye_space($0)", TRUTH, CHEAP, READS_EYES},
    {"max_eye_value", "p", "max_eye_value_at($0)", TRUTH, CHEAP, READS_EYES},
    {"half_eye", "p", "is_half_eye(half_eye, $0)", TRUTH, CHEAP, READS_EYES},
    {"false_eye", "p", "is_false_eye(half_eye, $0)", TRUTH, CHEAP, READS_EYES},
    {"false_eye_territory", "p", "territorial_false_eye[$0]", TRUTH, NO_PLACE, READS_EYES},

    // The game.
    {"scoring", "", "scoring_active", TRUTH, NO_PLACE},
    {"stones_played", "", "stones_on_board(WHITE | BLACK)", NUMBER, CHEAP, READS_FULL_ANALYSIS},
    {"mirror_go", "p", "mirror_tengen_helper($0, color)", TRUTH, CHEAP, READS_FULL_ANALYSIS},
    {"handicap_left", "", "free_handicap_remaining()", NUMBER, CHEAP, READS_HANDICAP},
    {"handicap_total", "", "free_handicap_total()", NUMBER, CHEAP, READS_HANDICAP},

    // The dragon under owl reading.
    {"goal", "p", "owl_in_goal($0)", TRUTH, CHEAP, READS_OWL},
    {"strong", "s", "owl_strong_stone($0)", TRUTH, CHEAP, READS_OWL},
    {"escape", "p", "owl_escape_value($0)", NUMBER, CHEAP, READS_OWL, SUM_OVER},
    {"escapes", "p", "(owl_escape_value($0) > 0)", TRUTH, CHEAP, READS_OWL, ANY_OF},
    {"lunch", "s", "owl_is_lunch($0)", TRUTH, CHEAP, READS_OWL},
    {"lunch_eyes", "s", "owl_lunch_max_eyes($0)", TRUTH, MODEST, READS_OWL},
    {"owl_eye", "p", "owl_proper_eye_point($0)", TRUTH, CHEAP, READS_OWL},
    {"eye_size", "p", "owl_eye_inner_size($0)", NUMBER, CHEAP, READS_OWL},
    {"min_eyes", "p", "owl_min_eyes_at($0)", TRUTH, CHEAP, READS_OWL},
    {"max_eyes", "p", "owl_max_eyes_at($0)", TRUTH, CHEAP, READS_OWL},
    {"one_eye", "p", "owl_max_eyes_at_least_1($0)", TRUTH, CHEAP, READS_OWL},
    {"two_eyes", "p", "owl_max_eyes_at_least_2($0)", TRUTH, CHEAP, READS_OWL},
    {"diagonals", "p", "owl_half_eye_value($0)", NUMBER, CHEAP, READS_OWL},

    // Actions.
    {"replace", "p", "add_replacement_move($0, move)", ACTION, 0, FILES_REASONS, FOR_EACH},
    {"prefer", "e", "add_replacement_move(move, $0)", ACTION, 0, FILES_REASONS},
    {"prefer_defense", "x", "add_replacement_if_defended(move, $0)", ACTION, 0, FILES_REASONS},
    {"antisuji", "p", "add_antisuji_move($0)", ACTION, 0, FILES_REASONS, FOR_EACH},
    {"connects", "oo", "add_connection_move(move, $0, $1)", ACTION, 0, FILES_REASONS, UNORDERED},
    {"separates", "xx", "add_cut_move(move, $0, $1)", ACTION, 0, FILES_REASONS, UNORDERED},
    {"attacks_either", "xx", "test_attack_either_move(move, color, $0, $1)", ACTION, 0, FILES_REASONS, UNORDERED},
    {"defends_both", "oo", "add_all_move(move, $0, $1)", ACTION, 0, FILES_REASONS, UNORDERED},
    {"threatens", "s", "add_followup_from_size(move, $0)", ACTION, 0, FILES_REASONS},
    {"forestalls", "s", "add_reverse_followup_from_size(move, $0)", ACTION, 0, FILES_REASONS},
    {"forestalls_atari", "s", "if (countlib($0) == 2) two_liberty_reverse_followup(move, $0)", ACTION, 0, FILES_REASONS},
    {"ignore_threat", "s", "add_ignored_threat_target(move, $0)", ACTION, 0, FILES_REASONS},
    {"defend_after_exchange", "ees", "set_defense_minimum_after_exchange($0, $1, $2)", ACTION, 0, FILES_REASONS},
    {"join", "oo", "join_dragons($0, $1)", ACTION, 0, JOINS_DRAGONS, UNORDERED},
    {"join_larger", "ooo", "join_dragons_by_pattern($0, $1, $2)", ACTION, 0, JOINS_DRAGONS},
    {"#_non_territory", "p", "deny_territory($0, $c)", ACTION, 0, MARKS_TERRITORY, FOR_EACH},
};
// clang-format on

}  // namespace

// Gives a view of the table without copying it. The rows, and the literals that their names and
// code point into, last as long as the program, so a string_view taken from a row may be kept.
// Being constant, the table can be read even while other globals are still being set up. Rows come
// as written: a leading # is not yet replaced, and $0, $c and $m still stand in the code, so a
// caller that looks for O_at has to match it with #_at itself. The span takes its size from the
// array, so a new row needs no count changed.
std::span<const term> all_terms() { return TERMS; }

}  // namespace zorvik::pattern_compiler
