/*
 * Turns every packed offset under every transformation into one board delta; until this runs, the
 * zero-initialised table leads every lookup to the reference.
 */
#include "engine/matchpat/transformation.h"

namespace zorvik {

void transformation_offsets_init() {
    for (int offset = 0; offset < OFFSET_COUNT; offset++) {
        for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
            const pattern_point step = transform_point(unpack_offset(offset), t);
            transformation_offsets[offset][t] = static_cast<std::int16_t>(step.i * SOUTH + step.j * EAST);
        }
    }
}

}  // namespace zorvik
