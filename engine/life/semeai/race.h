#pragma once

// What holds for the whole of one reading of a capturing race.

#include "engine/life/owl/owl_data.h"
#include "engine/life/semeai.h"

namespace zorvik {

/// A string on the front line of the race, large or well placed enough for its capture to matter.
struct semeai_worm {
    Point origin;
    bool important;  ///< Its capture decides the race on the spot.
};
inline constexpr int MAX_SEMEAI_WORMS = 20;

struct semeai_race {
    FixedList<semeai_worm, MAX_SEMEAI_WORMS> worms;

    /// A side whose dragon is much the smaller cares more about killing than about living. Else EMPTY.
    Color small_dragon_color = EMPTY;

    bool tactical = false;
};

/// One of the two dragons: a stone of it, and its record for the present position.
struct semeai_side {
    Point pos;
    owl_data& owl;
};

}  // namespace zorvik
