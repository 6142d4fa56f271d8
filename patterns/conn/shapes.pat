# Connections that the shape shows, with no reading.

CC101: connect  # The diagonal move.
  a O
  O b
  if not cut_point(a) and not cut_point(b)

CC103: connect  # The bamboo joint.
  O O
  . .
  O O

CC104: connect  # Two ways to connect, around a corner.
  O O .
  . ? O
  O O O

CC105: connect  # Two ways to connect, between parallel walls.
  O O O
  . ? .
  O O O

CC106: connect  # Three stones of a bamboo joint: a wedge is ataried, and the joint completed.
  ? O O
  o . .
  o O .

CC107: connect  # A tiger's mouth with room to capture.
  x O o
  O . O
  o . o

CC108: connect  # A one-point jump that borders on the own moyo.
  O a O
  b c d
  e f g
  if O_moyo(a) and O_area(c) and O_area(f)
  and O_moyo(b) + O_moyo(c) + O_moyo(d) + O_moyo(e) + O_moyo(f) + O_moyo(g) > 2

CC109: connect  # A large knight's move within the own moyo.
  ? P . ?
  o . a o
  o . b o
  ? . Q ?
  if O_moyo(a) and O_moyo(b) and libs(P) > 3 and libs(Q) > 3

# A stone that can connect to either of two dragons, but not to both, goes with the larger.

CC401: anchor(R)  # Between two diagonal moves.
  ? R .
  X a Q
  ? P .
  if cut_point(a)
  do join_larger(P, Q, R)

CC402: anchor(R)  # Between a diagonal move and a knight's move, which counts only if neither cut across it works.
  ? R d
  ? a b
  X c Q
  ? P .
  if cut_point(c)
  do if attack_either(a, d after Xa Ob Xd) and attack_either(b, c after Xb Oa Xc)
  then join_larger(P, Q, R)
  else join(P, Q)
