#pragma once

// Tactical reading: can a string be captured, and can it be saved?
//
// A string counts as safe once it has five liberties, and with fewer the deeper the search has gone. Every
// result is seen from the side that moves first, and every routine leaves the board as it found it.

#include <cstdint>
#include <span>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

// One string

/// Whether the opponent, moving first, captures the string. `move` is left alone when the string has too
/// many liberties to be read at all.
result_code attack(Point str, Point* move = nullptr);

/// Whether the owner, moving first, saves the string. A string that needs no reading gives WIN and NO_MOVE.
result_code find_defense(Point str, Point* move = nullptr);

/// Both sides of the question. The defence is read only when there is an attack.
struct attack_and_defense {
    result_code acode = FAILS;
    Point apos = NO_MOVE;
    result_code dcode = FAILS;
    Point dpos = NO_MOVE;

    /// Whether the fate of the string depends on who moves first.
    bool unsettled() const { return acode != FAILS && dcode != FAILS; }
};
attack_and_defense attack_defend_codes(Point str);

/// Whether a string with two liberties is captured by a series of ataris.
result_code simple_ladder(Point str, Point* move = nullptr);

/// Whether a string in atari runs out of the ladder.
result_code simple_ladder_defend(Point str, Point* move = nullptr);

/// The two sides of a ladder in which neither player may use the `forbidden` points.
result_code restricted_attack2(Point str, Point* move, std::span<const Point> forbidden);
result_code restricted_defend1(Point str, Point* move, std::span<const Point> forbidden);

/// Enters the moves that threaten to capture a string into a list (see tactical_points.h) and returns how
/// many the list then holds. A string that can be captured already has no threats.
int attack_threats(Point str, std::span<Point> moves, std::span<result_code> codes);

// One move

/// Whether a stone played at `move` cannot be captured; FAILS for an illegal move.
result_code safe_move(Point move, Color color);

/// Forgets what safe_move() has found out about the game position.
void reset_safe_move_cache();

/// Whether the opponent would put himself in atari at `pos` once `color` has played `move`.
bool self_atari_after_move(Color color, Point move, Point pos);

// Several strings of one colour

/// Whether the opponent, moving first, captures at least one of the two strings.
result_code attack_either(Point astr, Point bstr);

/// Whether the owner, moving first, saves both strings.
result_code defend_both(Point astr, Point bstr);

/// The answer of break_through() when the stones are cut apart but none is captured.
inline constexpr result_code PARTIAL_BREAK_THROUGH = LOSS;

/// Whether the opponent's stone F pushes through between three stones, at d or at e:
///
///     d b e
///     a F c
///
/// WIN when that captures something, PARTIAL_BREAK_THROUGH when it only cuts, FAILS when the wall holds.
result_code break_through(Point apos, Point bpos, Point cpos);

// Tuning and inspection

inline constexpr int MOVE_ORDERING_PARAMETERS = 67;

/// Replaces the scores by which candidate moves are ordered, and prints them when tracing.
void tune_move_ordering(std::span<const int, MOVE_ORDERING_PARAMETERS> params);

/// The positions that tactical reading has examined since the counter was reset.
std::int64_t get_reading_node_counter();
void reset_reading_node_counter();

/// Draws the board with the points that the last search tried.
void show_reading_shadow();

}  // namespace zorvik
