# Cutting points. They are found first, and no connection is then believed that runs through one.
#
# Two links that each hold alone may not hold together: one move can threaten both. Such a move is a cutting
# point too, and so are the points, marked !, at which it threatens to cut.

CB1b: cut turn_about(P)  # Push through a one-point jump against a stone of ours.
  ? P .
  X * O
  ? Q .
  if not connect(P, Q after X*)

CB1c: cut  # Push through a one-point jump, whatever stands on the far side.
  P ?
  * X
  Q ?
  if not connect(P, Q after X*)

CB2b: cut  # Push through a two-point jump.
  P ?
  * X
  . ?
  Q ?
  if not connect(P, Q after X*)

CB3b: cut anchor(R)  # Push through a knight's move, and peep at the jump that would link it up the other way.
  R ! P
  . * X
  . Q ?
  if not connect(P, Q after X*)

CB7: cut count_double_cut  # Marks nothing, but notes that the capturable stone holds a cut open.
  Y O
  O *
  if attack(Y)

CB11b: cut anchor(P)  # Peep at two diagonal links at once.
  P X ?
  ! O x
  * ! Q
  if not connect(P, Q after X*)

CB15b: cut turn_about(P)  # Push between two knight's moves.
  P X Q
  ! * !
  ? O ?
  if not connect(P, Q after X*)

CB16: cut anchor(P)  # Wedge into a jump whose stone has a cutting point behind it as well.
  ? P
  ? *
  X O
  Q !
  if connect(P, Q) and not connect(P, Q after X*)

CB17: cut  # Peep at two one-point jumps at once.
  O ! P
  ! * x
  Q x ?
  if not connect(P, Q after X*)

CB18: cut anchor(R)  # A tiger's mouth is no connection if a stone thrown into it gets out.
  ? a ?
  R * Q
  ? P x
  if attack(* after X*) != WIN and not connect(P, Q after X* Xa)
