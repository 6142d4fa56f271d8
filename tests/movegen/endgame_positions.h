#pragma once

// Positions in which only the small endgame is left, for the tests of its moves and of the phase that plays
// them.

namespace zorvik {

/// Once White has the dame at a, Black must connect at b, and must not fill a himself. Only the endgame
/// moves see that; without them b is just a liberty to fill.
inline constexpr const char* SHORT_OF_LIBERTIES = R"(. . . X O . . . .
                                                     . . . X O . . . .
                                                     . . . X O . . . .
                                                     . . . X O O O . .
                                                     . . . X X X O . .
                                                     . . X X O O O . .
                                                     . . X b X X O . .
                                                     . . X X O a O . .
                                                     . . . X O O O . .)";

}  // namespace zorvik
