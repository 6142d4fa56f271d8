# Keeping the dragon in one piece.

D1400: 91  # Connect a large string of the dragon that is in atari.
  P *
  if libs(P) == 1 and stones(P) >= 3 and goal(P) and libs(O*) > 1

D1400b: 73  # Save a small string of the dragon from atari.
  X ?
  P *
  if libs(P) == 1 and goal(P) and libs(O*) > 1 and not owl_eye(*)

D1401: 80  # Connect against a peep.
  ? X ?
  P * Q
  ? x ?
  if not same_string(P, Q) and goal(P) and goal(Q) and safe(X*)

D1402: 87  # Connect at a cutting point where the cut would live.
  P *
  X Q
  if not same_string(P, Q) and goal(P) and goal(Q) and safe(X*) and not attack(* after X*)

D1403: 83  # Connect where the cut would capture a part of the wall.
  P *
  ? Q
  if libs(P) == 2 and not same_string(P, Q) and goal(P) and libs(X*) >= 2 and not defend(P after X*)

D1404: 83  # Protect a cutting point with a tiger's mouth that may become an eye.
  X P o
  Q a *
  o . o
  if not same_string(P, Q) and not O_false_eye(a) and not owl_eye(a) and safe(Xa) and not attack(a after Xa)

D1405: 77  # Connect before a double atari.
  P *
  X Q
  if libs(P) == 2 and libs(Q) == 2 and not same_string(P, Q) and libs(X*) >= 2

D1406: 52  # Hold a knight's move together against the attachment.
  P X ?
  * a Q
  if not same_string(P, Q) and goal(P) and goal(Q) and libs(O*) >= 3

D1407: 60  # Block a push through the waist of a knight's move.
  P * a
  ? X Q
  if not same_string(P, Q) and libs(O*) >= 2 and attack(a after O* Xa)

D1408: 64  # Atari a wedge so that both sides hold together.
  ? a ?
  P Y Q
  ? * ?
  if libs(Y) == 2 and not same_string(P, Q) and defend_both(P, Q after O* Xa)

D1409: 54  # A bamboo joint against a peep.
  P O ?
  . . X
  Q * ?
  if not same_string(P, Q)

D1410: 46  # Give a short string liberties before it is caught.
  X ?
  P *
  if libs(P) == 2 and stones(P) >= 2 and goal(P) and libs(O*) >= 3 and attack(P) and defends(*, P)

D1411: 56  # Save a short string by a diagonal move.
  X P .
  ? . *
  if libs(P) == 2 and goal(P) and attack(P) and defends(*, P)

D1412: 80  # Save a short string by an atari on its neighbour.
  P Y
  ? *
  if libs(P) == 2 and libs(Y) == 2 and goal(P) and attack(P) and defends(*, P)

D1413: 44  # Save a short string by a jump.
  X ? ?
  P . *
  if libs(P) <= 3 and stones(P) >= 3 and goal(P) and attack(P) and defends(*, P)

D1414: 78  # Connect under a wedge on the edge.
  P X Q
  . * .
  -----
  if not same_string(P, Q) and goal(P) and goal(Q) and not disconnect(P, Q after O*)

D1415: 63  # Mend a two-point jump that the opponent has leaned on.
  ? X ? ?
  P * . Q
  if not same_string(P, Q) and goal(P) and goal(Q) and libs(O*) >= 3

D1416: 48  # Connect a diagonal jump that the opponent aims through.
  P . X
  . * .
  ? . Q
  if not same_string(P, Q) and goal(P) and goal(Q)

D1417: 83  # Connect the first-line stone that guards an eye.
  ? P ?
  a * Q
  -----
  if libs(Q) == 1 and owl_eye(a) and libs(O*) >= 2

D1418: 48  # Protect a second-line cut from the first line.
  X P ?
  Q . o
  . * .
  -----
  if not same_string(P, Q) and libs(Q) <= 3

D1419: 44  # Mend two cutting points with one trumpet connection.
  ? P ?
  Q . X
  . * .
  ? . R
  if not same_string(P, Q) and not same_string(Q, R)

D1420: 21  # Connect two strings of the dragon at a point that is no eye.
  P * Q
  if not same_string(P, Q) and not owl_eye(*) and libs(P) <= 3 and safe(X*)

D1421: 16  # Extend from a string in contact, for liberties.
  X ?
  P *
  if libs(P) <= 3 and goal(P) and libs(O*) >= 5 and not owl_eye(*)

D1422: 87  # Capture a stone that peeps between two strings of the dragon.
  P Y *
  ? Q ?
  if libs(Y) == 1 and goal(P) and goal(Q) and not same_string(P, Q) and not owl_eye(Y)

D1423: 51  # Connect on the edge before the throw-in.
  ? X ?
  P * Q
  -----
  if libs(P) <= 2 and not same_string(P, Q) and libs(O*) >= 3

D1424: 44  # Connect a one-point jump whose middle two stones flank.
  ? X ?
  P * Q
  ? X ?
  if not same_string(P, Q) and libs(O*) >= 3
