# Linking up with stones outside the dragon. A living friend ends the reading; any other brings room and
# eyes.

D1300: 98  # Connect solidly to a living group.
  P * Q
  if strong(P) or strong(Q)

D1300b: 98  # The same round a corner.
  P *
  ? Q
  if strong(P) or strong(Q)

D1301: 80  # Connect solidly to stones outside the dragon.
  P * Q
  if not (goal(P) and goal(Q)) and (escapes(P, Q) or libs(O*) >= 5)

D1301b: 90 anchor(X)  # Hold a two-point jump together against a peep.
  ? X o ?
  P * . Q
  . x o ?
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1301c: 85  # Connect at the cutting point of a diagonal to stones outside.
  P *
  X Q
  if not (goal(P) and goal(Q)) and (escapes(P, Q) or libs(O*) >= 4)

D1301d: 72  # Connect to an outside stone round a cutting stone that is short of liberties.
  P *
  Y Q
  if libs(Y) <= 2 and not (goal(P) and goal(Q))

D1302: 95  # Make a knight's move to a living group firm.
  P * o
  ? o Q
  if strong(P) or strong(Q)

D1302b: 80  # Make a knight's move to other stones firm.
  P * o
  ? o Q
  if escapes(P, Q)

D1302c: 90  # Link a knight's move to friends past a stone whose cut fails.
  P * X
  ? a Q
  if escapes(P, Q) and attack(a after O* Xa)

D1302d: 90  # Block the push through a knight's move to friends, if the cut fails.
  P * a
  ? X Q
  if escapes(P, Q) and attack(a after O* Xa)

D1303: 90 maybe_detached  # Stretch towards friends two points away.
  ? ? o ?
  P * . Q
  ? ? o ?
  if escapes(P, Q)

D1303b: 79  # The same past a peep that cannot push through.
  ? ? X ?
  P * a Q
  ? ? b ?
  if escapes(P, Q) and attack(a after O* Xa Ob)

D1304: 90  # Fill the middle of a diagonal jump to friends.
  P o ?
  o * o
  ? o Q
  if escapes(P, Q)

D1304b: 80  # Hane into the middle of a diagonal jump to friends, if the cut fails.
  P a ?
  X * o
  ? o Q
  if escapes(P, Q) and attack(a after O* Xa)

D1305: 81 maybe_detached  # Link a large knight's move to friends.
  ? o ? ?
  P . * o
  ? o o Q
  if escapes(P, Q)

D1306: 82  # Jump halfway to friends three points away.
  ? o ? o ?
  P . * . Q
  ? o ? o ?
  if escapes(P, Q)

D1307: 73 maybe_detached  # Link by a diagonal move and a knight's move.
  P o ? ?
  o * . o
  ? o . Q
  if escapes(P, Q)

D1308: 78  # Link by a jump and a knight's move.
  ? o ? ? ?
  P . * . o
  ? o o . Q
  if escapes(P, Q)

D1309: 82  # Link by two jumps at a right angle.
  ? o ? ?
  P . * ?
  ? o . o
  ? ? Q ?
  if escapes(P, Q)

D1310: 93  # Bridge under a stone on the edge.
  P X Q
  . * .
  -----
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1311: 87  # Bridge under two stones on the edge.
  P X . Q
  . * . .
  -------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1312: 86  # Link under three points with a knight's move to the edge.
  P . x . Q
  . . * . .
  ---------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1313: 89  # Attach underneath on the second line to link.
  P . X . Q
  . a * b .
  . . . . .
  ---------
  if escapes(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

D1314: 89  # Link on the second line under the stone in a two-point gap.
  P X x Q
  . * . .
  . . . .
  -------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1315: 88  # Jump along the edge from a descent to friends.
  ? ? x . Q
  P . * . .
  ---------
  if (strong(P) or strong(Q)) and not disconnect(P, Q after O*)

D1316: 85  # The monkey jump that reaches friends.
  P . x x . Q
  . . . * . .
  -----------
  if strong(P) or strong(Q)

D1317: 92  # Clamp the stone that stands between, to link over it.
  P Y Q
  a * b
  if escapes(P, Q) and libs(Y) <= 2 and attack(a after O* Xa) and attack(b after O* Xb)

D1318: 81  # Protect the cut to outside stones with a hanging connection.
  X P ?
  Q a *
  ? . ?
  if escapes(P, Q) and attack(a after O* Xa)
