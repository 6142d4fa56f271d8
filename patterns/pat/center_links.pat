# Cutting and connecting in the open, in the shapes that arise in a fight. Here the stones around the link are
# drawn, so that the move can also be given its worth as shape.

# ---- Cuts and connections at once ----

CC1: cut alive connect  # Join two stones through his diagonal.
  P Y
  Z *
  ? Q
  if not same_dragon(P, Q)

CC2: cut connect mutual anchor(Y)  # The crossing of two links: if he gets it, something of ours falls.
  ? a Y
  P * Q
  ? Z ?
  if attack_either(a, P after X* Oa) or attack(Q after X* Oa)

CC3: cut connect  # Two jumps that cross.
  ? Y ?
  P * Q
  ? Z ?

CC4: cut connect  # Connect at a cutting point and part the stones that aim at it.
  P Y
  * Q
  Z ?
  if not same_string(Y, Z)

CC5: cut connect  # Two knight's moves that cross.
  P * Y
  Z . Q
  if not same_dragon(Y, Z)

CC6: connect  # Connect where the dragons were found to be cut.
  P ?
  * Q
  if cut_point(*) and not same_string(P, Q)

CC7: cut alive  # Cut, when the stone that is cut off has room to fight.
  O Y a
  Z * b
  if not same_dragon(Y, Z) and libs2(O) > 3 and not attack(* after O* Xb)

CC8: cut O_alive anchor(Y)  # Block between his stones before he links up.
  ? ? Y ?
  ? O X x
  O . O *
  ? ? ? Z
  if not (attack(Y after X*) or attack(Z after X*))

# ---- Cutting a jump ----

CC9: cut O_alive shape=2  # Push through to a stone on the other side.
  ? O ?
  Y * Z
  ? O ?
  if not same_string(Y, Z)

CC10: cut alive  # Push, then cut on one side of the block.
  ? O ?
  Y * Z
  b a c
  if not same_dragon(Y, Z) and break_through(Y, a, Z after O* Xa)

CC11: cut mutual O_alive anchor(Y)  # Step between two stones that are both sound.
  o . Y
  ? * O
  ? Z ?
  if not (attack(Y) or attack(Z))

CC12: cut alive  # Wedge, with a stone on one side to connect to.
  O . ?
  Y * Z
  ? a ?
  if not same_dragon(Y, Z) and defend(* after O* Xa)

CC13: cut alive  # Wedge from a jump away.
  ? O ?
  ? . ?
  Y * Z
  ? . ?
  if not same_dragon(Y, Z)

CC14: cut alive  # Pull out a wedge.
  ? * ?
  Y O Z
  if not same_dragon(Y, Z)

CC15: cut alive  # Hane from a wedge and part them from outside.
  * . ?
  Y O Z
  if not same_dragon(Y, Z) and libs(O) > 2

CC16: cut alive  # Peep from the far side: the connection is short of liberties.
  ? * ?
  Y a Z
  ? O ?
  if not same_dragon(Y, Z) and libs(Xa) <= 3 and attack(a after O* Xa)

CC17: cut alive  # Push into a two-point jump.
  ? O ? ?
  Y * . Z
  ? . . ?
  if not same_dragon(Y, Z)

CC18: cut alive  # Enter it diagonally.
  ? ? O ?
  Y * . Z
  ? . . ?
  if not same_dragon(Y, Z)

CC19: cut alive  # Butt against the far stone of a two-point jump.
  Y O * Z
  if not same_dragon(Y, Z)

CC20: cut alive  # Stand up from a stone inside it.
  ? * . ?
  Y O . Z
  if not same_dragon(Y, Z) and not X_territory(*) and not O_territory(*) and not attack(O after O*)

CC21: cut alive  # Push into a three-point jump.
  ? ? O ? ?
  Y . * . Z
  ? . . . ?
  if not same_dragon(Y, Z)

CC22: cut alive  # Jump into it.
  ? ? O ? ?
  ? . . . ?
  Y . * . Z
  ? . . . ?
  if not same_dragon(Y, Z)

# ---- Cutting a knight's move ----

CC23: cut alive shape=4  # Strike across the waist, with a stone at hand.
  Y * b
  O a Z
  if not same_dragon(Y, Z) and not attack(a after O* Xb Oa)

CC24: cut alive  # Push and cut.
  ? O ?
  Y * b
  ? a Z
  if not same_dragon(Y, Z) and not attack(b after O* Xa Ob)

CC25: cut alive  # Turn into the waist.
  Y * O
  ? a Z
  if not same_dragon(Y, Z)

CC26: cut alive  # Push through from the waist.
  Y * ?
  ? O Z
  if not same_dragon(Y, Z)

CC27: cut alive  # Hane from the waist.
  Y . *
  ? O Z
  if not same_dragon(Y, Z)

CC28: cut alive  # Extend into a diagonal jump.
  Y O ?
  . * .
  ? . Z
  if not same_dragon(Y, Z)

CC29: cut alive  # Strike through its eye.
  Y . O
  . * .
  ? . Z
  if not same_dragon(Y, Z)

CC30: cut alive  # Move out diagonally from its eye.
  Y . *
  . O .
  ? . Z
  if not same_dragon(Y, Z)

CC31: cut alive  # Attach inside a large knight's move.
  Y * . ?
  ? . . Z
  if not same_dragon(Y, Z)

CC32: O_alive  # Play into a tiger's mouth whose stones are all short of liberties.
  ? Y ?
  O * Z
  ? W ?
  if libs(Y) <= 2 and libs(Z) <= 2 and libs(W) <= 2 and not defend_both(Y, W after O*)
  do separates(Y, Z), separates(Z, W), separates(Y, W)

CC33: cut alive  # Come through a large knight's move diagonally.
  Y . O ?
  ? * . Z
  if not same_dragon(Y, Z)

CC34: cut alive  # Push through it.
  ? O ? ?
  Y * . ?
  ? . . Z
  if not same_dragon(Y, Z)

CC35: cut alive  # Hane under one end of a diagonal jump.
  Y O ?
  * . ?
  ? . Z
  if not same_dragon(Y, Z)

# ---- Keeping a cut ----

CC36: cut alive  # Extend from a crosscut.
  Y O ?
  P Z ?
  * ? ?
  if not same_dragon(Y, Z) and libs(P) <= 3

CC37: cut  # Run straight out with a cutting stone.
  ? Y O
  * P Z
  if not same_dragon(Y, Z) and attack(P) and defends(*, P)

CC38: cut  # The diagonal move keeps a cutting stone out of the net.
  ? Y O
  . P Z
  * . ?
  if not same_dragon(Y, Z) and attack(P) and defends(*, P)

CC39: cut  # Jump out with a cutting stone.
  Y O
  P Z
  . ?
  * ?
  if not same_dragon(Y, Z) and attack(P) and defends(*, P)

CC40: cut  # Atari, to save the cutting stone in sente.
  Y O ?
  P Z *
  ? . ?
  if not same_dragon(Y, Z) and libs(Z) == 2 and attack(P) and defends(*, P)

CC41: cut alive  # Cut a diagonal that is short of liberties.
  Y *
  a Z
  if not same_dragon(Y, Z) and libs(Xa) <= 2 and attack(a after O* Xa)

CC42: cut alive  # Prepare a cut that his connection cannot survive.
  O * ?
  Y a ?
  ? Z ?
  if not same_dragon(Y, Z) and libs(Y) <= 3 and libs(Xa) <= 3 and attack(a after O* Xa)

CC43: cut alive  # Hane across a jump that is already peeped at.
  O * ?
  Y a Z
  ? O ?
  if not same_dragon(Y, Z) and libs(Xa) <= 4

CC44: cut alive  # Peep at a jump so that it cannot be mended.
  Y . ?
  . * O
  Z . ?
  if not same_dragon(Y, Z)

CC45: cut alive  # Extend sideways between two stones that close in.
  Y . ?
  . O *
  ? . ?
  ? Z ?
  if not same_dragon(Y, Z) and weak(O)

CC46: cut alive  # Move out diagonally between them.
  Y . ? ?
  . O . .
  ? . * ?
  ? ? ? Z
  if not same_dragon(Y, Z)

CC47: cut alive  # Jump out between two stones.
  Y ? ?
  . . .
  O . *
  . . .
  Z ? ?
  if not same_dragon(Y, Z)

CC48: cut alive  # Jump ahead of two stones that press from both sides.
  ? Y ?
  O . *
  ? Z ?
  if not same_dragon(Y, Z) and not disconnect(O, * after O*)

CC49: cut alive  # A knight's move between two stones.
  ? Y ?
  O . .
  ? . *
  ? Z ?
  if not same_dragon(Y, Z) and not disconnect(O, * after O*)

CC50: cut alive  # Wedge into a bamboo joint that is short of liberties.
  Y X O
  a * ?
  Z X ?
  if not same_dragon(Y, Z) and libs(Xa) <= 2

CC51: cut alive  # Lean on the further stone with a diagonal move, to come out between them.
  Y O ?
  ? . *
  ? . Z
  if not same_dragon(Y, Z)

CC55: cut alive  # Push on between two stones that are further apart.
  Y ? ? ?
  . O * .
  ? ? ? Z
  if not same_dragon(Y, Z)

CC57: cut alive  # Jump to the side of the stone that would come to help.
  Y O .
  . . .
  Z * ?
  if not same_dragon(Y, Z)

CC58: cut alive  # Attach across a jump, a jump away from a friend.
  Y *
  . .
  Z O
  if not same_dragon(Y, Z)

# ---- Connecting under pressure ----

CC60: connect shape=2  # Answer a peep.
  ? X ?
  P * Q
  ? . ?
  if not same_dragon(P, Q)

CC61: connect shape=1  # The bamboo joint, when it is needed.
  O P
  . .
  Q *
  if not same_dragon(P, Q)

CC62: connect  # A jump in the open needs a stone only when a wedge would work.
  . . .
  P * Q
  . . .
  if not same_dragon(P, Q) and safe(X*)

CC63: connect shape=1  # Connect against a push, where giving way leaves two cuts.
  ? X ?
  P * Q
  ? O ?
  if not same_dragon(P, Q)

CC64: connect shape=1 reverse_followup=10  # Block a push through a jump.
  P X Q
  a * b
  if not same_dragon(P, Q) and not break_through(P, *, Q after O*)

CC65: connect  # Block it with one side solid.
  P X Q
  O * a
  if not same_dragon(P, Q) and attack(a after O* Xa)

CC66: connect  # Give way a line and net the stone that pushed.
  P X Q
  . . .
  ? * ?
  if not same_dragon(P, Q) and libs(X) <= 3 and attack(X after O*)

CC67: connect  # Run alongside the stone that pushed through.
  P X Q
  * . .
  if not same_dragon(P, Q) and libs(X) <= 2 and attack(X after O*)

CC68: connect  # Protect against a peep by standing behind it.
  ? X ?
  P a Q
  * b o
  if not same_dragon(P, Q) and attack(a after O* Xa)

CC69: connect  # Protect against a peep with a net.
  ? X ?
  P a Q
  . . .
  ? * ?
  if not same_dragon(P, Q) and attack(a after O* Xa)

CC70: connect  # Press on the peeping stone, so that the push has no liberties.
  * X ?
  P a Q
  ? b ?
  if not same_dragon(P, Q) and libs(X) <= 3 and attack(a after O* Xa)

CC71: connect  # Capture a lone stone that cuts.
  ? P ?
  Q Y *
  ? R ?
  if not same_dragon(P, Q) and libs(Y) == 1 and dragon_size(Y) <= stones(Y)

CC72: connect  # Atari the cutting stone into a ladder.
  Y P ?
  Q Z *
  ? a ?
  if not same_dragon(P, Q) and libs(Z) == 2 and attack(Z after O*)

CC73: connect  # Net two cutting stones at their head.
  Y P ?
  Q Z X
  ? . *
  if not same_dragon(P, Q) and libs(Z) <= 3 and attack(Z) and attacks(*, Z)

CC74: connect  # Block the head of two stones that push between ours.
  ? * ?
  P Y Q
  ? Z ?
  if not same_dragon(P, Q) and libs(Y) <= 3

CC76: connect  # Connect against a double peep.
  ? P X
  Q * Y
  if not same_dragon(P, Q)

CC78: connect  # Connect rather than fight a ko for the link.
  Y P
  Q *
  if ko(Y) and attack(Y) >= GAIN  # We take the ko first, or win it outright.

CC79: connect  # Wedge up to the stone that parts a knight's move.
  P . ?
  X * Q
  if not same_dragon(P, Q)

CC80: connect  # Turn towards a stone that he has attached to.
  P X
  . .
  * Q
  if not same_dragon(P, Q)

CC81: connect  # Force a way between two stones.
  P * X
  X . Q
  if not same_dragon(P, Q)

CC82: connect  # Clamp an attachment from the side of a friend.
  P X *
  . . Q
  ? . ?
  if not same_dragon(P, Q) and libs(X) <= 3

CC83: connect  # The centre of two diagonal jumps that cross.
  P . X
  . * .
  X . Q
  if not same_dragon(P, Q)

CC84: connect  # Extend from a contact play towards a friend.
  P X ?
  * . .
  ? . Q
  if not same_dragon(P, Q)

CC85: connect  # The same with the friend a large knight's move away.
  P X ? ?
  * . . Q
  if not same_dragon(P, Q)

CC86: connect  # Extend along his stone to within a jump of a friend.
  P X
  * .
  . .
  Q ?
  if not same_dragon(P, Q)

CC87: connect  # Strengthen a two-point jump at the far end from a peep.
  ? X ? ?
  P . * Q
  ? . . ?
  if not same_dragon(P, Q)

CC88: connect  # Step back from the peep.
  ? X ? ?
  P . . Q
  ? * . ?
  if not same_dragon(P, Q)

CC89: connect  # Attach to the stone that peeps at a two-point jump.
  ? * X ?
  P . . Q
  if not same_dragon(P, Q)

CC90: connect  # Go round a stone in the eye of a diagonal jump.
  P . *
  ? X .
  ? ? Q
  if not same_dragon(P, Q)

CC91: connect  # Push along it.
  P * ?
  . X .
  ? . Q
  if not same_dragon(P, Q)

CC94: connect  # A diagonal move against his stone, a jump from a friend.
  P . ?
  . * X
  ? . ?
  ? Q ?
  if not same_dragon(P, Q)

# ---- Loose links: not proof against a cut, but two weak groups are better off for them ----

CC101: weak_connect O_alive  # Two two-point jumps.
  ? . . . . . ?
  P . . * . . Q
  ? . . . . . ?
  if not same_dragon(P, Q) and (weak(P) or weak(Q))

CC102: weak_connect O_alive  # A jump and a two-point jump.
  ? . . . . ?
  P . * . . Q
  ? . . . . ?
  if not same_dragon(P, Q) and (weak(P) or weak(Q))

CC103: weak_connect O_alive  # A knight's move and a two-point jump.
  P . . . . ?
  ? . * . . Q
  ? ? . . . ?
  if not same_dragon(P, Q) and (weak(P) or weak(Q))

CC104: weak_connect O_alive  # Two knight's moves in a line.
  P . . ? ?
  ? . * . ?
  ? ? . . Q
  if not same_dragon(P, Q) and (weak(P) or weak(Q))

CC105: weak_connect O_alive  # A jump and a large knight's move.
  P . * .
  ? . . .
  ? . . .
  ? ? . Q
  if not same_dragon(P, Q) and (weak(P) or weak(Q))
