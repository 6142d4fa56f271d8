// A false eye is no point of territory if it must be filled in the end. It need not be, when each of the
// strings around it has an eye elsewhere and so will never be put in atari.
#pragma once

namespace zorvik {

/// Fills `territorial_false_eye`, and clears `backfilling_dame_marks`.
void find_territorial_false_eyes();

}  // namespace zorvik
