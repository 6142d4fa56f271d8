// The opening books: whole positions, each with a move and its weight.
#pragma once

#include <span>

#include "engine/board/geometry.h"
#include "engine/matchpat/callback.h"
#include "engine/matchpat/pattern.h"

namespace zorvik {

struct fullboard_pattern {
    std::span<const pattern_element> patn;  ///< Every stone, from the centre; own is the colour to move.
    char name[14];
    PackedOffset move_position;  ///< From the centre.
    float value;                 ///< The weight against the other moves of the position; at least 1.
};

using FullboardDatabase = std::span<const fullboard_pattern>;

extern const FullboardDatabase fuseki_database_9;
extern const FullboardDatabase fuseki_database_13;
extern const FullboardDatabase fuseki_database_19;

struct fullboard_match {
    Point move;
    const fullboard_pattern* pattern;
    int transformation;
};

/// Reports each record that is exactly the position with `color` to move, once for every transformation that
/// fits. The board size must be odd.
void match_fullboard_patterns(MatchCallback<fullboard_match> callback, Color color,
                              FullboardDatabase database);

}  // namespace zorvik
