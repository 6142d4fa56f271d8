#pragma once

// One node of a tactical search, and the searches that call each other through it.

#include <cstdint>

#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/reading/reading_result.h"
#include "engine/reading/routines.h"
#include "engine/reading/tactics/move_list.h"

namespace zorvik {

inline std::int64_t reading_node_counter = 0;

/// Whether a string with so many liberties is taken to be safe at the present depth.
bool has_escaped(int liberties);

/// The searches below the persistent cache: they apply the depth limits, ask the transposition table and
/// choose a search by the number of liberties. `*move` brings a move to try first and takes the answer.
result_code attack_search(Point str, Point* move = nullptr);
result_code find_defense_search(Point str, Point* move = nullptr);

/// The searches for a string with one, two, three and four liberties, given by its origin.
reading_result attack1(Point str);
reading_result attack2(Point str, Point preferred);
reading_result attack3(Point str, Point preferred);
reading_result attack4(Point str, Point preferred);
reading_result defend1(Point str, Point preferred);
reading_result defend2(Point str, Point preferred);
reading_result defend3(Point str, Point preferred);
reading_result defend4(Point str, Point preferred);

/// Notes a result in the SGF trace, if one is being written, and passes it on.
inline reading_result traced(const char* search_name, Point str, reading_result result, const char* reason) {
    if (sgf_dumptree) [[unlikely]]
        sgf_trace_result(search_name, str, result.move, result.code, reason);
    return result;
}

/// The state of a search in one position: its candidates and the best of those it has tried.
class ReadingNode {
public:
    ReadingNode(const char* search_name, Point target, Point preferred_move = NO_MOVE)
        : str(target),
          color(board[target]),
          other(OTHER_COLOR(color)),
          name(search_name),
          preferred(preferred_move) {
        reading_node_counter++;
    }

    /// Orders the untried candidates by the scores of `mover`.
    void sort_moves(Color mover);

    /// Order and try the untried candidates. They return true when that ends the search: a move has won, or
    /// the string has three or four liberties and the search is too deep to try more than one move.
    bool try_attacks();
    bool try_defenses(Color ordering_color);

    /// Whether a ko may be retaken at once: only near the root, and only as a last resort.
    bool may_retake_ko() const;

    /// End the search with the best move found, or with a move that wins for the reason given.
    reading_result conclude_attack() const { return conclude("attack effective"); }
    reading_result conclude_defense() const { return conclude("defense effective"); }
    reading_result win(Point move, const char* reason) const {
        return traced(name, str, {WIN, move}, reason);
    }
    reading_result fail(const char* reason = nullptr) const { return traced(name, str, {}, reason); }

    const Point str;
    const Color color;  ///< The defender.
    const Color other;  ///< The attacker.
    reading_move_list moves;
    reading_result best;

private:
    bool reached_branching_limit();

    reading_result conclude(const char* reason_for_win) const {
        if (best.code == FAILS) return fail();
        return traced(name, str, best,
                      best.wins() ? reason_for_win
                      : cut_short ? "branching limit"
                                  : "saved move");
    }

    const char* name;
    Point preferred;
    Point refutation = NO_MOVE;  ///< What answered the last candidate may well answer the next.
    bool cut_short = false;
};

}  // namespace zorvik
