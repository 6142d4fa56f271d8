# RE: of two moves that do the same job, the better one takes over the other's value.

RE1: O_alive  # Connect solidly when a stone already peeps at the tiger's mouth.
  X P ?
  Q * a
  ? X ?
  if not same_string(P, Q) and libs(O*) > 3 and libs(Oa) < 3
  do replace(a)

RE2:  # Of two ataris on a stone, choose the one that captures it.
  ? * ?
  a Y O
  ? O ?
  if libs(Y) == 2 and stones(Y) == 1 and attacks(*, Y) and not attacks(a, Y) and attack(a after Oa X*)
  do replace(a)

RE3:  # In the open, capture with a net rather than with a ladder, which can be broken.
  ? ? . ? ?
  ? ? . ? ?
  ? a * . .
  O Y b ? ?
  ? O ? ? ?
  if libs(Y) == 2 and libs(Oa) < 4 and attack(Y) == WIN and not defend(Y after O*)
  do replace(a)

RE4: anchor(P)  # Atari from the outside, so that the stones run into the edge.
  ? P . |
  * Y X |
  O O a |
  if attack(Y after O* Xa)
  do replace(a)

RE5:  # Atari a second-line stone towards the edge, not from below.
  ? O ?
  O Y *
  . a .
  -----
  if libs(Y) == 2 and not defend(Y after O*) and defend(Y after Oa)
  do replace(a)

RE6: O_alive  # Connect a first-line hane at once, rather than step back and lose it.
  ? O X ?
  a * P X
  -------
  if libs(P) == 1 and libs(O*) > 2
  do replace(a)

RE7:  # When both ataris capture, play the one that gives our stone more liberties.
  ? * ?
  O Y a
  ? O ?
  if libs(Y) == 2 and libs(O*) > libs(Oa) + 1 and attacks(a, Y)
  and attack(Y after O*) == attack(Y after Oa) and not defend(Y after O*)
  do replace(a)

RE8: O_alive  # Block a first-line hane directly when there is no cut behind.
  -------
  a * X ?
  O O O X
  if libs(O*) > 2
  do replace(a)

RE9: O_alive  # Close a gap on the second line in front, not behind.
  | ? O ?
  | a * X
  | ? O ?
  if libs(O*) > 2 and not captures(Oa)
  do replace(a)

RE10: O_alive  # Block at the mouth of a corridor, and keep the point inside.
  O O ?
  a * X
  O O ?
  if libs(O*) > 2
  do replace(a)

RE11:  # Save a stone in atari by capturing, when running would leave it short of liberties.
  a P Y *
  ? ? O ?
  if libs(P) == 1 and libs(Y) == 1 and libs(Oa) < 3 and not ko(*) and not captures(Oa) and defends(*, P)
  do replace(a)

RE12: O_alive  # Close a gap at its mouth rather than fill our own territory behind it.
  ? O ?
  X * a
  ? O O
  if O_territory_first(a) and libs(O*) > 3 and not captures(Oa)
  do replace(a)

# Rather than give an atari that is simply answered, and leaves us short of liberties, play the answer's
# point.
RE13: X_alive
  ? Z ?
  O * Y
  if libs(Y) == 2 and libs(O*) == 2 and not attack(Y) and not weak(O) and not same_string(Y, Z)
  and libs(Z) > 2
  do prefer_defense(Y)
