# Narrowing the eye space from the outside.

A1: 80 mutual  # Connect before the cut, which keeps the dragon from spreading along the side.
  ? . * P x
  . . O X X
  . . . . .
  . . . . .
  ---------
  if libs(P) < 4

A101: 60  # There is death in the hane.
  O X ?
  . * .
  -----

A102: 55  # Push in along the first line.
  ? X ?
  O * .
  -----

A103: 62  # Push in on the second line.
  ? X ?
  O * .
  ? . ?
  -----

A104: 58  # Block the dragon's way along the second line.
  ? O ?
  X * o
  ? . ?
  -----

A105: 48  # Push into a gap in the wall.
  ? O ?
  X * X
  ? . ?

A106: 40  # Descend beside the dragon, with a jump or a push underneath to follow.
  O X
  * .
  ---

A1314: 45 sacrifice  # Hane underneath in the corner, backed by a safe stone.
  ? X . x |
  P X . . |
  o . * . |
  --------+
  if not attack(P)
