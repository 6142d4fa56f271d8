# Keeping the dragon from spreading along the side.

A1: 80 mutual  # Connect before the cut, which keeps the dragon from spreading along the side.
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

A104: 64  # Descend to the second line beside the dragon's last stone.
  X O ?
  . * .
  . . .
  -----

A105: 63  # Descend at the boundary, which shuts the side and aims underneath.
  ? X O o
  x . * o
  x . . o
  -------

A106: 80  # Push in on the second line.
  ? X ?
  . * O
  ? . ?
  -----

A107: 73  # Crawl into the eye space under the wall.
  X X ?
  a * O
  . . .
  -----
  if owl_eye(a)

A108: 58  # Slide under the gap with a diagonal move.
  ? X . O
  . . * .
  . . . .
  -------

A109: 64  # Hane under the dragon's last stone on the third line.
  ? X O
  * . .
  . . .
  -----
  if not attack(* after O*) and one_eye(*)

A110: 60  # Jump under the wall on the second line.
  x X ? ?
  . * . O
  . . . .
  -------

A111: 72  # Jump along the second line to the open skirt.
  X . ? ?
  . * . O
  . . . .
  -------

A112: 59  # Slide in with a knight's move.
  X . . O
  . * . .
  . . . .
  -------

A113: 60  # Slide under the dragon with the large knight's move.
  ? X . ? O
  . * . . .
  . . . . .
  ---------

A114: 71  # Meet the slide with a diagonal move.
  ? . . O
  X . * .
  . . . .
  -------

A115: 72  # Block the slide from the stone above.
  ? . O
  X * .
  . . .
  -----

A116: 86  # Butt against the stone that has slid along the second line.
  ? o . ?
  X * . O
  ? . . ?
  -------

A117: 81  # Attach on the third line to leave no room for a base.
  ? . . ?
  X * . O
  . . . .
  . . . .
  -------

A118: 75  # Check the extension from a stone two points away.
  ? . . . ?
  X . * . O
  . . . . .
  . . . . .
  ---------

A119: 59  # Take the point on which the dragon would extend.
  . . . o
  X . * o
  . . . o
  . . . .
  -------

A120: 63  # Undercut a high stone on the third line.
  ? X . .
  . . . .
  . * . O
  . . . .
  . . . .
  -------

A121: 60  # Push under a stone on the fourth line.
  X . o
  . * O
  . . .
  . . .
  -----

A122: 90  # Hane under a stone on the fourth line.
  X O
  * .
  . .
  . .
  ---

A123: 71  # Descend to the third line beside the dragon.
  X O ?
  . * o
  . . .
  . . .
  -----

A124: 69  # Hane on the third line in front of the dragon.
  O . ?
  X * o
  . . .
  . . .
  -----

A125: 76  # Kick from above, so that the dragon cannot extend.
  . . O
  X * .
  . . .
  . . .
  -----

A126: 90  # Push down between two stones on the second line.
  ? O ?
  X * X
  ? . ?
  -----

A127: 60  # Push into the corner of the dragon's diagonal on the second line.
  ? X ?
  O * X
  ? . ?
  -----
  if libs(O*) > 1

A128: 64  # Follow the dragon down to the second line.
  X O ?
  X * o
  ? . ?
  -----

A129: 81  # Block with a tiger's mouth.
  O . O
  X * .
  ? . ?
  -----

A130: 59  # Descend at a distance when the contact block would be cut.
  X . O
  X . *
  . . .
  -----

A131: 52  # Give way with a diagonal move and block next time.
  X O o
  X . *
  . . .
  -----
  if libs(O*) > 2

A132: 67  # Descend under the dragon's diagonal.
  ? X P
  X * .
  . . .
  -----
  if libs(P) > 1

A133: 61  # Get under the dragon diagonally from a stone on the third line.
  X ? O
  . * .
  . . .
  -----
  if one_eye(*)

A134: 66  # Jump past the end of the wall into the eye space.
  . X ?
  * . O
  . . .
  -----
  if one_eye(*)

A135: 58  # Clamp the stone that blocks on the second line.
  ? X ?
  * X O
  . . ?
  -----

A136: 72  # Clamp a blocking stone that has only two liberties.
  ? . P
  * Y O
  . . .
  -----
  if libs(Y) == 2 and libs(P) > 1

A137: 70  # Clamp under the wall, with a cut above and a link below.
  X . O
  * Y O
  . . .
  -----
  if libs(Y) <= 3 and not attack(* after O*)

A138: 70  # Press down beside a wall that reaches the second line.
  ? O
  X *
  X .
  . .
  ---
  if libs(O*) > 2

A139: 70  # Hane under a wall of two on the third line.
  X X O
  . * .
  . . .
  -----
  if one_eye(*)
