# The centre of the shapes that make only one eye.

A1501: 79 sacrifice  # The point with three neighbours in a small eye space.
  ? a ?
  b * c
  ? X ?
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and eye_size(*) <= 6 and min_eyes(*) < 2

A1502: 72 sacrifice  # The centre of the cross or the flower.
  X a ?
  b * c
  ? d ?
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and owl_eye(d) and eye_size(*) <= 7

A1503: 67 sacrifice  # The middle of a short row.
  ? X ?
  a * b
  if owl_eye(a) and owl_eye(b) and eye_size(*) <= 4 and two_eyes(*)

A1504: 86 sacrifice  # The bend of a small eye space.
  X a
  b *
  if owl_eye(a) and owl_eye(b) and eye_size(*) <= 5 and two_eyes(*)

A1505: 70 sacrifice  # The point with three neighbours on the edge.
  X a ?
  b * c
  -----
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and eye_size(*) <= 7 and two_eyes(*)
