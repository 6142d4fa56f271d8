# Denying the dragon a base on the third line.

A401: 81  # Attach on the third line to leave no room for a base.
  ? . . ?
  X * . O
  . . . .
  . . . .
  -------

A402: 75  # Check the extension from a stone two points away.
  ? . . . ?
  X . * . O
  . . . . .
  . . . . .
  ---------

A403: 59  # Take the point on which the dragon would extend.
  . . . o
  X . * o
  . . . o
  . . . .
  -------

A404: 63  # Undercut a high stone on the third line.
  ? X . .
  . . . .
  . * . O
  . . . .
  . . . .
  -------

A405: 60  # Push under a stone on the fourth line.
  X . o
  . * O
  . . .
  . . .
  -----

A406: 90  # Hane under a stone on the fourth line.
  X O
  * .
  . .
  . .
  ---

A407: 71  # Descend to the third line beside the dragon.
  X O ?
  . * o
  . . .
  . . .
  -----

A408: 69  # Hane on the third line in front of the dragon.
  O . ?
  X * o
  . . .
  . . .
  -----

A409: 76  # Kick from above, so that the dragon cannot extend.
  . . O
  X * .
  . . .
  . . .
  -----

A410: 70  # Press down beside a wall that reaches the second line.
  ? O
  X *
  X .
  . .
  ---
  if libs(O*) > 2

A411: 58  # Take the extension even where it would lead to no friend, since it is still eye space.
  X . * . a
  . . . . .
  . . . . .
  ---------
  if escape(a) == 0

A414: 56  # Get under a high stone on a side where it has nowhere to run.
  X . . . ?
  . . * . a
  . . . . .
  . . . . .
  ---------
  if escape(a) == 0

A414a: 52  # Slide in under a high stone on a side where it has nowhere to run.
  X . . ?
  . . . .
  . * . a
  . . . .
  -------
  if escape(a) == 0
