# Widening the space on the second line, and stopping the opponent there.

D200: 86  # Block the crawl on the second line.
  ? O ?
  a * X
  . . ?
  -----
  if eye_size(a) > 0

D200b: 79  # Block on the second line though there is little behind it.
  ? O ?
  o * X
  o . ?
  -----

D201: 72  # Descend to the second line beside the opponent's wall.
  ? O X
  a * .
  . . .
  -----
  if eye_size(a) > 0

D201b: 46  # Descend to the second line before the opponent comes near.
  ? O ?
  a * .
  . . .
  -----
  if not owl_eye(*) and eye_size(a) > 0

D202: 51  # Drop to the second line diagonally, taking in the side.
  O x ?
  o * .
  o . .
  -----
  if not owl_eye(*) and libs(O*) >= 3

D202b: 69  # The diagonal move that stops a jump or slide on the second line.
  O . ?
  o * X
  o . .
  -----

D203: 75  # Hane on the second line, if the cut can be captured.
  O X ?
  a * .
  o . .
  -----
  if attack(a after O* Xa)

D203b: 29  # Hane on the second line and give up the stone for a forcing move.
  O X ?
  a * .
  . . .
  -----
  if eye_size(a) > 0

D204: 45  # Crawl along the second line.
  ? X ?
  O * .
  o . .
  -----

D204b: 74  # Crawl out under the last stone of the wall above.
  X . ?
  O * .
  o . .
  -----

D204c: 30  # Stretch along the second line up to the opponent's block.
  O * X
  a . ?
  -----
  if eye_size(a) > 0

D205: 59  # Jump along the second line.
  ? . ? ?
  O . * .
  o . . .
  -------
  if not owl_eye(*)

D205b: 48  # Jump along the second line under a stone that cannot push through.
  ? X ? ?
  O a * .
  o b . .
  -------
  if attack(a after O* Xa Ob)

D206: 64  # Slide with a knight's move.
  O . x ?
  o . * .
  o . . .
  -------
  if not owl_eye(*)

D206b: 69  # Slide with a knight's move under the stone in contact.
  O X x ?
  o a * .
  o . . .
  -------
  if attack(a after O* Xa)

D207: 44  # Slide with a large knight's move.
  O . . x ?
  o . . * .
  o . . . .
  ---------
  if not owl_eye(*)

D208: 81  # Connect the hane against the cut.
  O X ?
  * P x
  . . ?
  -----
  if libs(P) <= 3 and not attack(* after X*)

D208b: 49  # Protect the hane with a hanging connection, which has eye shape.
  ? O X
  o . O
  . * .
  -----

D209: 89  # Block a push down through the third line.
  O X O
  o * o
  ? . ?
  -----

D210: 85  # Answer a peep on the second line from above.
  ? X ?
  O * O
  ? a ?
  -----
  if not O_false_eye(a)

D211: 52  # Attach in front of a stone that slides in.
  O . ? ?
  o * X .
  o . . .
  -------

D212: 73  # Cut off a slide by pushing down behind it.
  ? O X ?
  Y * . .
  . . . .
  -------
  if libs(Y) <= 3 and not defend(Y after O*)

D214: 72  # Cut a second-line hane that has no support.
  ? O X
  o Y *
  . . .
  -----
  if libs(Y) <= 3 and not defend(Y after O*)

D215: 47  # Clamp on the second line.
  ? x ? ?
  O Y * .
  . a . .
  -------
  if libs(Y) <= 3 and attack(a after O* Xa)

D216: 54  # Stretch on the second line before a stone above can hane.
  ? x X
  O * .
  o a .
  -----
  if not O_false_eye(a)

D217: 53  # Turn the corner of the space on the second line.
  O x
  o *
  a .
  ---
  if not owl_eye(*) and owl_eye(a)

D218: 62  # Connect on the second line before the opponent wedges.
  ? . ?
  O * O
  ? a ?
  -----
  if not owl_eye(*) and not O_false_eye(a)

D219: 49  # Fill a two-point gap on the second line at the side under pressure.
  ? X ? ?
  O * . O
  o . . o
  -------

D220: 72  # Block underneath a third-line stone that has jumped in.
  ? X ?
  O * .
  ? . .
  -----
  if owl_eye(*) or marginal_eye(*)

D221: 45  # Attach underneath to link two parts of the space.
  O . X . O
  o . * . o
  . . . . .
  ---------

D222: 44  # A knight's move down from the fourth line to the second.
  O . ?
  o . x
  o * .
  o . .
  -----
  if not owl_eye(*)

D223: 78  # Hold the monkey jump by attaching above it.
  O ? ? ?
  o * . x
  . Y . ?
  -------
  if not defend(Y after O*) or eye_size(*) > 0

D224: 41  # Descend on the second line between two enemy stones.
  X O X
  . * .
  . . .
  -----

D226: 38  # Wedge on the second line to catch one side.
  ? O ?
  Y * Z
  . . .
  -----
  if libs(Y) <= 3 and not defend_both(Y, Z after O*)

D227: 66  # Block on the second line under the opponent's hane.
  O X ?
  o * X
  o . ?
  -----
  if libs(O*) >= 3

D228: 63  # Pull back from the second-line hane.
  ? O X
  * P x
  . . .
  -----
  if libs(P) == 2 and libs(O*) >= 4

D229: 47  # Connect on the second line behind a descent.
  O X ?
  * O ?
  . O ?
  -----
  if safe(X*)

D230: 61  # Extend along the second line from a stone that has been pressed.
  X X ?
  O * x
  o a .
  -----
  if not O_false_eye(a) and libs(O*) >= 3
