# The first line: descents and hanes that widen the space, and answers to those of the attacker.

D400: 48  # Descend to the edge where the space meets the opponent.
  ? O X
  a * .
  -----
  if owl_eye(a) and eye_size(a) >= 2

D400b: 37  # Descend to the edge to make the last point an eye.
  ? O X
  a * .
  -----
  if not O_false_eye(a)

D400c: 40  # Descend from a stone that stands alone under the wall.
  ? X ?
  o O x
  . * .
  -----
  if eye_size(*) > 0 and not owl_eye(*)

D401: 30  # Descend on the open side, before the opponent comes.
  ? O .
  a * .
  -----
  if not owl_eye(*) and owl_eye(a)

D402: 38  # Hane on the first line, which widens the space by a point.
  O X ?
  a * .
  -----
  if eye_size(a) >= 2

D402b: 76  # Hane on the first line with atari.
  O Y ?
  a * .
  -----
  if libs(Y) == 2 and eye_size(a) > 0

D403: 30  # A diagonal move to the edge.
  o O . ?
  o a * .
  -------
  if not owl_eye(*) and not O_false_eye(a)

D404: 22  # Crawl on the first line while the space behind grows.
  O ? X ?
  a P * .
  -------
  if eye_size(a) > 0 and libs(O*) >= 3

D405: 39  # Connect the hane on the first line.
  ? O X
  a * O
  -----
  if owl_eye(a) and eye_size(a) >= 2

D405b: 32  # Protect the hane on the first line by a hanging connection.
  O O X ?
  . * . O
  -------
  if not owl_eye(*)

D406: 25  # Jump down to the edge from the third line.
  ? O ?
  o . x
  a * .
  -----
  if not owl_eye(*) and owl_eye(a)

D407: 21  # The monkey jump, for room.
  O . x x ?
  o . . . .
  . . . * .
  ---------
  if not owl_eye(*) and eye_size(*) > 0

D408: 26  # The small monkey jump.
  O . x ?
  o . * .
  -------
  if not owl_eye(*) and eye_size(*) > 0

D409: 49  # A descent that threatens to capture, and widens in sente.
  ? O Y
  a * .
  -----
  if libs(Y) <= 3 and eye_size(a) > 0 and attack(Y after O*)

D500: 77  # Block the hane on the first line.
  ? O ?
  a * X
  -----
  if owl_eye(a)

D500b: 42  # Block on the first line to save a point behind.
  o O ?
  a * X
  -----
  if not O_false_eye(a)

D500c: 71  # Block the second crawl on the first line.
  ? O ? ?
  a * X X
  -------
  if eye_size(a) > 0 and libs(O*) >= 2

D501: 51  # Give way to the hane by one point where the block would be short of liberties.
  ? o O ?
  a * b X
  -------
  if owl_eye(a) and not safe(Ob)

D502: 59  # Bend on the second line in answer to the hane.
  ? O ?
  * a O
  . . X
  -----

D503: 87  # Block a first-line stone from the diagonal.
  O . ?
  a * X
  -----
  if eye_size(a) > 0

D504: 88  # Capture the hane.
  O X ?
  Y * ?
  -----
  if libs(Y) == 1

D505: 72  # Cut off a hane that has come too far.
  O O X
  Y * .
  -----
  if not defend(Y after O*)

D506: 68  # Atari the intruder from above.
  O * ?
  . Y x
  -----
  if libs(Y) <= 3 and attack(Y after O*) and eye_size(*) > 0

D507: 79  # Stop the monkey jump from the front.
  ? O . . X
  o * X . .
  ---------

D507b: 62  # Hold the small monkey jump from above.
  O * . X
  . Y . ?
  -------
  if not defend(Y after O*)

D508: 64  # Cut the monkey jump at its waist.
  O . * X
  . Y . .
  -------
  if not defend(Y after O*)

D509: 52 sacrifice  # Throw in behind the hane, to catch it short of liberties.
  O O X ?
  . Y * X
  -------
  if libs(Y) == 2 and not defend(Y after O*)

D510: 77  # Stop a placement from linking out along the edge.
  ? ? O X
  Y . * .
  -------
  if not defend(Y after O*)

D510b: 88  # Stop a placement from crawling out under the wall.
  ? O ?
  Y * x
  -----
  if libs(Y) <= 3 and not defend(Y after O*)

D511: 43  # Block under a second-line stone that has pushed in.
  O X ?
  o * .
  -----
  if owl_eye(*) or marginal_eye(*)

D512: 56 sacrifice  # Block the hane and fight the ko.
  O . O X
  . o * X
  -------
  if libs(O*) == 1 and legal(O*)

D513: 46  # Connect behind the block before the cut gives atari.
  ? * O X
  ? . P X
  -------
  if libs(P) <= 2

D514: 41  # Block in front of a stone that has jumped in on the edge.
  O o ? ?
  a * . X
  -------
  if owl_eye(a) and not owl_eye(*)

D515: 53  # Connect on the edge under a push from above.
  ? X ?
  O * O
  -----

D515b: 41  # Block under the roof when a stone has pushed to the edge.
  O O X
  a * x
  -----
  if eye_size(a) > 0 and libs(O*) >= 3
