# Following up a placement: linking it out, or growing it into a dead shape.

A1601: 73 sacrifice  # Extend inside along the first line.
  X X X
  P * a
  -----
  if owl_eye(P) and owl_eye(a) and two_eyes(*)

A1602: 64 sacrifice  # Rise from the placement into the gap in the wall.
  X * X
  . P .
  -----
  if owl_eye(P)

A1603: 64 sacrifice  # Rise from the placement to the roof.
  ? X ?
  x * x
  . P .
  -----
  if owl_eye(P) and two_eyes(*)

A1604: 80 sacrifice  # Descend from the placement to the edge.
  ? X ?
  x P x
  . * .
  -----
  if owl_eye(P) and two_eyes(*)

A1605: 65 sacrifice  # Extend inside along the second line.
  X X ?
  P * .
  . . ?
  -----
  if owl_eye(P) and two_eyes(*)

A1606: 60 sacrifice  # Add a diagonal move on the first line to the placement.
  X ?
  P .
  . *
  ---
  if owl_eye(P) and two_eyes(*)

A1607: 67 sacrifice  # Add a diagonal move on the second line to the placement.
  ? X
  . *
  P .
  ---
  if owl_eye(P) and two_eyes(*)

A1608: 80  # Link the placement out along the first line.
  ? X ?
  P * Q
  -----
  if not same_string(P, Q) and one_eye(*) and libs(O*) > 1

A1609: 81  # Link the placement out under the blocking stone.
  ? X Q
  P * .
  -----
  if not same_string(P, Q) and libs(O*) > 1 and not attack(P after O*)

A1610: 76  # Link an inside stone out through the gap.
  ? X ?
  P * Q
  if not same_string(P, Q) and one_eye(*) and libs(O*) > 1

A1611: 67 sacrifice  # Join two inside stones into one lump.
  X P
  Q *
  if owl_eye(P) and owl_eye(Q) and not same_string(P, Q) and eye_size(*) <= 6

A1612: 55 sacrifice  # Give up three stones in place of two, to play in their middle afterwards.
  X P *
  if owl_eye(P) and libs(P) == 1 and stones(P) == 2 and libs(O*) == 1

A1613: 68 sacrifice  # Grow the inside stones towards a dead shape.
  ? X
  P *
  if owl_eye(P) and owl_eye(*) and two_eyes(*) and stones(P) <= 4 and libs(O*) > 0

A1614: 70 sacrifice  # Extend inside with an atari on the wall.
  Y ?
  * P
  ---
  if libs(Y) == 2 and owl_eye(P) and libs(O*) > 0
