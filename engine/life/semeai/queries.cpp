// Setting up a capturing race: its two goals, and the strings on its front line.

#include <algorithm>
#include <optional>

#include "engine/analysis/dragons.h"
#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl.h"
#include "engine/life/owl/effort.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/life/owl/surroundings.h"
#include "engine/life/semeai.h"
#include "engine/life/semeai/search.h"
#include "engine/reading/persistent_cache.h"

namespace zorvik {
namespace {

/// A dragon is small against another if it has at most this many stones, and under a third of the other's.
constexpr int SMALL_DRAGON = 5;

// The origins are computed with the move on the board and returned by value, so the map stays
// usable after the trial move is taken back. If the move cannot be played there is no map, and the
// goals are then set up without one.
std::optional<PointMap<Point>> dragons_after(Point move, Color color) {
    const TriedMove tried = TriedMove::ko(move, color, "Recompute dragons for semeai.");
    if (!tried) return std::nullopt;
    return recompute_dragon_origins();
}

/// Whether the capture of the string would link its captor to a living dragon, or is large enough to live on.
bool is_important(Point str, Point apos, Point bpos) {
    // A living neighbour that belongs to one of the two racing dragons does not count: its fate is
    // what the race is about, so a link to it settles nothing.
    return countstones(str) > LARGEST_DEAD_SHAPE ||
           std::ranges::any_of(neighbor_strings(str), [&](Point next) {
               return !is_same_dragon(next, apos) && !is_same_dragon(next, bpos) &&
                      dragon[next].crude_status == ALIVE;
           });
}

/// Marks the origins of the strings of either dragon that touch the other or share a liberty with it.
PointMarks front_line(Point apos, Point bpos) {
    // Compares the strings of the two dragons pair by pair. The marks sit on origins alone, which
    // lets `describe_race` scan the whole board and meet a string no more than once.
    PointMarks front{};
    const PointList worms_of_b = worms_of_dragon(bpos);
    for (Point a : worms_of_dragon(apos))
        for (Point b : worms_of_b)
            if (strings_are_neighbors(a, b) || has_common_liberty(a, b)) front[a] = front[b] = 1;
    return front;
}

Color small_dragon_color(Point apos, Point bpos) {
    const auto is_small = [](Point d, Point other) {
        // A dragon of 4 stones is small against 13 (12 < 13) but not against 12. Two dragons
        // cannot both be small against each other, so the order of the tests below does not
        // matter.
        return dragon[d].size <= SMALL_DRAGON && 3 * dragon[d].size < dragon[other].size;
    };
    if (is_small(apos, bpos)) return board[apos];
    return is_small(bpos, apos) ? board[bpos] : EMPTY;
}

// Collects front-line strings of both colours in one list; its users tell the sides apart by the
// colour on the board. Strings are taken in board order until the list is full at
// `MAX_SEMEAI_WORMS`.
semeai_race describe_race(Point apos, Point bpos, semeai_mode mode) {
    const UntracedScope untraced;
    const QuieterScope quieter;
    semeai_race race;
    race.small_dragon_color = small_dragon_color(apos, bpos);
    race.tactical = mode == SEMEAI_TACTICAL;

    const PointMarks front = front_line(apos, bpos);
    for (Point str : board_points()) {
        if (!front[str] || race.worms.full()) continue;
        const bool important = is_important(str, apos, bpos);
        if (!important && !owl_substantial(str)) continue;
        race.worms.push_back({str, important});
        debug_print(DEBUG_SEMEAI, important ? "important semeai worm: %1m\n" : "semeai worm: %1m\n", str);
    }
    return race;
}

// `first` picks the stack slot, and the returned side refers to that slot rather than holding a
// copy. The two sides of a race therefore need different values of `first`.
semeai_side set_up_side(Point pos, bool first, semeai_mode mode, const PointMap<Point>* dragon_map) {
    owl_data& owl = owl_stack_slot(first);
    if (mode == SEMEAI_TACTICAL)
        owl_goal_from_worm(pos, owl);
    else
        owl_goal_from_dragons(pos, NO_MOVE, owl, dragon_map);
    // This has to follow the goal, because friendly stones are valued as places to run to only if
    // they lie outside it.
    owl_escape_value_map(owl);
    return {pos, owl};
}

std::string answer_text(const cache_question& question, const semeai_result& result) {
    const std::string race = engine_text("%1m vs. %1m, result %d %d %1m", question.apos, question.bpos,
                                         result.resulta, result.resultb, result.move);
    if (question.cpos == PASS_MOVE) return "analyze_semeai " + race;
    return engine_text("analyze_semeai_after_move %C %1m: %s", question.color, question.cpos, race);
}

// `result` holds A's half and `result2` B's, matching the order in which
// `owl_analyze_semeai_after_move` stores them. The certainty comes back too, so an answer that was
// cut short is still recognisable.
std::optional<semeai_result> remembered(const cache_question& question) {
    const auto known = search_semeai_cache(question);
    if (!known) return std::nullopt;
    const semeai_result result{known->result, known->result2, known->move, known->certain};
    if (debugging(DEBUG_OWL_PERFORMANCE)) print_to_stderr("%s (cached)\n", answer_text(question, result));
    return result;
}

}  // namespace

// `PASS_MOVE` with `EMPTY` stands for "no move played yet". Both are part of the cache question,
// which keeps it apart from the same race after a real move.
semeai_result owl_analyze_semeai(Point apos, Point bpos, semeai_mode mode) {
    return owl_analyze_semeai_after_move(PASS_MOVE, EMPTY, apos, bpos, mode);
}

semeai_result owl_analyze_semeai_after_move(Point move, Color color, Point apos, Point bpos,
                                            semeai_mode mode) {
    CHECK_AT(IS_STONE(board[apos]) && board[apos] == OTHER_COLOR(board[bpos]), apos);
    const QueryEffort effort;
    // The first move is tried here just to learn how the dragons join up. It is off the board
    // again when the goals are set up, and `semeai_search_after` plays it once more.
    const auto new_dragons =
        move != PASS_MOVE && mode == SEMEAI_OWL_NEW_DRAGONS ? dragons_after(move, color) : std::nullopt;
    const semeai_race race = describe_race(apos, bpos, mode);

    variation_count = 1;  // The race is bounded by its variations, so they are counted even without a trace.
    if (move != PASS_MOVE)
        debug_print(DEBUG_SEMEAI, "owl_analyze_semeai_after_move %C %1m: %1m vs. %1m\n", color, move, apos,
                    bpos);
    else
        debug_print(DEBUG_SEMEAI, "owl_analyze_semeai: %1m vs. %1m\n", apos, bpos);

    // Points into `new_dragons`, which must outlive the set-up of both sides.
    const PointMap<Point>* dragon_map = new_dragons ? &*new_dragons : nullptr;
    const semeai_side a = set_up_side(apos, true, mode, dragon_map);
    const semeai_side b = set_up_side(bpos, false, mode, dragon_map);
    // The search clears `owl_result_certain` when it runs out of nodes, so it has to be set afresh
    // for this question.
    owl_search_node_counter = 0;
    owl_result_certain = true;

    // The goals belong to the question because the same two points can stand for different sets of
    // stones, for instance with recomputed dragons. The XOR does not tell the goals apart, but the
    // order of `apos` and `bpos` does.
    const hash_value goals = hash_region_signature(a.owl.goal) ^ hash_region_signature(b.owl.goal);
    const cache_question question{ANALYZE_SEMEAI, apos, bpos, move, color, goals};
    // The question has no field for the mode, so a tactical race is neither looked up nor stored:
    // its answer would pass for one that considers eyes.
    if (!race.tactical)
        if (const auto known = remembered(question)) return *known;

    // After a given move A is next to play, so the search is entered from B's side and its result
    // turned round. An unplayable move comes back as a loss for B, which makes it a win for A.
    semeai_result result = move == PASS_MOVE
                               ? semeai_search(race, a, b)
                               : seen_from_other_side(semeai_search_after(race, b, a, move, color));
    result.certain = owl_result_certain;

    if (debugging(DEBUG_OWL_PERFORMANCE)) effort.report("%s", answer_text(question, result));
    if (!race.tactical)
        store_semeai_cache(question, {result.resulta, result.move, NO_MOVE, result.resultb, result.certain},
                           effort.cost(), a.owl.goal, b.owl.goal);
    return result;
}

}  // namespace zorvik
