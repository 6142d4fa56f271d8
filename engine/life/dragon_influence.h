// The initial influence in its final form: dead dragons give none, and territory must withstand break-ins.
#pragma once

namespace zorvik {

/// Recomputes both initial influence records from the dragons.
void compute_dragon_influence();

}  // namespace zorvik
