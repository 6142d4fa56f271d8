# Widening the eye space, and sealing it against the attacker.

D1: 75  # Jump along the side past a stone that cannot cut the jump.
  -------
  . . . .
  . . . .
  O b c .
  O a * .
  ? X . .
  if attack(c after O* Xa Ob Xc)

D101: 55  # Descend to the edge where the eye space meets the opponent.
  ? O X
  o * .
  -----

D102: 60  # Block the hane on the first line.
  ? O ?
  o * X
  -----

D103: 62  # Block on the second line.
  ? O ?
  o * X
  . . ?
  -----

D104: 42  # Crawl along the second line.
  O * .
  o . .
  -----

D105: 48  # Jump along the third line.
  O . * .
  o . . .
  . . . .
  -------

D106: 50  # Drop to the second line diagonally, taking in the side.
  O x ?
  . * .
  . . .
  -----

D107: 38  # Hane on the first line, which widens the space by a point.
  O X ?
  . * .
  -----

D311: 60 mutual  # Hane round a stone that cannot cut back.
  O X ?
  a * O
  . ? ?
  if attack(a after O* Xa)

D312: 45  # Close the gap in the wall before the attacker pushes through.
  ? X ?
  O * O
  ? a ?
  if eye_size(a) > 0
