# Spaces that the count of their points overrates.

VA61: 55 sacrifice  # The door group dies from a placement under its square.
  ? X X ?
  X . . X
  . * . .
  -------
  if two_eyes(*) and eye_size(*) <= 6 and libs(O*) == 3

VA62: 50 sacrifice  # The centre of a flower of seven points.
  ? a ?
  b * c
  X d ?
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and owl_eye(d) and eye_size(*) <= 7 and two_eyes(*)

VA63: 50 sacrifice  # The foot of a pyramid on the edge.
  X . X
  a * b
  -----
  if owl_eye(a) and owl_eye(b) and two_eyes(*) and eye_size(*) <= 5

VA64: 45 sacrifice  # Join the inside stones before the dragon parts them.
  ? X ?
  P * Q
  if owl_eye(P) and owl_eye(Q) and not same_string(P, Q) and two_eyes(*) and eye_size(*) <= 5
    and libs(O*) > 0

VA65: 45 sacrifice  # Join them round a corner.
  X P
  Q *
  if owl_eye(P) and owl_eye(Q) and not same_string(P, Q) and two_eyes(*) and eye_size(*) <= 6
    and libs(O*) > 0

VA66: 45 sacrifice  # Make three inside stones a square.
  O P
  O *
  ? X
  if owl_eye(P) and stones(P) == 3 and two_eyes(*) and eye_size(*) <= 6 and libs(O*) > 0

VA67: 45 sacrifice  # Make three inside stones a pyramid.
  O P O
  X * ?
  if owl_eye(P) and stones(P) == 3 and two_eyes(*) and eye_size(*) <= 6 and libs(O*) > 0

VA68: 50  # A stone lives under the jump in the roof.
  X . X
  . * .
  . . .
  -----
  if owl_eye(*) and two_eyes(*) and eye_size(*) <= 8

VA69: 50  # A stone lives under the roof itself.
  ? X ?
  . * .
  . . .
  -----
  if owl_eye(*) and two_eyes(*) and eye_size(*) <= 8

VA70: 45  # A stone lives in the middle of a loosely held space.
  X *
  . a
  if owl_eye(*) and owl_eye(a) and one_eye(*) and eye_size(*) <= 6 and libs(O*) > 2
