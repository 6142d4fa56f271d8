#pragma once

// The weights of the terms of a move's value. They differ from 1 only in the cosmic style of play.

#include "engine/board/geometry.h"

namespace zorvik {

struct weight_set {
    float minimum_value_weight = 1;
    float maximum_value_weight = 1;
    float invasion_malus_weight = 1;
    float territorial_weight = 1;
    float strategical_weight = 1;
    float attack_dragon_weight = 1;
    float followup_weight = 1;

    bool operator==(const weight_set&) const = default;
};

inline weight_set valuation_weights;

/// Chooses the weights for the next move. `game_status` runs from 0 at the start to 1 at the end of a game.
void set_valuation_weights(Color color, float our_score, float game_status);

}  // namespace zorvik
