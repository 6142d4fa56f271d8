# Threats that are too slow alone. A move that makes two of them at once is worth their sum.

AC01: 25 sacrifice combination string(Y) anchor(Z)  # Threaten a string that is short of liberties on the edge.
  x Z P
  x . Y
  * . X
  -----
  if libs(Y) == 2 and libs(P) > 1 and libs(O*) >= 2

AE01: 20 sacrifice combination eye(a) anchor(Y)  # Threaten to falsify an eye next to the corner.
  | P X x
  | X a X
  | . Y x
  | . * .
  +------
  if owl_eye(a) and not attack(P)
