// Handicap stones: on the traditional star points, or where the engine likes them.
#pragma once

namespace zorvik {

/// Places black stones on the star points, as many of `stones` as the board has room for; returns how many.
int fixed_handicap(int stones);

/// Chooses and places up to `stones` black stones (none, or at least two); returns how many.
int place_free_handicap(int stones);

/// For the handicap patterns: the stones still to be placed.
int free_handicap_remaining();

/// For the handicap patterns: the stones asked for.
int free_handicap_total();

}  // namespace zorvik
