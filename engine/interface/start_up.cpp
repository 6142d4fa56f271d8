#include "engine/interface/start_up.h"

#include "engine/board/game.h"
#include "engine/board/liberties.h"
#include "engine/board/random.h"
#include "engine/matchpat/match.h"
#include "engine/matchpat/transformation.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {
namespace {

/// The hash keys are drawn under a seed of their own, so that they are the same in every game.
constexpr int HASH_KEY_SEED = 12345;

constexpr double BYTES_PER_MEGABYTE = 1 << 20;

}  // namespace

void engine_init(float cache_megabytes, int seed) {
    set_random_seed(HASH_KEY_SEED);
    tt_init(cache_megabytes * BYTES_PER_MEGABYTE);
    set_random_seed(seed);

    init_persistent_caches();
    clear_board();
    transformation_offsets_init();
    init_dfa_matching();
    clear_approx_liberty_cache();
    clear_accuratelib_cache();
    set_depths_for_level(level);
}

}  // namespace zorvik
