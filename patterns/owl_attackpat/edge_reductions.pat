# Narrowing the eye space on the first line.

A201: 66  # There is death in the hane.
  O X ?
  . * .
  -----

A202: 78  # Hane under a wall of two, at the end of the eye space.
  O X X
  . * a
  -----
  if owl_eye(a)

A203: 74 sacrifice  # Hane even if the stone is captured: that only leaves a false eye.
  P X ?
  o * a
  -----
  if owl_eye(a) and libs(P) > 1 and libs(O*) > 1

A204: 72  # Hane under a wall that comes down to the second line.
  ? X ?
  O X .
  . * .
  -----

A205: 76  # Push in along the first line.
  ? X ?
  O * a
  -----
  if one_eye(a)

A206: 64  # Crawl on where the dragon has not closed the second line.
  ? . x
  O * a
  -----
  if one_eye(a)

A207: 60  # Push against the block, to take the point that it would enclose.
  ? X ?
  O * X
  -----
  if libs(O*) > 1

A208: 58  # Descend beside the dragon, with a jump or a push underneath to follow.
  O X
  * .
  ---
  if libs(O*) > 1

A209: 68  # Block on the first line against the dragon's descent.
  O X
  * X
  ---

A210: 72  # Block the dragon's hane.
  O ?
  * X
  ---
  if one_eye(*) or libs(O*) > 2

A211: 66  # Jump in along the first line.
  ? X . ?
  O . * .
  -------
  if one_eye(*)

A212: 70  # Jump under the wall from the descent.
  ? X X X
  O . * a
  -------
  if owl_eye(a)

A213: 62  # Jump along the first line towards the wall.
  ? . . X
  O . * .
  -------

A214: 66  # Reach under the wall with a diagonal move.
  O . X
  . * .
  -----

A215: 68  # Slide under the wall with a knight's move.
  O . X ?
  . . * a
  -------
  if one_eye(a)

A216: 72  # The monkey jump.
  O . . X ?
  . . . * a
  ---------
  if one_eye(a)

A217: 66  # The monkey jump under a wall on the third line.
  ? ? ? X
  O . . ?
  . . . *
  -------
  if one_eye(*)

A218: 64  # The small monkey jump under a wall on the third line.
  ? ? X
  O . ?
  . . *
  -----
  if one_eye(*)

A219: 62  # Go down diagonally under a wall on the third line.
  ? X ?
  O . .
  . * .
  -----
  if one_eye(*)

A220: 64  # Jump past the blocking stone to the first line.
  O X . x
  . . * .
  -------
  if one_eye(*)

A221: 70  # Place behind the blocking stone, where the way home stays open.
  O X a
  o . *
  -----
  if owl_eye(a) and not attack(* after O*)

A222: 72  # Jump from the descent to the point between two stones.
  O X . X
  O . * .
  -------

A223: 68  # Turn up from the first line behind the blocking stone.
  X *
  O .
  ---
  if one_eye(*)

A224: 66  # Extend from the hane.
  X . ?
  O * .
  -----
  if one_eye(*)

A225: 64  # Come up diagonally from the first line against the wall.
  ? * X
  O . .
  -----
  if one_eye(*)

A226: 62  # Come up diagonally over a stone that blocks on the first line.
  . * ?
  O . X
  -----
  if one_eye(*)

A227: 74  # Connect the hane when it is put in atari.
  O X x
  * P x
  -----
  if libs(P) == 1 and libs(O*) > 1

A228: 56  # Connect behind the hane before it is thrown into.
  O X .
  * O .
  -----
  if libs(O*) > 2

A229: 80 cut  # Bend over a stone that slides out along the edge.
  ? O . y z
  X O * . w
  . X . . .
  ---------
  if escape(y, z, w) > 0

A230: 70  # Extend over the dragon's hane when blocking it would be ko.
  O *
  X .
  ---
  if libs(O*) > 2

A231: 62  # Stop the first-line jump from one point away.
  ? O o
  X . *
  -----

A232: 68  # Block the monkey jump diagonally.
  ? . O
  X * .
  -----

A233: 66  # Cover a stone that has jumped along the first line.
  ? * O
  . X .
  -----

A234: 64  # Rise from the first line against the wall.
  ? X ?
  . * .
  . O .
  -----
  if one_eye(*)

A235: 70  # Push under the gap, which leaves it no eye.
  X a X
  . * O
  -----
  if owl_eye(a)

A236: 60  # Descend at a distance, aiming at the jump underneath.
  O . X
  * . .
  -----
  if libs(O*) > 2
