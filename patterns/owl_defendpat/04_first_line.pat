# The first line: descents and hanes that widen the space, and answers to those of the attacker.

D400: 67  # Descend to the edge where the space meets the opponent.
  ? O X
  a * .
  -----
  if owl_eye(a) and eye_size(a) >= 2

D400b: 50  # Descend to the edge to make the last point an eye.
  ? O X
  a * .
  -----
  if not O_false_eye(a)

D400c: 53  # Descend from a stone that stands alone under the wall.
  ? X ?
  o O x
  . * .
  -----
  if eye_size(*) > 0 and not owl_eye(*)

D401: 45  # Descend on the open side, before the opponent comes.
  ? O .
  a * .
  -----
  if not owl_eye(*) and owl_eye(a)

D402: 42  # Hane on the first line, which widens the space by a point.
  O X ?
  a * .
  -----
  if eye_size(a) >= 2

D402b: 66  # Hane on the first line with atari.
  O Y ?
  a * .
  -----
  if libs(Y) == 2 and eye_size(a) > 0

D403: 48  # A diagonal move to the edge.
  o O . ?
  o a * .
  -------
  if not owl_eye(*) and not O_false_eye(a)

D404: 36  # Crawl on the first line while the space behind grows.
  O ? X ?
  a P * .
  -------
  if eye_size(a) > 0 and libs(O*) >= 3

D405: 52  # Connect the hane on the first line.
  ? O X
  a * O
  -----
  if owl_eye(a) and eye_size(a) >= 2

D405b: 47  # Protect the hane on the first line by a hanging connection.
  O O X ?
  . * . O
  -------
  if not owl_eye(*)

D406: 43  # Jump down to the edge from the third line.
  ? O ?
  o . x
  a * .
  -----
  if not owl_eye(*) and owl_eye(a)

D407: 40  # The monkey jump, for room.
  O . x x ?
  o . . . .
  . . . * .
  ---------
  if not owl_eye(*) and eye_size(*) > 0

D408: 41  # The small monkey jump.
  O . x ?
  o . * .
  -------
  if not owl_eye(*) and eye_size(*) > 0

D409: 63  # A descent that threatens to capture, and widens in sente.
  ? O Y
  a * .
  -----
  if libs(Y) <= 3 and eye_size(a) > 0 and attack(Y after O*)

D500: 79  # Block the hane on the first line.
  ? O ?
  a * X
  -----
  if owl_eye(a)

D500b: 55  # Block on the first line to save a point behind.
  o O ?
  a * X
  -----
  if not O_false_eye(a)

D500c: 73  # Block the second crawl on the first line.
  ? O ? ?
  a * X X
  -------
  if eye_size(a) > 0 and libs(O*) >= 2

D501: 64  # Give way to the hane by one point where the block would be short of liberties.
  ? o O ?
  a * b X
  -------
  if owl_eye(a) and not safe(Ob)

D502: 68  # Bend on the second line in answer to the hane.
  ? O ?
  * a O
  . . X
  -----

D503: 72  # Block a first-line stone from the diagonal.
  O . ?
  a * X
  -----
  if eye_size(a) > 0

D504: 75  # Capture the hane.
  O X ?
  Y * ?
  -----
  if libs(Y) == 1

D505: 70  # Cut off a hane that has come too far.
  O O X
  Y * .
  -----
  if not defend(Y after O*)

D506: 69  # Atari the intruder from above.
  O * ?
  . Y x
  -----
  if libs(Y) <= 3 and attack(Y after O*) and eye_size(*) > 0

D507: 74  # Stop the monkey jump from the front.
  ? O . . X
  o * X . .
  ---------

D507b: 65  # Hold the small monkey jump from above.
  O * . X
  . Y . ?
  -------
  if not defend(Y after O*)

D508: 66  # Cut the monkey jump at its waist.
  O . * X
  . Y . .
  -------
  if not defend(Y after O*)

D509: 58 sacrifice  # Throw in behind the hane, to catch it short of liberties.
  O O X ?
  . Y * X
  -------
  if libs(Y) == 2 and not defend(Y after O*)

D510: 71  # Stop a placement from linking out along the edge.
  ? ? O X
  Y . * .
  -------
  if not defend(Y after O*)

D510b: 72  # Stop a placement from crawling out under the wall.
  ? O ?
  Y * x
  -----
  if libs(Y) <= 3 and not defend(Y after O*)

D511: 60  # Block under a second-line stone that has pushed in.
  O X ?
  o * .
  -----
  if owl_eye(*) or marginal_eye(*)

D512: 62 sacrifice  # Block the hane and fight the ko.
  O . O X
  . o * X
  -------
  if libs(O*) == 1 and legal(O*)

D513: 65  # Connect behind the block before the cut gives atari.
  ? * O X
  ? . P X
  -------
  if libs(P) <= 2

D514: 56  # Block in front of a stone that has jumped in on the edge.
  O o ? ?
  a * . X
  -------
  if owl_eye(a) and not owl_eye(*)

D515: 61  # Connect on the edge under a push from above.
  ? X ?
  O * O
  -----

D515b: 57  # Block under the roof when a stone has pushed to the edge.
  O O X
  a * x
  -----
  if eye_size(a) > 0 and libs(O*) >= 3
