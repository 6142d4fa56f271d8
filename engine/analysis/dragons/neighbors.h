// Which dragons are neighbours: those that touch, or face each other across ground that they hold.
#pragma once

namespace zorvik {

/// Fills `adjacent` and `hostile_neighbors` of every dragon.
void collect_neighbor_dragons();

}  // namespace zorvik
