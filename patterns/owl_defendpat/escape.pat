# Running out, towards open space or towards friends.

D1125: 79 escape  # Turn at the head of a stone that leans on the dragon.
  ? o . X
  p . X O
  q . * O
  r . . ?
  if escape(p, q, r) > 0

D1310: 68 escape  # Jump out.
  ? p ?
  . * .
  . . .
  ? O ?
  if escapes(p)

D1311: 64 escape  # Push through a gap.
  A p B
  x * X
  ? O ?
  if escapes(A, p, B)

D1312: 56 escape  # Step out diagonally.
  ? A B
  . * C
  O . ?
  if escapes(A, B, C)
