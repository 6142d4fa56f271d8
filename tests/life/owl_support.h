#pragma once

#include "engine/movegen/examine.h"
#include "engine/reading/persistent_cache.h"
#include "tests/support/diagram.h"

namespace zorvik {

/// Builds the dragons of the position on the board, with nothing remembered from earlier readings.
inline void examine_afresh(examine_stage stage = STAGE_DRAGONS_NO_OWL) {
    clear_persistent_caches();
    engine_reset();
    examine_position(stage);
}

}  // namespace zorvik
