#pragma once

// Positions for tests and benchmarks.

#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/board/codes.h"
#include "engine/board/game.h"

namespace zorvik {

/// Lets a failed expectation name a result.
inline void PrintTo(result_code code, std::ostream* out) { *out << result_name(code); }

/// Starts the engine with the default cache, level 10 and seed 1.
void start_engine();

/// An empty board of side `size`.
void new_board(int size);

/// Sets up a drawing in which X is black, O white, and any other sign an empty point. Blanks are skipped. The
/// drawing lies in the lower left corner of a board of side `size`; without one the board is just large
/// enough.
///
///     set_up_board(". X O ."
///                "\nX O . O");      // or a raw string, one row a line
void set_up_board(std::string_view diagram, int size = 0);

/// Where the last drawing had the sign `mark`.
Point marked(char mark);

/// Adds set-up stones, such as "D4 Q16".
void place_stones(Color color, std::string_view vertices);

/// Plays moves in the game, the colours alternating from `first`.
void play_moves(std::string_view vertices, Color first = BLACK);

/// A vertex such as "D4" or "pass" as a point, and a list of them.
Point at(std::string_view vertex);
PointList points_at(std::string_view vertices);

/// The origins of the strings on the board.
PointList all_strings();

/// The vertices of some points in board order, such as "C5 A1 B1".
std::string vertices_of(PointList points);

/// Turns or mirrors the position, and on request swaps its colours.
void transform_position(int symmetry, bool swap_colors = false);

/// Starts a game of up to `moves` random legal moves that fill no eyes.
void play_random_game(int size, int moves, std::mt19937& generator);

/// Starts a game on 19x19 and plays the first `moves` of a hard-fought one; at most `SAMPLE_GAME_LENGTH`.
constexpr int SAMPLE_GAME_LENGTH = 200;
void play_sample_game(int moves);

}  // namespace zorvik
