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

A101: 78  # Block the dragon's way along the second line.
  ? O ?
  X * o
  ? . ?
  -----

A102: 80  # Hane at the head of a stone that crawls on the second line.
  O ? ?
  X * o
  ? . ?
  -----
  if one_eye(*) or libs(O*) > 2

A103: 82  # Bend round the crawling stones from a solid wall.
  O O ?
  X * o
  . . o
  -----

A104: 72  # Descend to the second line beside the dragon's last stone.
  X O ?
  . * .
  . . .
  -----

A105: 78  # Descend at the boundary, which shuts the side and aims underneath.
  ? X O o
  x . * o
  x . . o
  -------

A106: 70  # Push in on the second line.
  ? X ?
  . * O
  ? . ?
  -----

A107: 76  # Crawl into the eye space under the wall.
  X X ?
  a * O
  . . .
  -----
  if owl_eye(a)

A108: 66  # Slide under the gap with a diagonal move.
  ? X . O
  . . * .
  . . . .
  -------

A109: 68  # Hane under the dragon's last stone on the third line.
  ? X O
  * . .
  . . .
  -----
  if not attack(* after O*) and one_eye(*)

A110: 64  # Jump under the wall on the second line.
  x X ? ?
  . * . O
  . . . .
  -------

A111: 62  # Jump along the second line to the open skirt.
  X . ? ?
  . * . O
  . . . .
  -------

A112: 60  # Slide in with a knight's move.
  X . . O
  . * . .
  . . . .
  -------

A113: 58  # Slide under the dragon with the large knight's move.
  ? X . ? O
  . * . . .
  . . . . .
  ---------

A114: 68  # Meet the slide with a diagonal move.
  ? . . O
  X . * .
  . . . .
  -------

A115: 70  # Block the slide from the stone above.
  ? . O
  X * .
  . . .
  -----

A116: 64  # Butt against the stone that has slid along the second line.
  ? o . ?
  X * . O
  ? . . ?
  -------

A117: 66  # Attach on the third line to leave no room for a base.
  ? . . ?
  X * . O
  . . . .
  . . . .
  -------

A118: 68  # Check the extension from a stone two points away.
  ? . . . ?
  X . * . O
  . . . . .
  . . . . .
  ---------

A119: 62  # Take the point on which the dragon would extend.
  . . . o
  X . * o
  . . . o
  . . . .
  -------

A120: 64  # Undercut a high stone on the third line.
  ? X . .
  . . . .
  . * . O
  . . . .
  . . . .
  -------

A121: 66  # Push under a stone on the fourth line.
  X . o
  . * O
  . . .
  . . .
  -----

A122: 68  # Hane under a stone on the fourth line.
  X O
  * .
  . .
  . .
  ---

A123: 64  # Descend to the third line beside the dragon.
  X O ?
  . * o
  . . .
  . . .
  -----

A124: 70  # Hane on the third line in front of the dragon.
  O . ?
  X * o
  . . .
  . . .
  -----

A125: 62  # Kick from above, so that the dragon cannot extend.
  . . O
  X * .
  . . .
  . . .
  -----

A126: 74  # Push down between two stones on the second line.
  ? O ?
  X * X
  ? . ?
  -----

A127: 74  # Push into the corner of the dragon's diagonal on the second line.
  ? X ?
  O * X
  ? . ?
  -----
  if libs(O*) > 1

A128: 72  # Follow the dragon down to the second line.
  X O ?
  X * o
  ? . ?
  -----

A129: 70  # Block with a tiger's mouth.
  O . O
  X * .
  ? . ?
  -----

A130: 62  # Descend at a distance when the contact block would be cut.
  X . O
  X . *
  . . .
  -----

A131: 58  # Give way with a diagonal move and block next time.
  X O o
  X . *
  . . .
  -----
  if libs(O*) > 2

A132: 72  # Descend under the dragon's diagonal.
  ? X P
  X * .
  . . .
  -----
  if libs(P) > 1

A133: 60  # Get under the dragon diagonally from a stone on the third line.
  X ? O
  . * .
  . . .
  -----
  if one_eye(*)

A134: 68  # Jump past the end of the wall into the eye space.
  . X ?
  * . O
  . . .
  -----
  if one_eye(*)

A135: 56  # Clamp the stone that blocks on the second line.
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
