#pragma once

// Counting the eyes of the goal, those it has and those it can get by capturing, and finding the moves on
// which they depend.

#include "engine/life/owl/moves.h"
#include "engine/life/owl/owl_data.h"

namespace zorvik {

enum owl_side { OWL_DEFENDER, OWL_ATTACKER };

/// The other dragon of a capturing race, as the eye count is to see it.
struct race_opponent {
    owl_data* owl = nullptr;     ///< Null outside a race.
    bool taken_as_dead = false;  ///< Count the eyes that there would be if the race were won.
};

struct eye_count {
    eye_value probable_eyes;
    int eyemin = 0;        ///< The eyes that are secure,
    int eyemax = 0;        ///< and the most that could be hoped for.
    OwlMoves vital_moves;  ///< For the side to move.
};

/// Builds and values the eye spaces and half eyes of the goal, which becomes `current_owl_data`. In a race
/// the opponent's eye spaces are rebuilt too, but not valued.
eye_count owl_eye_and_lunch_scores(owl_data& owl, owl_side to_move, race_opponent opponent = {});

/// By the origin of each eye space, how often a stone of the goal, or an own stone outside it, touches one of
/// its inner points, diagonals included.
struct eye_contacts {
    PointMap<int> goal;
    PointMap<int> others;

    /// A single touch does not make an eye space the goal's.
    bool belongs_to_goal(Point origin) const { return goal[origin] > 1; }
};
eye_contacts owl_eye_contacts(const owl_data& owl);

/// Whether the string at `str` can be put in atari, or captured, at once and at no risk.
bool string_short_of_liberties(Point str);

}  // namespace zorvik
