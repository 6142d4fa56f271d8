# CD: attack and defence in the open: enclosing, leaning, running, and the ataris of a close fight.
# ---- Enclosing ----

CD4: alive attack  # Throw a loose net over a stone between two of ours.
  ? ? . ?
  P . * .
  ? Y . ?
  ? ? Q ?
  if libs(Y) < 5

CD6: alive attack  # Net the cutting stones from the front.
  ? ? . ?
  ? ? . ?
  ? . * .
  O Y . ?
  ? O ? ?
  if libs(Y) < 4 and cuts(Y) > 0

CD7: alive attack  # Close the ring with two knight's moves.
  O . . . ?
  . . * . .
  ? . . . O
  ? Y ? ? ?
  if weak(Y)

CD8: alive attack  # Close the ring with a jump and a knight's move.
  ? . . . ?
  O . * . .
  ? . . . O
  ? ? Y ? ?
  if weak(Y)

CD9: alive attack  # Close the ring with a diagonal move.
  ? . ? ?
  . * . O
  O . . ?
  ? . Y ?
  if weak(Y)

CD10: alive attack  # Block a weak stone that pokes into a two-point gap.
  ? . . ?
  O * . O
  ? Y . ?
  if weak(Y)

CD12: alive attack  # Attach in front of a weak group, from between two sound stones.
  ? . . . ?
  P a * b Q
  ? . Y . ?
  if weak(Y) and libs(P) > 3 and libs(Q) > 3 and libs(Y) < 5

CD13: alive attack  # Drive a weak stone from its shoulder.
  ? . ?
  . * .
  O . .
  ? . Y
  if weak(Y) and not weak(O)

CD14: alive attack  # Peep at a weak group's jump, to make it heavy.
  ? . ?
  . * .
  Y . Z
  if weak(Y) and not same_string(Y, Z) and not X_moyo(*)

CD15: alive attack shape=-2  # Bump at the nose of a string that is short of liberties.
  ? P ?
  ? * ?
  ? Y ?
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 3

CD16: alive attack  # Jump between two groups, to attack both.
  ? ? . ? ?
  Y . * . Z
  ? ? . ? ?
  ? ? O ? ?
  if weak(Y) and not same_dragon(Y, Z)

CD17: alive attack  # Split two groups that are two knight's moves apart.
  Y . . . ?
  ? . * . ?
  ? . . . Z
  ? ? O ? ?
  if (weak(Y) or weak(Z)) and not same_dragon(Y, Z)

CD18: alive attack  # Take the point from which a weak group could threaten to live.
  ? . ?
  O * .
  ? . Y
  if owl_attack_point(*, Y)

CD19: alive attack  # Extend in the face of a surrounded group.
  ? P ?
  . * .
  ? . ?
  ? Y ?
  if surrounded(Y) and weak(Y)

CD20: alive attack shape=-6  # Diagonal move over a weak stone that leans on our wall.
  ? . ?
  . * .
  O . ?
  O Y ?
  if weak(Y)

# ---- Running ----

CD21: alive defend shape=-4  # Run lightly with a two-point jump.
  ? . ?
  ? . ?
  . * .
  . . .
  . . .
  ? P ?
  if weak(P) and dragon_size(P) < 4 and not O_moyo(*) and not X_area(*)

CD23: alive defend  # Jump to the safety of a strong group.
  ? ? . ? ?
  P . * . Q
  ? ? . ? ?
  if weak(P) and not same_dragon(P, Q) and not weak(Q)

CD24: alive defend  # Link a weak group loosely to another.
  P . . ? ?
  ? . * . Q
  ? ? . ? ?
  if (weak(P) or weak(Q)) and not same_dragon(P, Q)

CD25: alive defend  # Lean on a strong stone with a diagonal attachment, to get out.
  ? . ?
  . * Y
  P . ?
  if surrounded(P) and not weak(Y)

CD27: alive defend shape=6  # Step out solidly with a string that is short of liberties.
  ? . ?
  P * .
  ? . ?
  if weak(P) and libs(P) == 3 and stones(P) > 1 and libs(O*) > 4

CD29: alive defend  # Connect solidly, so that a weak group has no cut to worry about.
  X P
  Q *
  if weak(P) and not same_string(P, Q) and safe(X*)

CD30: alive defend  # Diagonal move out from under a cap.
  ? . .
  . * .
  P . .
  ? . X
  if weak(P)

CD32: alive defend  # Diagonal jump away from a cap.
  ? . ? ?
  . * . X
  ? . . .
  ? ? . P
  if weak(P) and libs(P) > 3 and not X_area(*)

CD33: alive defend  # Attach to the stone that bars a surrounded group's way.
  ? X ?
  . * .
  ? . .
  ? . P
  if surrounded(P) and weak(P)

CD36: alive defend  # Cut the enclosing line, if the cutting stone can fight.
  P Y ?
  Z * .
  ? . ?
  if surrounded(P) and libs(Y) < 4 and not same_string(Y, Z)

CD38: alive defend  # Lead a weak group out of atari.
  ? X ?
  X P *
  if libs(P) == 1 and libs(O*) > 2

CD39: alive defend  # Block a stone that would split a weak group.
  ? * ?
  P X Q
  if weak(P) and libs(O*) > 2 and not same_string(P, Q)

CD41: sacrifice  # Running out a stone that is caught in a ladder only feeds the ladder.
  ? X ?
  X P *
  ? ? ?
  if libs(P) == 1 and libs(O*) == 2 and not captures(O*) and attack(* after O*) == WIN
  do antisuji(*)

# ---- Close fighting ----

CD42: alive attack defend shape=-1  # Extend the weaker stone of a crosscut.
  ? . ?
  . * .
  Y P .
  Q Z ?
  if not same_string(Y, Z) and libs(P) == 2 and libs(Q) > 1

CD43: alive attack defend  # Jump with the cutting stones, and the fight is on.
  ? . ?
  . * .
  . . .
  Y P .
  Q Z ?
  if not same_dragon(Y, Z) and libs(P) > 2

CD45: alive attack defend  # Atari in a crosscut, when our stones all stand the reply.
  ? . ?
  . * ?
  P Y a
  Z Q ?
  if libs(Y) == 2 and not same_dragon(P, Q) and defend_both(P, Q after O* Xa) and not attack(* after O* Xa)

CD48: O_alive attack  # Take a liberty from cutting stones that have only three.
  ? O ?
  O Y *
  if libs(Y) == 3 and cuts(Y) > 0 and libs(O*) > 2

CD49: alive defend shape=-4  # Add a liberty to a weak string while it has little room beyond them.
  ? X ?
  X P *
  if libs(P) == 2 and libs2(P) < 5 and weak(P) and libs(O*) > 3

CD64: alive edge_followup  # Atari on a stone between two of ours, which cannot run away.
  ? . O
  . * X
  ? . O
  if libs(X) == 2

CD76: alive attack  # Block the head of two stones that have three liberties, threatening to take them.
  ? . ?
  . * .
  . Y O
  ? X O
  if libs(Y) == 3 and libs(O*) > 2 and not attack(Y) and attack(Y after O*)
  do threatens(Y)

CD77: alive attack  # A net that does not hold yet threatens to take the stones.
  ? . ? ?
  . * a ?
  ? b Y O
  ? ? O ?
  if libs(Y) == 3 and attack(Y after O*) and not attack(Y)
  do threatens(Y)

CD79: alive  # Take the third liberty of a string, threatening a ladder.
  O *
  Y .
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 2 and not attack(Y) and attack(Y after O*)
  do threatens(Y)

CD82: O_alive defend shape=-2  # Take dead stones off the board while the group round them is weak.
  ? P ?
  O Y *
  if not scoring and dead(Y) and weak(P) and libs(Y) == 1 and cuts(Y) < 2

CD99: O_alive min=1  # Take a liberty from a large dead group before it starts a race.
  O *
  ? Y
  if not scoring and dead(Y) and effective_size(Y) > 8 and libs(O) < 4 and libs(O) <= libs(Y)
  and weak(O) and libs(O*) >= libs(O)

CD101: sacrifice  # Adding to a large string that stays in atari only makes the loss greater.
  ? X ?
  X P *
  if not scoring and stones(P) > 6 and libs(O*) == 1 and not captures(O*)
  do antisuji(*)

CD102: alive attack defend  # Squeeze a stone between two of our groups.
  ? . ?
  P * .
  ? Y .
  ? Q ?
  if libs(Y) < 4 and not same_dragon(P, Q)

CD104: alive attack defend  # Wedge, when the atari from our side cannot capture.
  ? . ?
  Y * Z
  . a .
  ? P ?
  if (weak(Y) or weak(Z)) and not same_string(Y, Z) and not attack(* after O* Xa)

CD107: alive defend  # Diagonal move out of a tight spot, keeping our liberties.
  ? . ?
  . * .
  P . X
  O X ?
  if libs(P) < 4 and libs(O*) > 3
