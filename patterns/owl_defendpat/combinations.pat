# Threats that are too slow alone. A move that makes two of them at once is worth their sum.

DC01a: 35 combination string(Y)  # Threaten to wedge and capture the stone on this side.
  A B C
  Y a X
  O * ?
  if O_at(A, B, C) and lunch_eyes(Y) and not defend(Y after O* Oa)

DC01b: 35 combination string(Y)  # The same wedge against the stone on the far side.
  A B C
  X a Y
  O * ?
  if O_at(A, B, C) and lunch_eyes(Y) and not defend(Y after O* Oa)

DE02: 30 combination eye(a)  # Threaten an eye on the edge whose other diagonal is safe.
  A O *
  O a .
  -----
  if O_at(A)
  or (X_at(A) and not defend(A after O*))
  or (empty(A) and not defend(A after O* XA))
