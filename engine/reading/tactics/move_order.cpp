/*
 * Scores the untried batch of a candidate list and sorts it, so that a tactical search meets its
 * most promising moves first. For each point the neighbourhood statistics are gathered once and
 * handed to one of two scorers, chosen by whether the mover owns the string. Both scorers add up
 * table lookups for liberties, captures, rescued stones and open sides. The tables are mutable
 * globals: tuning overwrites them in place, and later sorts use the new values.
 */
#include "engine/reading/tactics/move_order.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/strings.h"
#include "engine/reading/depths.h"
#include "engine/reading/sorting.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

// Each table is indexed by a count, and its last entry stands for "or more".
std::array defend_lib_score{-5, -4, 0, 3, 5, 50};         // liberties of a move that extends the string
std::array defend_not_adjacent_lib_score{0, 0, 2, 3, 5};  // liberties of any other move
std::array defend_capture_score{0, 6, 9, 13, 18, 24};     // stones captured
std::array defend_atari_score{0, 2, 4, 6, 7, 8};          // stones put in atari
std::array defend_save_score{0, 3, 6, 8, 10, 12};         // own stones taken out of atari
std::array defend_open_score{0, 1, 2, 3, 4};              // empty neighbours
// A move without liberties starts at 10, but if it captures exactly one stone it then loses 15
// through attack_ko_score and gains 4 for the capture, which leaves -1 before the other terms.
std::array attack_own_lib_score{10, -4, 2, 3, 4};         // liberties of the move
std::array attack_string_lib_score{-5, 2, 3, 7, 10, 19};  // liberties the string would get there
std::array attack_capture_score{-4, 4, 10, 15, 20, 25};
std::array attack_save_score{0, 10, 13, 18, 21, 24};
std::array attack_open_score{0, 0, 2, 4, 4};
int defend_not_edge_score = 5;
int attack_not_edge_score = 1;
int attack_ko_score = -15;
int cannot_defend_penalty = -20;  // for taking a liberty that the string could not use anyway
int safe_atari_score = 8;

constexpr int PREFERRED_MOVE_SCORE = 50;

// Counts past the end share the last entry: an attacker's capture of seven stones scores 25, the
// same as five. Only the upper end is clamped, so the count must not be negative.
template <std::size_t N>
int score_for(const std::array<int, N>& table, int count) {
    return table[std::min<int>(count, N - 1)];
}

/// As score_for(), but beyond the end of the table every stone still counts.
template <std::size_t N>
std::int64_t open_ended_score_for(const std::array<int, N>& table, int stones) {
    // With six entries, five stones captured by the defender give 24 and six give 24 + 6 = 30.
    // Widening before the addition keeps a tuned entry near the limit of int from overflowing.
    return stones < static_cast<int>(N) ? table[stones] : std::int64_t{table.back()} + stones;
}

/// Whether a string with four liberties is no longer read at this depth.
bool four_liberties_are_safe() { return stackp > fourlib_depth; }

std::int64_t defense_score(Point move, Color color, const move_neighborhood& around) {
    const int liberties = approx_liberty_count(move, color, 10);
    std::int64_t score = 0;
    if (around.in_string == 0) {
        score += score_for(defend_not_adjacent_lib_score, liberties);
    } else if (liberties > 5 || (liberties == 4 && four_liberties_are_safe())) {
        // Counting on from the last entry, six liberties give 50 + 6 - 4 = 52, and four give 50
        // once they are no longer read. Five find their 50 in the table below.
        score += std::int64_t{defend_lib_score.back()} + liberties - 4;
    } else {
        score += defend_lib_score[liberties];
    }

    // A point has at most four neighbours, so the five entries cover the count without clamping.
    score += defend_open_score[around.empty];
    if (around.edges == 0 || around.captured > 0) score += defend_not_edge_score;
    score += open_ended_score_for(defend_capture_score, around.captured);
    // Threatened stones count only if the new stone is not left in atari itself; a captured stone
    // is reckoned as one more liberty.
    if (liberties + around.captured > 1) {
        score += open_ended_score_for(defend_atari_score, around.threatened);
    }
    return score + score_for(defend_save_score, around.saved);
}

/// The worth of taking one of the string's liberties: the more it would gain there, the better.
std::int64_t liberty_filling_score(Point move, Point str, bool self_atari, const move_neighborhood& around) {
    const bool gives_atari = countlib(str) <= 2;
    // A self-atari still has a use as a sacrifice: it must leave the string in atari and have no
    // friendly stone beside it that would be lost too.
    const bool throw_in = gives_atari && around.own == 0;
    if (self_atari && !throw_in) return 0;

    int gained = approx_liberty_count(move, board[str], 5);
    // Four liberties that end the reading are as good as five to the string, so the point is worth
    // 19 to the attacker instead of 10.
    if (gained == 4 && four_liberties_are_safe()) gained = 5;

    const std::int64_t score = score_for(attack_string_lib_score, gained);
    // Taking one of two liberties where the string would have got three scores 7 + 8 = 15.
    if (gives_atari && !self_atari) return score + safe_atari_score;
    // If the string would get a single liberty there, the move drops to 2 - 20 = -18, unless it
    // also takes attacking stones out of atari.
    return gained == 1 && around.saved == 0 ? score + cannot_defend_penalty : score;
}

std::int64_t attack_score(Point move, Color color, Point str, const move_neighborhood& around) {
    const int liberties = approx_liberty_count(move, color, 4);
    std::int64_t score = score_for(attack_own_lib_score, liberties);
    if (liberties == 0 && around.captured == 1) score += attack_ko_score;
    if (around.in_string > 0) {
        score += liberty_filling_score(move, str, liberties + around.captured <= 1, around);
    }

    score += attack_open_score[around.empty];
    if (around.edges == 0) score += attack_not_edge_score;
    score += score_for(attack_capture_score, around.captured);
    return score + score_for(attack_save_score, around.saved);
}

// The span refers to the global itself, so writing through it changes what the scorers read. A
// single integer is a span of length one, which also makes it print without braces.
struct ordering_parameter {
    const char* name;
    std::span<int> values;
};

void print_declaration(const ordering_parameter& parameter) {
    constexpr std::size_t NAME_WIDTH = 44;
    const bool is_table = parameter.values.size() > 1;

    std::string name = std::string("static int ") + parameter.name;
    if (is_table) name += engine_text("[%d]", parameter.values.size());
    // Pads the name so that the values line up. Resizing would cut off a longer name; the longest
    // one now, defend_not_adjacent_lib_score with its "[5]", takes 43 characters.
    name.resize(NAME_WIDTH, ' ');

    std::string values;
    for (int value : parameter.values) values += engine_text(values.empty() ? "%d" : ", %d", value);
    print_to_stderr(is_table ? "%o%s= {%s};\n" : "%o%s= %s;\n", name, values);
}

}  // namespace

void sort_candidate_moves(Point str, reading_move_list& moves, Color color, const char* search_name,
                          Point preferred) {
    // Earlier batches have been searched already, so they keep their scores and places.
    const std::span batch = moves.untried();
    // A lone candidate needs no order, and its score stays as the generator left it.
    if (batch.size() < 2) return;

    for (reading_candidate& candidate : batch) {
        const Point move = candidate.move;
        const move_neighborhood around = move_order_statistics(move, color, str);
        // Adds to the score instead of setting it, so that a generator's bonus survives. Sorting
        // the same batch twice would therefore count the positional terms twice.
        candidate.score +=
            color == board[str] ? defense_score(move, color, around) : attack_score(move, color, str, around);
        if (move == preferred) candidate.score += PREFERRED_MOVE_SCORE;
    }
    sort_by_score(batch, search_name);
}

// Values are consumed in the order of the list below: six for defend_lib_score, the next five for
// defend_not_adjacent_lib_score, and so on to safe_atari_score, 67 in all. Reordering the list or
// resizing a table changes the meaning of the parameters that follow.
void tune_move_ordering(std::span<const int, MOVE_ORDERING_PARAMETERS> params) {
    const ordering_parameter parameters[] = {
        {"defend_lib_score", defend_lib_score},
        {"defend_not_adjacent_lib_score", defend_not_adjacent_lib_score},
        {"defend_capture_score", defend_capture_score},
        {"defend_atari_score", defend_atari_score},
        {"defend_save_score", defend_save_score},
        {"defend_open_score", defend_open_score},
        {"attack_own_lib_score", attack_own_lib_score},
        {"attack_string_lib_score", attack_string_lib_score},
        {"attack_capture_score", attack_capture_score},
        {"attack_save_score", attack_save_score},
        {"attack_open_score", attack_open_score},
        {"defend_not_edge_score", {&defend_not_edge_score, 1}},
        {"attack_not_edge_score", {&attack_not_edge_score, 1}},
        {"attack_ko_score", {&attack_ko_score, 1}},
        {"cannot_defend_penalty", {&cannot_defend_penalty, 1}},
        {"safe_atari_score", {&safe_atari_score, 1}},
    };

    auto next = params.begin();
    for (const ordering_parameter& parameter : parameters) {
        for (int& value : parameter.values) value = *next++;
        if (trace_level) print_declaration(parameter);
    }
}

}  // namespace zorvik
