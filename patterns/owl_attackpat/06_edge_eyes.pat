# Making eyes on the edge false.

A601: 54 sacrifice  # Throw in, so that the capture leaves a false eye.
  ? X O
  . * X
  -----

A602: 70 sacrifice  # Throw in behind a hane that is short of liberties.
  X X P
  a * Y
  -----
  if owl_eye(a) and libs(P) > 1 and libs(Y) <= 2

A603: 70  # Take the one diagonal that an eye on the edge needs.
  ? X *
  X a X
  -----
  if diagonals(a) == 3

A604: 67  # Take the diagonal before the eye is closed.
  ? X *
  X a .
  -----
  if one_eye(a)

A605: 62  # Cut over the end of the eye space, which loses its last point.
  ? X *
  . a X
  -----
  if owl_eye(a)

A606: 64  # Take the shoulder of an eye that is still open above.
  ? . *
  X a X
  -----
  if one_eye(a)

A607: 67 sacrifice  # Wedge in on the diagonal of an eye, even at the cost of the stone.
  ? O ?
  X * X
  a X ?
  -----
  if one_eye(a) and libs(O*) > 0

A608: 62 sacrifice  # Throw in on the second line, over the stone on the edge.
  X O
  * X
  X ?
  ---
  if libs(O*) > 0 and one_eye(*)

A609: 60 sacrifice  # Throw in at the mouth on the second line.
  ? X O
  X * X
  ? . ?
  -----

A610: 63 sacrifice  # Hane into the mouth, to be captured on a false eye.
  ? X O
  X * .
  -----
  if libs(O*) == 1 and one_eye(*)

A611: 73 sacrifice  # Add a stone to the throw-in: two captured stones leave a false eye.
  X X O
  * P X
  -----
  if libs(P) == 1 and libs(O*) == 1

A612: 78  # Save the stone that makes the eye false.
  X P *
  a X .
  -----
  if libs(P) == 1 and one_eye(a)

A613: 82  # Pull the stone on the diagonal out upwards.
  ? *
  X P
  a X
  ---
  if libs(P) == 1 and one_eye(a)

A614: 72  # Come in diagonally before the eye on the edge is closed.
  ? X . O
  X a * .
  -------
  if one_eye(a)

A615: 64  # Block along the wall, over the open end of the eye space.
  X X *
  . a .
  -----
  if owl_eye(a)

A616: 74  # Cover a point that has the dragon on both sides.
  ? * ?
  X a X
  -----
  if one_eye(a) and libs(O*) > 1

A617: 72  # Wedge between two stones over the eye space.
  X * X
  . a .
  -----
  if one_eye(a)

A618: 56 sacrifice  # Give up a stone in the gap, so that the space below is divided badly.
  X * X
  . a .
  -----
  if owl_eye(a) and two_eyes(a)

A619: 74  # Approach the diagonal that cannot be taken at once.
  * . X
  . X a
  -----
  if diagonals(a) == 3

A620: 67  # Approach that diagonal from above.
  * ?
  . X
  X a
  ---
  if diagonals(a) == 3 and libs(O*) > 2

A621: 71 sacrifice  # Atari from the first line, so that the capture has to fill the space.
  O Y X
  . * a
  -----
  if libs(Y) == 2 and owl_eye(a)

A622: 61 sacrifice  # Push in over a stone on the edge.
  O * X
  . Y a
  -----
  if libs(Y) <= 3 and one_eye(a)

A623: 70  # Push in over the hane, which leaves it cut off.
  O * X
  X a .
  -----
  if one_eye(a) and libs(O*) > 1

A624: 68 sacrifice  # Throw in at the cutting point behind the hane.
  O X X
  X * .
  -----
  if one_eye(*) and libs(O*) > 0
