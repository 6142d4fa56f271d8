// Starting the engine.
#pragma once

namespace zorvik {

inline constexpr float DEFAULT_CACHE_MEGABYTES = 8.0F;

/// Makes the tables and caches, seeds the generator, empties the board and sets the depths for the level.
/// It runs once, before anything else of the engine.
void engine_init(float cache_megabytes, int seed);

}  // namespace zorvik
