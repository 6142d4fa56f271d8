# Connections that must be read out.

CC501: connect unchecked  # The cut would be suicide.
  ? O
  O a
  if suicide(Xa)

CC502: connect unchecked  # The cutting stone is in atari, and is captured.
  X P
  Q a
  if libs(Q) > 1 and libs(P) > 1 and not cut_point(a) and libs(Xa) == 1 and attack(a after Xa) == WIN

CC502b: connect unchecked  # With a second way to connect, even a ko is enough.
  b P
  Q a
  if libs(Q) > 1 and libs(P) > 1 and not cut_point(a) and not cut_point(b)
  and libs(Xa) == 1 and attack(a after Xa)

CC503: connect anchor(P)  # The one-point jump.
  P
  a
  Q
  if not cut_point(a) and not disconnect(Q, P)

CC504: connect  # The hane.
  X P
  Q a
  if not cut_point(a) and not disconnect(P, Q)

CC505: connect  # A crosscut in which a cutting stone dies.
  Z P
  Q Y
  if (attack(Y) or attack(Z)) and not disconnect(P, Q)

CC506: connect anchor(P)  # The two-point jump.
  P
  a
  b
  Q
  if not cut_point(a) and not cut_point(b) and not disconnect(P, Q)

CC506b: connect anchor(P)  # The same across a stone that is short of liberties.
  P ?
  Y ?
  a b
  Q ?
  if not cut_point(a) and not cut_point(b) and libs(Y) <= 2 and not disconnect(P, Q)

CC507: connect anchor(P)  # The knight's move.
  P ?
  a b
  ? Q
  if not cut_point(a) and not cut_point(b) and not disconnect(P, Q)

CC508: connect anchor(P)  # The same with an enemy stone at its waist.
  P ?
  a X
  ? Q
  if not cut_point(a) and not disconnect(P, Q)

CC509: connect anchor(P)  # The large knight's move.
  P ?
  a b
  c d
  ? Q
  if not cut_point(a) and not cut_point(b) and not cut_point(c) and not cut_point(d)
  and not disconnect(P, Q)

CC511: connect unchecked turn_about(P)  # Stones a diagonal move apart that are both in danger share their fate.
  b P
  Q a
  if attack(Q) and attack(P) and not cut_point(a) and not cut_point(b)
