# How O can get in between and around X's stones, anywhere on the board. See edge_intrusions.pat.

# ---- Pushing through ----

Intrusion47: intrusion 10 mark(a)  # Push into a one-point jump.
  ? P ?
  X a X
  ? x ?
  if libs(Oa) > 2

Intrusion48: intrusion 20 mark(b)  # The block would be cut off.
  ? P ?
  X a X
  . b c
  if libs(Oa) > 2 and not attack(c after Oa Xb Oc)

Intrusion49: intrusion 20 mark(c)  # With one side solid, push and cut on the other.
  ? P ?
  X a X
  X b c
  if libs(Oa) > 2 and not attack(c after Oa Xb Oc)

Intrusion50: intrusion 20 mark(a)  # Push into a two-point jump.
  ? P ? ?
  X a . X
  ? . ? ?
  if libs(Oa) > 2

Intrusion51: intrusion 20 mark(a)  # Diagonal move into a two-point jump.
  P . ? ?
  X a . X
  ? . . ?
  if libs(P) > 2 and libs(Oa) > 2

Intrusion52: intrusion 10 mark(a)  # Push at the waist of a knight's move.
  X . ?
  P a X
  if libs(Oa) > 2

Intrusion53: intrusion 20 mark(b) mark(c)  # Push and cut it.
  X b c
  P a X
  if libs(Oa) > 2 and not attack(c after Oa Xb Oc)

Intrusion54: intrusion 20 mark(a)  # Come out on the other side of it.
  X P ?
  . a X
  ? . ?
  if libs(Oa) > 2

Intrusion55: intrusion 20 mark(a)  # Attach across a knight's move, with a stone to back the cut.
  X a .
  . b X
  ? P ?
  if libs(P) > 3 and attack(b after Oa Xb)

Intrusion56: intrusion 20 mark(a)  # Into the eye of a diagonal jump.
  X . ?
  P a .
  ? . X
  if libs(Oa) > 2

Intrusion57: intrusion 20 mark(a)  # The same by a diagonal move.
  X . .
  . a .
  P . X
  if libs(P) > 2

Intrusion58: intrusion 20 mark(a)  # Push into a large knight's move.
  X . . ?
  ? a . X
  ? P ? ?
  if libs(Oa) > 2

Intrusion59: intrusion 20 mark(a)  # Wedge into a jump, with a stone on the shoulder to link up with.
  P . ?
  X a X
  ? . ?
  if libs(P) > 2 and safe(Oa)

# ---- Cutting ----

Intrusion60: intrusion 10 mark(a)  # Cut.
  P Y
  Z a
  if not same_string(Y, Z) and libs(Oa) > 1 and safe(Oa)

Intrusion61: intrusion 10 mark(a)  # Atari from outside, then cut.
  b Y a
  ? P X
  if libs(Y) == 3 and libs(Oa) > 2 and libs(Ob) > 2
  followup libs(P) > 2

Intrusion62: intrusion 10 mark(a)  # Clamp a stone that is short of liberties.
  ? . ?
  P Y a
  ? X ?
  if libs(Y) == 2 and safe(Oa)

# ---- Going round ----

Intrusion63: intrusion 30 mark(a) anchor(P)  # Hane at the head, away from the edge.
  P . ?
  X a .
  ? . ?
  if libs(P) > 2 and libs(Oa) > 2

Intrusion64: intrusion 30 mark(a) anchor(P)  # Bend round the head.
  O P
  X a
  ? x
  if libs(Oa) > 2

Intrusion65: intrusion 10 mark(a)  # Stretch ahead of a string that is short of liberties.
  P a .
  Y . ?
  if libs(Y) == 2 and libs(Oa) > 3

Intrusion66: intrusion 10 mark(a)  # Push along a wall, where the hane at its head could be cut.
  ? Y c ?
  P a b .
  ? . . ?
  if libs(Y) <= 3 and libs(Oa) > 2 and libs(Oc) > 3

Intrusion67: intrusion 30 mark(a)  # Jump ahead of a wall.
  ? . . ?
  P . a .
  X . . ?
  if libs(P) > 3

Intrusion68: intrusion 20 mark(a)  # Knight's move round the head of a wall.
  P . . ?
  X . a .
  ? ? . ?
  if libs(P) > 3

Intrusion69: intrusion 20 mark(a)  # Diagonal move past a stone.
  P . X
  . a .
  ? . ?
  if libs(P) > 2

# ---- Into a framework ----

Intrusion70: intrusion 20  # Jump into a three-point gap.
  ? ? P ? ?
  ? . . . ?
  X . ! . X
  ? . . . ?

Intrusion71: intrusion 10  # Jump in past a stone.
  ? P ? ?
  . . . y
  . ! . z
  . . . w
  if X_at(y, z, w) and libs(P) > 2

Intrusion72: intrusion 10  # Jump in and touch a stone.
  ? P ?
  . . .
  . ! X
  . . ?
  if libs(P) > 2

Intrusion73: intrusion 10  # Knight's move in, past a stone.
  P . ? ?
  . . . y
  . ! . z
  ? . . ?
  if X_at(y, z) and libs(P) > 3

Intrusion74: intrusion 10 mark(a)  # Step through a gap of three points.
  ? ? P ? ?
  X . a . X
  ? . . . ?
