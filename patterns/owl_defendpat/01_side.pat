# Taking room along the side from the third and fourth lines. The files are numbered because, of two moves
# with one value, the earlier pattern's is tried first.

D1: 75 anchor(P)  # Jump along the side past a stone that cannot cut the jump.
  -------
  . . . .
  . . . .
  P b c .
  O a * .
  ? X . .
  if attack(c after O* Xa Ob Xc)

D2: 81  # The two-point extension makes a base.
  o . . . ?
  O . . * .
  o . . . .
  o . . . .
  ---------

D3: 72  # Extend two points from the fourth line to the third.
  O . . . ?
  o . . * .
  o . . . .
  o . . . .
  ---------

D4: 80  # Extend three points from a wall of two stones.
  O . . . . ?
  O . . . * .
  o . . . . .
  o . . . . .
  -----------

D100: 54  # Jump along the third line.
  ? . ? ?
  O . * x
  o . . .
  o . . .
  -------

D101: 61  # Jump along the third line up against a stone, with a wall behind.
  O . ? ?
  O . * X
  o . . x
  o . . ?
  -------

D102: 58  # A knight's move down to the third line.
  O . x ?
  o . * x
  o . . .
  o . . .
  -------

D103: 47  # Drop diagonally to the third line.
  O x ?
  o * x
  o . .
  o . .
  -----

D104: 64  # Jump down from the fourth line to close the side.
  ? O ?
  . . .
  . * .
  . . .
  -----
  if not owl_eye(*)

D104b: 58  # Jump down to the second line in front of an approaching stone.
  ? O ?
  o . x
  o * .
  o . .
  -----

D105: 39  # Push along the third line under a stone.
  ? X ?
  O * .
  o . .
  o . .
  -----

D106: 74  # Block on the third line.
  ? O ?
  a * X
  . . .
  . . .
  -----
  if eye_size(a) > 0

D106b: 72  # Block on the third line where the opponent has come in below.
  ? O ?
  o * X
  o . x
  ? . ?
  -----

D107: 66  # Descend to the third line beside a wall.
  ? O X
  o * x
  o . .
  o . .
  -----

D108: 59  # Hane down to the third line, if the cut can be captured.
  O X ?
  a * .
  o . .
  o . .
  -----
  if attack(a after O* Xa)

D109: 44  # Attach under a fourth-line stone at the end of a jump.
  ? . X ?
  O a * .
  o . b .
  o . . .
  -------
  if attack(a after O* Xa Ob)

D110: 42  # Jump along the fourth line above an open side.
  ? . ? ?
  O . * .
  o . . .
  o . . .
  o . . .
  -------

D111: 36  # Stretch along the fourth line to roof the side.
  ? x ?
  O * .
  o a .
  o . .
  o . .
  -----
  if not owl_eye(*) and eye_size(a) > 0

D112: 73  # Close the gap in a third-line extension against a push from above.
  ? X ?
  O * O
  o a o
  ? . ?
  -----
  if eye_size(a) > 0

D113: 75  # Bump against the stone that has come down into a two-point extension.
  ? x X ?
  O . * O
  o . . o
  o . . o
  -------

D114: 62  # Roof a side space between two stones on the third line.
  ? x ?
  O * O
  . a .
  ? . ?
  -----
  if not owl_eye(*) and owl_eye(a)

D115: 48  # Rise diagonally from the second line to gain height.
  ? . ?
  . * x
  O o .
  o o ?
  -----
  if not owl_eye(*)

D116: 40  # Push up from the second line beside a stone.
  ? x ?
  . * X
  o O ?
  o o ?
  -----

D117: 66  # A knight's move up from the second line.
  ? . . ?
  o . * .
  O . . .
  o . . .
  -------

D118: 53  # Hane up from the second line over a contact stone.
  ? . ?
  a * .
  O X ?
  o o ?
  -----
  if attack(a after O* Xa)

D119: 72  # Cover a second-line stone that has slid in.
  ? x ?
  O * o
  o Y .
  ? . ?
  -----
  if libs(Y) <= 3 and attack(Y after O*)

D120: 40  # Jump up from the second line between two stones of the wall.
  ? x ? ?
  o * . O
  . . . .
  O . . ?
  -------
  if not owl_eye(*)

D121: 73  # Connect over a placement on the second line.
  O * O
  . Y .
  . . .
  -----
  if not defend(Y after O*)

D122: 51  # Jump down to the third line from the fifth.
  ? O ?
  . . .
  . * x
  . . .
  . . .
  -----
  if not owl_eye(*)

D123: 32  # Bump along the third line to gain a point below.
  O * X
  o a .
  o . .
  -----
  if not O_false_eye(a)

D124: 55  # Take the corner of a box on the side.
  O o *
  o . o
  . . .
  ? ? ?
  -----
  if not owl_eye(*) and libs(O*) >= 4

D125: 68  # Answer a shoulder hit by crawling on the third line.
  ? X . ?
  O * . .
  o . . .
  o . . .
  -------

D126: 32  # A diagonal move up to the fourth line roofs more of the side.
  ? . ?
  . * .
  O a .
  O . .
  o . .
  -----
  if not owl_eye(*) and eye_size(a) > 0

D127: 74  # Block a push between the stones of a knight's move on the side.
  O X ?
  o * O
  o . o
  ? . ?
  -----
