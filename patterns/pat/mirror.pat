# M: against a Black who has taken the centre point and copies every move. White wraps the centre stone up.
# The copies do the same to White, but always one move later, so Black must leave the mirror or lose his
# stones. Each pattern is one step of that line, and reads the rest of it to the end. White is a move ahead,
# so he spends none on his own stones as their liberties go.

M1: sacrifice min=30  # Attach to the centre stone.
  ? j m ? ?
  h e * . ?
  f c Y b g
  ? . a d i
  ? ? l k ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc Od Xe Of Xg Oh Xi Oj Xk Ol Xm)

M2: sacrifice min=40  # Attach on a second side: the copies join the centre stone.
  ? h k ? ?
  f c O . ?
  d a Y * e
  ? . X b g
  ? ? j i ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc Od Xe Of Xg Oh Xi Oj Xk)

M3: sacrifice min=50  # Extend along it. From here on Black's string grows no more.
  ? f i ? ?
  d a O . ?
  b X Y O c
  ? . X * e
  ? ? h g ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc Od Xe Of Xg Oh Xi)

M4: sacrifice min=60  # Fill its liberties from the outside.
  ? d g ? ?
  b X O h ?
  * X Y O a
  ? . X O c
  ? ? f e ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc Od Xe Of Xg)
  do replace(e, h)

M5: sacrifice min=65  # The next liberty.
  ? b e ? ?
  * X O f ?
  O X Y O X
  ? . X O a
  ? ? d c ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc Od Xe)
  do replace(c, f)

M6: sacrifice min=70  # The third leaves it two.
  ? * c ? ?
  O X O d ?
  O X Y O X
  ? . X O X
  ? ? b a ?
  if mirror_go(Y) and attack(Y after O* Xa Ob Xc)
  do replace(a, d)

M7: sacrifice min=70  # Atari.
  ? O a ? ?
  O X O b ?
  O X Y O X
  ? . X O X
  ? ? * X ?
  if mirror_go(Y) and attack(Y after O* Xa)
  do replace(b)

M8: sacrifice min=70  # Black has copied once too often.
  ? O X ? ?
  O X O b ?
  O X Y O X
  ? * X O X
  ? ? O X ?
  if mirror_go(Y) and attack(Y)
  do replace(b)
