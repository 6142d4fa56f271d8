// What became of each pattern, counted in memory that all the processes of a run share.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/board/geometry.h"

namespace zorvik::pattern_report {

struct pattern_tally {
    std::atomic<std::int64_t> fitted;
    std::atomic<std::int64_t> accepted;  ///< For either colour, and inside reading too.
    std::atomic<std::int64_t> offered;   ///< Moves of the player to move in the game, each once a position.
    std::atomic<std::int64_t> played;    ///< Those of them that the player chose.
};

struct database_tally {
    std::string name;
    std::vector<const char*> pattern_names;
    std::span<pattern_tally> counts;
};

/// Starts to count for a database; false if there is none of that name.
bool watch_database(const std::string& name);

std::span<const database_tally> watched_databases();

/// Lets the engine use the watched databases on the position on the board. `next_move` may be NO_MOVE.
void survey_position(Color to_move, Point next_move);

/// Lets it place free handicaps of every size, if `handicappat` is watched.
void survey_handicaps();

}  // namespace zorvik::pattern_report
