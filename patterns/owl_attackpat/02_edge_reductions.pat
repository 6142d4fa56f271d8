# Narrowing the eye space on the first line.

A201: 60  # There is death in the hane.
  O X ?
  . * .
  -----

A202: 72  # Hane under a wall of two, at the end of the eye space.
  O X X
  . * a
  -----
  if owl_eye(a)

A203: 68 sacrifice  # Hane even if the stone is captured: that only leaves a false eye.
  P X ?
  o * a
  -----
  if owl_eye(a) and libs(P) > 1 and libs(O*) > 1

A204: 66  # Hane under a wall that comes down to the second line.
  ? X ?
  O X .
  . * .
  -----

A205: 72  # Push in along the first line.
  ? X ?
  O * a
  -----
  if one_eye(a)

A206: 65  # Crawl on where the dragon has not closed the second line.
  ? . x
  O * a
  -----
  if one_eye(a)

A207: 52  # Push against the block, to take the point that it would enclose.
  ? X ?
  O * X
  -----
  if libs(O*) > 1

A208: 45  # Block on the first line against the dragon's descent.
  O X
  * X
  ---

A209: 66  # Block the dragon's hane.
  O ?
  * X
  ---
  if one_eye(*) or libs(O*) > 2

A210: 66  # Jump in along the first line.
  ? X . ?
  O . * .
  -------
  if one_eye(*)

A211: 72  # Jump under the wall from the descent.
  ? X X x
  O . * a
  -------
  if one_eye(a)

A212: 79  # Jump along the first line towards the wall.
  ? . . X
  O . * .
  -------

A213: 71  # Reach under the wall with a diagonal move.
  O . X
  . * .
  -----

A214: 68  # Slide under the wall with a knight's move.
  O . X ?
  . . * a
  -------
  if one_eye(a)

A215: 72  # The monkey jump.
  O . . X ?
  . . . * a
  ---------
  if one_eye(a)

A216: 62  # The monkey jump under a wall on the third line.
  ? ? ? X
  O . . ?
  . . . *
  -------
  if one_eye(*)

A217: 60  # The small monkey jump under a wall on the third line.
  ? ? X
  O . ?
  . . *
  -----
  if one_eye(*)

A218: 57  # Go down diagonally under a wall on the third line.
  ? X ?
  O . .
  . * .
  -----
  if one_eye(*)

A219: 63  # Jump past the blocking stone to the first line.
  O X . x
  . . * .
  -------
  if one_eye(*)

A220: 67  # Place behind the blocking stone, where the way home stays open.
  O X a
  o . *
  -----
  if owl_eye(a) and not attack(* after O*)

A221: 84  # Jump from the descent to the point between two stones.
  O X . X
  O . * .
  -------

A222: 61  # Turn up from the first line behind the blocking stone.
  X *
  O .
  ---
  if one_eye(*)

A223: 89  # Extend from the hane.
  X . ?
  O * .
  -----
  if one_eye(*)

A224: 63  # Come up diagonally from the first line against the wall.
  ? * X
  O . .
  -----
  if one_eye(*)

A225: 62  # Come up diagonally over a stone that blocks on the first line.
  . * ?
  O . X
  -----
  if one_eye(*)

A226: 92  # Connect the hane when it is put in atari.
  O X x
  * P x
  -----
  if libs(P) == 1 and libs(O*) > 1

A227: 56 mutual  # Connect behind the hane before it is thrown into.
  O X .
  * O .
  -----
  if libs(O*) > 2

A228: 64  # Extend over the dragon's hane when blocking it would be ko.
  O *
  X .
  ---
  if libs(O*) > 2

A229: 80 cut anchor(P)  # Bend over a stone that slides out along the edge.
  ? O . y z
  X P * . w
  . X . . .
  ---------
  if escape(y, z, w) > 0

A230: 48  # Stop the first-line jump from one point away.
  ? O o
  X . *
  -----

A231: 64  # Block the monkey jump diagonally.
  ? . O
  X * .
  -----

A232: 59  # Cover a stone that has jumped along the first line.
  ? * O
  . X .
  -----

A233: 64  # Rise from the first line against the wall.
  ? X ?
  . * .
  . O .
  -----
  if one_eye(*)

A234: 90  # Push under the gap, which leaves it no eye.
  X a X
  . * O
  -----
  if owl_eye(a)

A235: 66  # Close the mouth diagonally from the second line.
  X . O
  a * .
  -----
  if one_eye(a)
