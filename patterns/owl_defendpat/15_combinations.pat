# Threats that are too slow alone. A move that makes two of them at once is worth their sum.

DC01a: 35 combination string(Y) anchor(Y)  # Threaten to wedge and capture the stone on this side.
  A B C
  Y a X
  O * ?
  if O_at(A, B, C) and lunch_eyes(Y) and not defend(Y after O* Oa)

DC01b: 35 combination string(Y)  # The same wedge against the stone on the far side.
  A B C
  X a Y
  O * ?
  if O_at(A, B, C) and lunch_eyes(Y) and not defend(Y after O* Oa)

DC02: 35 combination string(Y)  # Threaten to capture a stone that touches the dragon.
  O Y
  ? *
  if libs(Y) <= 3 and lunch_eyes(Y) and not attack(Y) and attack(Y after O*)

DE01a: 30 combination eye(a)  # Threaten to close an eye by taking its second side.
  o O ?
  * a .
  ? o O

DE01b: 30 combination eye(a)  # Threaten to close an eye by taking its diagonal.
  ? O *
  O a .
  ? o ?
  if not O_false_eye(a) and not owl_eye(*)

DE02: 30 combination eye(a) anchor(P)  # Threaten an eye on the edge whose other diagonal is safe.
  A P *
  O a .
  -----
  if O_at(A) or (X_at(A) and not defend(A after O*)) or (empty(A) and not defend(A after O* XA))

DE03: 30 combination eye(a)  # Threaten an eye on the edge by descending beside it.
  o O O
  . a *
  -----
  if not O_false_eye(a)

DE04: 30 combination eye(a)  # Threaten to make a false eye real by an atari on the stone that spoils it.
  ? *
  O Y
  a O
  if libs(Y) == 2 and diagonals(a) == 4

DR01: 30 combination point(a)  # Threaten to run out.
  ? A ?
  ? a ?
  ? * X
  ? O ?
  if escapes(A)
