# Threats that are too slow alone. A move that makes two of them at once is worth their sum.

AC01: 25 sacrifice combination string(Y)  # Threaten a string that is short of liberties on the edge.
  x X P
  x . Y
  * . X
  -----
  if libs(Y) == 2 and libs(P) > 1 and libs(O*) >= 2

AE01: 20 sacrifice combination eye(a)  # Threaten to falsify an eye next to the corner.
  | P X x
  | X a X
  | . X x
  | . * .
  +------
  if owl_eye(a) and not attack(P)
