# Striking at the vital point of an eye space on the side.

A501: 57 sacrifice  # Play in the middle of a row on the first line.
  X X X
  a * b
  -----
  if owl_eye(a) and owl_eye(b) and two_eyes(*)

A502: 80 sacrifice  # Play under the gap in the wall, the centre of a pyramid.
  X . X
  a * b
  -----
  if owl_eye(a) and owl_eye(b)

A503: 62 sacrifice  # Play under the point where the dragon would make its eye.
  ? X ?
  X . x
  a * b
  -----
  if owl_eye(a) and owl_eye(b)

A504: 70 sacrifice  # Place on the first line under a space of two by two.
  ? X X ?
  X . . X
  . * . .
  -------
  if two_eyes(*)

A505: 60 sacrifice  # Place on the second line in a space of two by two.
  ? X X ?
  X * . X
  . . . .
  -------
  if two_eyes(*)

A506: 61 sacrifice  # The centre of three stones.
  X X X
  . * .
  . . .
  -----
  if two_eyes(*)

A507: 64 sacrifice  # Place deep, under the centre of three stones.
  X X X
  . . .
  . * .
  -----
  if two_eyes(*)

A508: 63  # Peep from below at a one-point jump.
  X . X
  . * .
  . . .
  -----

A509: 56  # Place under a two-point extension.
  X . . X
  . * . .
  . . . .
  -------

A510: 50 sacrifice  # Play in the bend of the wall.
  ? X X
  X * .
  . . .
  -----
  if two_eyes(*)

A511: 66  # Take the point that would close an eye on the second line.
  ? X ?
  X . *
  ? . .
  -----
  if one_eye(*)

A512: 79  # Peep at the gap between the third line and the first.
  X ?
  . *
  X .
  ---
  if one_eye(*)

A513: 84  # Poke out an eye that is about to be closed.
  ? X ?
  X a *
  -----
  if one_eye(a)

A514: 84 sacrifice  # Take the point on which the dragon would divide its space.
  ? X ?
  X a *
  -----
  if owl_eye(a) and two_eyes(a) and owl_eye(*)

A515: 64 sacrifice  # Attach inside the descent, which is short of liberties.
  O X a
  . X *
  -----
  if owl_eye(*) and owl_eye(a) and libs(O*) > 1

A516: 70 anchor(P)  # Extend before the atari that would make shape for an eye at a or b.
  o O X X a
  . . P * X
  . . . . b
  ---------
  if not (X_false_eye(a) and X_false_eye(b))

A517: 60 sacrifice  # Place one step inside the hane, since the wall cannot block.
  O Y X ?
  o . * a
  -------
  if libs(Y) <= 3 and owl_eye(a)

A518: 84 sacrifice  # Peep at the cutting point from inside.
  O a X
  X * .
  . . .
  -----
  if one_eye(*) and not attack(* after O*)

A519: 66 sacrifice  # Peep at the cutting point from the first line.
  ? O X
  X a .
  . * .
  -----
  if one_eye(*) and not attack(* after O* Oa)

A520: 58 sacrifice  # Place on the first line under a one-point jump.
  X . X
  . . .
  . * .
  -----
  if two_eyes(*)

A521: 58 sacrifice  # Place under an opening of two points.
  X . . X
  . * . .
  -------
  if two_eyes(*)

A522: 74 sacrifice  # Place under the tiger's mouth.
  ? X ?
  X . X
  . * .
  -----
  if two_eyes(*) and libs(O*) > 1

A523: 62 sacrifice  # Place one point away from the closed end of a row.
  X X X X
  X . * .
  -------
  if eye_size(*) >= 4 and two_eyes(*)

A524: 60 sacrifice  # Place a jump away from the descent, where the eye would be closed.
  X . . .
  X . * .
  -------
  if two_eyes(*)

A525: 51 sacrifice  # Attach inside the wall on the second line.
  X * .
  X . .
  -----
  if two_eyes(*)

A526: 71  # Take the far corner of the square that the descent would enclose.
  X . *
  X . .
  -----
  if one_eye(*)

A527: 61  # Place diagonally under the mouth that the wall is forming.
  ? X .
  X . .
  . . *
  -----
  if one_eye(*)

A528: 60  # Peep squarely at the jump down to the edge.
  X . .
  . * .
  X . .
  -----
  if one_eye(*)

A529: 52  # Undermine the end of the wall from the inside.
  x . X
  . * .
  . . .
  -----
  if one_eye(*)

A530: 50  # Attach underneath a stone on the third line.
  ? X ?
  . * .
  . . .
  -----
  if one_eye(*)

A531: 50  # Attach underneath a stone on the second line.
  ? X ?
  . * .
  -----
  if one_eye(*)

A532: 72 sacrifice  # Play under the point where a string short of liberties must connect.
  Y . Z
  . * .
  -----
  if libs(Y) <= 3 and not same_string(Y, Z) and one_eye(*)

A533: 66 sacrifice  # Place under the gap behind the blocking stone.
  O Y . X
  . . * .
  -------
  if two_eyes(*)

A534: 70 sacrifice  # Place a point away from a descent that has only two liberties.
  O ? ?
  Y a *
  -----
  if libs(Y) == 2 and owl_eye(a) and owl_eye(*)
