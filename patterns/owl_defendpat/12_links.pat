# Linking up with stones outside the dragon. A living friend ends the reading; any other brings room and
# eyes.

D1300: 98  # Connect solidly to a living group.
  P * Q
  if strong(P) or strong(Q)

D1300b: 98  # The same round a corner.
  P *
  ? Q
  if strong(P) or strong(Q)

D1301: 86  # Connect solidly to stones outside the dragon.
  P * Q
  if not (goal(P) and goal(Q)) and (escapes(P, Q) or libs(O*) >= 5)

D1301b: 90  # Hold a two-point jump together against a peep.
  ? X o ?
  P * . Q
  . x o ?
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1301c: 86  # Connect at the cutting point of a diagonal to stones outside.
  P *
  X Q
  if not (goal(P) and goal(Q)) and (escapes(P, Q) or libs(O*) >= 4)

D1302: 95  # Make a knight's move to a living group firm.
  P * ?
  ? ? Q
  if (strong(P) or strong(Q)) and not disconnect(P, Q after O*)

D1302b: 82  # Make a knight's move to other stones firm.
  P * ?
  ? ? Q
  if not (goal(P) and goal(Q)) and not strong(P) and not strong(Q) and not disconnect(P, Q after O*)

D1303: 94  # Stretch towards a living group two points away.
  P * . Q
  if (strong(P) or strong(Q)) and not disconnect(P, Q after O*)

D1303b: 78  # Stretch towards other stones two points away.
  P * . Q
  if not (goal(P) and goal(Q)) and not strong(P) and not strong(Q) and not disconnect(P, Q after O*)

D1304: 93  # Fill the middle of a diagonal jump to a living group.
  P ? ?
  ? * ?
  ? ? Q
  if (strong(P) or strong(Q)) and not disconnect(P, Q after O*)

D1304b: 77  # Fill the middle of a diagonal jump to other stones.
  P . ?
  . * x
  ? x Q
  if not (goal(P) and goal(Q)) and not strong(P) and not strong(Q) and not disconnect(P, Q after O*)

D1305: 92  # Link a large knight's move to friends.
  P . * ?
  ? ? ? Q
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1306: 91  # Jump halfway to friends three points away.
  P . * . Q
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1307: 89  # Link by a diagonal move and a knight's move.
  P . ? ?
  ? * . ?
  ? ? . Q
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1308: 88  # Link by a jump and a knight's move.
  P . * . ?
  ? ? . . Q
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1309: 87  # Link by two jumps at a right angle.
  P . *
  ? ? .
  ? ? Q
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1310: 92  # Bridge under a stone on the edge.
  P X Q
  . * .
  -----
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1311: 91  # Bridge under two stones on the edge.
  P X x Q
  . * . .
  -------
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1312: 90  # Link under three points with a knight's move to the edge.
  P ? x ? Q
  . . * . .
  ---------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1313: 90  # Attach underneath on the second line to link.
  P ? X ? Q
  . . * . .
  . . . . .
  ---------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1314: 89  # Link on the second line under the stone in a two-point gap.
  P X x Q
  . * . .
  . . . .
  -------
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1315: 88  # Jump along the edge from a descent to friends.
  ? ? ? ? Q
  P . * . ?
  ---------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1316: 87  # The monkey jump that reaches friends.
  P ? x x ? Q
  . . . * . .
  -----------
  if escapes(P, Q) and not disconnect(P, Q after O*)

D1317: 85  # Clamp the stone that stands between, to link over it.
  P X Q
  ? * ?
  if not (goal(P) and goal(Q)) and escapes(P, Q) and not disconnect(P, Q after O*)

D1318: 84  # Protect the cut to outside stones with a hanging connection.
  X P ?
  Q . *
  ? . ?
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)
