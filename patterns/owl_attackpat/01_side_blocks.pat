# Keeping the dragon from spreading along the side.

A1: 80 mutual anchor(O)  # Connect before the cut, which keeps the dragon from spreading along the side.
  ? . * P x
  . . O X X
  . . . . .
  . . . . .
  ---------
  if libs(P) < 4

A2: 76  # Block on the third line, where the hane underneath is no danger.
  ? o O ?
  . * X X
  . a . ?
  . . . .
  -------
  if libs(O*) > 2 and not attack(* after O* Xa)

A3: 70  # Block the third line from above.
  o . O ?
  . . * X
  . . . .
  . . . .
  -------

A101: 66  # Block the dragon's way along the second line.
  ? O ?
  X * o
  ? . ?
  -----

A102: 74  # Hane at the head of a stone that crawls on the second line.
  O ? ?
  X * o
  ? . ?
  -----
  if one_eye(*) or libs(O*) > 2

A103: 74  # Bend round the crawling stones from a solid wall.
  O O ?
  X * o
  . . o
  -----

A104: 80  # Push in on the second line.
  ? X ?
  . * O
  ? . ?
  -----

A105: 73  # Crawl into the eye space under the wall.
  X X ?
  a * O
  . . .
  -----
  if owl_eye(a)

A106: 58  # Slide under the gap with a diagonal move.
  ? X . O
  . . * .
  . . . .
  -------

A107: 64  # Hane under the dragon's last stone on the third line.
  ? X O
  * . .
  . . .
  -----
  if not attack(* after O*) and one_eye(*)

A108: 60  # Jump under the wall on the second line.
  x X ? ?
  . * . O
  . . . .
  -------

A109: 72  # Jump along the second line to the open skirt.
  X . ? ?
  . * . O
  . . . .
  -------

A110: 59  # Slide in with a knight's move.
  X . . O
  . * . .
  . . . .
  -------

A111: 60  # Slide under the dragon with the large knight's move.
  ? X . ? O
  . * . . .
  . . . . .
  ---------

A112: 71  # Meet the slide with a diagonal move.
  ? . . O
  X . * .
  . . . .
  -------

A113: 72  # Block the slide from the stone above.
  ? . O
  X * .
  . . .
  -----

A114: 86  # Butt against the stone that has slid along the second line.
  ? o . ?
  X * . O
  ? . . ?
  -------

A115: 90  # Push down between two stones on the second line.
  ? O ?
  X * X
  ? . ?
  -----

A116: 60  # Push into the corner of the dragon's diagonal on the second line.
  ? X ?
  O * X
  ? . ?
  -----
  if libs(O*) > 1

A117: 64  # Follow the dragon down to the second line.
  X O ?
  X * o
  ? . ?
  -----

A118: 81  # Block with a tiger's mouth.
  O . O
  X * .
  ? . ?
  -----

A119: 52  # Give way with a diagonal move and block next time.
  X O o
  X . *
  . . .
  -----
  if libs(O*) > 2

A120: 61  # Get under the dragon diagonally from a stone on the third line.
  X ? O
  . * .
  . . .
  -----
  if one_eye(*)

A121: 66  # Jump past the end of the wall into the eye space.
  . X ?
  * . O
  . . .
  -----
  if one_eye(*)

A122: 58  # Clamp the stone that blocks on the second line.
  ? X ?
  * X O
  . . ?
  -----

A123: 72  # Clamp a blocking stone that has only two liberties.
  ? . P
  * Y O
  . . .
  -----
  if libs(Y) == 2 and libs(P) > 1

A124: 70  # Clamp under the wall, with a cut above and a link below.
  X . O
  * Y O
  . . .
  -----
  if libs(Y) <= 3 and not attack(* after O*)

A125: 70  # Hane under a wall of two on the third line.
  X X O
  . * .
  . . .
  -----
  if one_eye(*)
