/*
 * Keeps one list of worms for the query in progress, filled and emptied by `GoalWormScope`, and
 * answers by index which of them is in atari or captured. Sizes and colours come from the worm
 * records, while the state of a worm is read from the current board.
 */
#include "engine/life/owl/goal_worms.h"

#include "engine/board/liberties.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/life/owl.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

FixedList<Point, MAX_GOAL_WORMS> owl_goal_worms;

// Each worm is entered once, by its origin. When the list is full, further worms are left out.
void list_worms_of(Point d, int min_size) {
    for (Point pos : board_points())
        if (!owl_goal_worms.full() && is_same_dragon(pos, d) && worm[pos].origin == pos &&
            worm[pos].size >= min_size)
            owl_goal_worms.push_back(pos);
}

template <typename Test>
int largest_goal_worm(Test passes) {
    // NO_GOAL_WORM lies past the end of even a full list, so its size reads as 0 and the first
    // worm that passes replaces it. Ties keep the lower index: sizes 3, 5 and 5 give 1.
    int largest = NO_GOAL_WORM;
    for (int k = 0; k < owl_goal_worms.size(); ++k)
        if (passes(owl_goal_worms[k]) && goal_worm_size(k) > goal_worm_size(largest)) largest = k;
    return largest;
}

}  // namespace

// The list is appended to here and cleared entirely by the destructor, so two scopes must not
// overlap. The target's own worms go first and have first claim on the room.
GoalWormScope::GoalWormScope(Point target, bool wanted) {
    if (!experimental_owl_ext || !wanted || dragon[target].id == NO_DRAGON) return;
    list_worms_of(target, 1);
    for (Point neighbor : neighbor_dragons(target))
        if (dragon[neighbor].color == dragon[target].color) list_worms_of(neighbor, MIN_LOST_STONES);
}

GoalWormScope::~GoalWormScope() { owl_goal_worms.clear(); }

Point goal_worm_origin(int index) { return index < owl_goal_worms.size() ? owl_goal_worms[index] : NO_MOVE; }

int goal_worm_size(int index) { return index < owl_goal_worms.size() ? worm[owl_goal_worms[index]].size : 0; }

int largest_goal_worm_in_atari() {
    // The colour test comes first because a captured worm leaves its origin empty or open to an
    // enemy stone.
    return largest_goal_worm([](Point w) { return board[w] == worm[w].color && countlib(w) <= 1; });
}

int largest_captured_goal_worm() {
    // A string is captured as a whole, so its origin speaks for all its stones.
    return largest_goal_worm([](Point w) { return board[w] == EMPTY; });
}

}  // namespace zorvik
