#pragma once

// The worms that a dragon may give up in order to live, which the results GAIN and LOSS are about. The search
// names one by its index, since that fits into the transposition table.

#include "engine/board/geometry.h"

namespace zorvik {

inline constexpr int MAX_GOAL_WORMS = 15;
inline constexpr int NO_GOAL_WORM = MAX_GOAL_WORMS;

/// A smaller worm is not worth a result of its own.
inline constexpr int MIN_LOST_STONES = 3;

/// Lists the worms of a dragon, and the larger ones of its friendly neighbours, for the length of a query.
/// The list depends on the game position alone, so all queries on a dragon agree on the indices. It stays
/// empty unless `experimental_owl_ext` is on and the caller `wanted` to know the lost worm.
class GoalWormScope {
public:
    GoalWormScope(Point target, bool wanted);
    ~GoalWormScope();
    GoalWormScope(const GoalWormScope&) = delete;
    GoalWormScope& operator=(const GoalWormScope&) = delete;
};

/// The origin and the size of a listed worm; NO_MOVE and 0 for an index that names none.
Point goal_worm_origin(int index);
int goal_worm_size(int index);

/// The largest listed worm that is now in atari, or off the board; NO_GOAL_WORM if there is none.
int largest_goal_worm_in_atari();
int largest_captured_goal_worm();

}  // namespace zorvik
