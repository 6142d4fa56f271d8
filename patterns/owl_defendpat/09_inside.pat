# Fighting inside the eye space: shapes, seki and shortage of liberties.

D1000: 54  # Atari stones inside the space before they make a dead shape.
  O * Y
  if owl_eye(Y) and libs(Y) == 2 and stones(Y) >= 2 and not two_eyes(Y) and libs(O*) >= 2

D1001: 45  # Capture stones inside when the wall is short of liberties.
  P Y *
  if libs(Y) == 1 and libs(P) <= 2 and goal(P)

D1001b: 44  # The same where the last liberty lies beside the wall.
  P Y
  ? *
  if libs(Y) == 1 and libs(P) <= 2 and goal(P)

D1002: 16 sacrifice  # Play inside a bulky space, which at least threatens to divide it.
  ? O ?
  O * a
  ? . .
  if eye_size(a) >= 4 and max_eyes(a) < 2 and owl_eye(*) and legal(O*)

D1003: 53 sacrifice  # Take the point at which the stones inside would become a killing shape.
  ? O ?
  Y * Z
  if owl_eye(Y) and owl_eye(Z) and not same_string(Y, Z) and legal(O*)

D1003b: 49 sacrifice  # The same between two stones on a diagonal.
  Y * O
  ? Z ?
  if owl_eye(Y) and owl_eye(Z) and not same_string(Y, Z) and legal(O*)

D1004: 34  # Connect inside the space before a throw-in robs the wall of liberties.
  P * Q
  if not same_string(P, Q) and libs(P) == 2 and owl_eye(*) and libs(O*) >= 3 and eye_size(*) >= 3

D1005: 23 sacrifice  # Take the vital point although the stone can be captured.
  O O
  * a
  if owl_eye(*) and owl_eye(a) and two_eyes(*) and min_eyes(*) < 2 and libs(O*) >= 2

D1006: 36  # Fill an outside liberty of a string that runs into the space.
  O Y *
  ? a ?
  if libs(Y) == 2 and lunch_eyes(Y) and not defend(Y after O*)

D1007: 35  # Capture an outside stone, so that the wall has the liberties to crush what is inside.
  P ?
  Y *
  if libs(Y) == 1 and libs(P) <= 3 and goal(P)
