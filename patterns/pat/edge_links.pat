# Cutting and connecting near the edge, which takes liberties from the cutting stone and so lets links hold that
# would fail in the open.

# ---- Connecting underneath ----

EC1: connect  # A tiger's mouth on the first line.
  P . Q
  . * .
  -----
  if not same_dragon(P, Q)

EC2: connect  # Descend first, where the hane would be thrown into.
  P X X Q
  * a b .
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

EC3: connect  # Hane under one stone.
  P X . Q
  . * a .
  -------
  if not same_dragon(P, Q) and (attack(a after O* Xa) or attack(X after O*))

EC4: connect  # The diagonal move under a stone.
  P . X Q
  . * a .
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

EC5: connect  # Descend towards a descent.
  P ? Q
  * . O
  -----
  if not same_dragon(P, Q)

EC6: connect  # Attach under the stone in the middle.
  P . X . Q
  . a * b .
  ---------
  if not same_dragon(P, Q)

EC7: connect  # Under three stones, in the middle.
  P X X X Q
  . a * b .
  ---------
  if not same_dragon(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

EC8: connect  # Jump from a descent.
  P ? ? ? Q
  O . * . .
  ---------
  if disconnect(P, Q)  # They can be cut as the position stands, whatever the dragons say.

EC9: connect  # Strengthen a two-point jump on the second line away from his stone.
  ? X ? ?
  P . * Q
  ? . . .
  -------
  if not same_dragon(P, Q)

EC10: connect  # A knight's move and a monkey jump.
  P ? ? ? ? Q
  . . * . . .
  -----------
  if not same_dragon(P, Q)

EC11: connect  # Two jumps on the first line.
  ? ? X ? ?
  P a * b Q
  ---------
  if not same_dragon(P, Q)

EC12: connect  # Crawl back to a knight's move.
  P . X ?
  . . * Q
  -------
  if not same_dragon(P, Q)

EC13: connect  # Crawl to a knight's move.
  ? X ? Q
  P * a .
  -------
  if not same_dragon(P, Q)

EC14: connect  # Descend next to a hane.
  P X Q
  * a O
  -----
  if not same_dragon(P, Q) and attack(a after O* Xa)

EC15: connect  # Hane to a stone on the first line.
  P X ?
  a * Q
  -----
  if not same_dragon(P, Q) and attack(a after O* Xa)

EC16: connect  # Pass under a stone on the third line.
  P X Q
  a * b
  . . .
  -----
  if not same_dragon(P, Q) and not break_through(P, *, Q after O*)

EC17: connect  # Pass under two.
  P X X Q
  a * b .
  . . . .
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

EC18: connect  # The diagonal move on the second line.
  P . X Q
  . * a .
  . . . .
  -------
  if not same_dragon(P, Q)

EC19: connect  # Hane under an attachment.
  P X . Q
  . * . .
  . . . .
  -------
  if not same_dragon(P, Q)

EC20: connect shape=1  # Attach under the stone that invades a three-point extension.
  P . X . Q
  . . * . .
  . . . . .
  ---------
  if not same_dragon(P, Q)

EC21: connect  # Attach on top of it.
  ? . * . ?
  P . X . Q
  ? . . . ?
  ? . . . ?
  ---------
  if not same_dragon(P, Q)

EC22: connect  # Two knight's moves on the second line.
  P ? ? ? Q
  . . * . .
  . . . . .
  ---------
  if not same_dragon(P, Q)

EC23: connect  # A knight's move and a jump on the second line.
  P ? ? ? ?
  . . * . Q
  . . . . .
  ---------
  if not same_dragon(P, Q)

EC24: connect  # A diagonal and a knight's move under his stones.
  P ? ? Q
  . * . .
  . . . .
  -------
  if not same_dragon(P, Q)

EC25: connect  # A diagonal and a jump.
  P ? ? ?
  . * . Q
  . . . .
  -------
  if not same_dragon(P, Q)

EC26: connect  # Two jumps on the second line.
  ? ? X ? ?
  P . * . Q
  ? . . . ?
  ---------
  if not same_dragon(P, Q)

EC27: connect  # Descend, to link up with a large knight's move.
  P ? ? Q
  * . . .
  . . . .
  -------
  if not same_dragon(P, Q)

EC28: connect  # Hane back from a stone that has slid under his.
  P . ?
  * X ?
  . Q ?
  . . .
  -----
  if not same_dragon(P, Q)

EC29: connect  # Dive to the first line between two stones on the third.
  P ? ? ? Q
  . . . . .
  . . * . .
  ---------
  if not same_dragon(P, Q)

EC30: connect  # A knight's move down to the first line.
  P ? ? ?
  . . . Q
  . * . .
  -------
  if not same_dragon(P, Q)

EC31: connect  # Jump down past his stone.
  P ? ?
  . X ?
  * . Q
  . . .
  -----
  if not same_dragon(P, Q)

EC32: connect  # A knight's move down from the fourth line.
  P . ? ?
  . . X ?
  . * . Q
  . . . .
  -------
  if not same_dragon(P, Q)

EC33: connect  # Hold down a stone that peeps from below.
  P . Q
  * X .
  . . .
  -----
  if not same_dragon(P, Q)

# ---- Capturing or preventing the cut ----

EC34: connect  # Atari the cutting stone towards the edge.
  ? P Y
  * Z Q
  ? . ?
  -----
  if not same_dragon(P, Q) and libs(Z) == 2 and attack(Z after O*)

EC35: connect  # Atari it from below.
  ? P Y
  . Z Q
  ? * ?
  -----
  if not same_dragon(P, Q) and libs(Z) == 2 and attack(Z after O*)

EC36: connect  # Net it on the second line.
  ? P Y
  . Z Q
  * . ?
  . . ?
  -----
  if not same_dragon(P, Q) and libs(Z) == 2 and attack(Z after O*)

EC37: connect  # Connect on top of it.
  P * Q
  . X .
  . . .
  -----
  if not same_dragon(P, Q)

EC38: connect shape=-6  # A hanging connection on the first line.
  . P X
  . a Q
  . * .
  -----
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

EC39: connect shape=7  # A hanging connection on the second line.
  . P X
  * a Q
  . . .
  -----
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

EC40: connect  # The same from the third line.
  ? P X
  . a Q
  . * .
  . . .
  -----
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

EC41: connect  # Descend, so that the cutting stone can be driven to the edge.
  ? P X
  . a Q
  . . *
  . . .
  -----
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

EC42: connect shape=1  # Connect a hane on the second line solidly.
  P X
  * Q
  . .
  ---
  if not same_string(P, Q) and safe(X*)

EC43: connect  # Connect a hane on the first line.
  P X
  * Q
  ---
  if not same_string(P, Q) and libs(Q) <= 2

EC44: connect  # Cover a stone that has come in on the second line.
  P * ?
  . X Q
  . . .
  -----
  if not same_dragon(P, Q) and attack(X after O*)

EC45: connect  # Clamp it.
  P . ?
  * X Q
  . . .
  -----
  if not same_dragon(P, Q) and attack(X after O*)

EC46: connect  # Answer a peep on the second line.
  ? X ?
  P * Q
  . . .
  -----
  if not same_dragon(P, Q)

EC47: connect min=1  # Connect two groups on the first line.
  ? X ?
  P * Q
  -----
  if not same_dragon(P, Q) and not dead(P) and not dead(Q) and not dead(X) and safe(X*)

EC48: connect  # Answer a peep at the two-point extension from below.
  ? X ? ?
  P . . Q
  ? * . .
  ? . . .
  -------
  if not same_dragon(P, Q)

EC49: connect  # Hane and atari: two stones in the way, and one is caught.
  P X ? ?
  . * X Q
  . . . .
  -------
  if not same_dragon(P, Q)

EC50: connect  # Hane on top of an attachment inside the two-point extension.
  ? * . ?
  P X . Q
  ? . . ?
  ? . . ?
  -------
  if not same_dragon(P, Q)

# ---- Stopping him from passing underneath ----

EC51: cut alive  # Descend to the second line between his stones.
  Y O Z
  . * .
  . . .
  -----
  if not same_dragon(Y, Z)

EC52: cut alive  # Descend with one of them a point away.
  Y O . Z
  . * . .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC53: cut alive shape=1  # The iron pillar after an invasion.
  Y . O . Z
  . . * . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC54: cut alive  # The diagonal move after an invasion.
  Y . O . Z
  . * . . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC55: cut alive  # Stand up from the invasion.
  ? . * . ?
  Y . O . Z
  ? . . . ?
  ? . . . ?
  ---------
  if not same_dragon(Y, Z)

EC56: cut alive  # Jump to the first line beside his lower stone.
  Y O ?
  ? . Z
  ? * .
  -----
  if disconnect(Y, Z)  # They can be cut as the position stands, whatever the dragons say.

EC57: cut alive  # Jump down from the fourth line.
  Y ? O ? Z
  ? . . . ?
  ? . * . ?
  ? . . . ?
  ---------
  if not same_dragon(Y, Z)

EC58: cut alive  # Jump down to the first line.
  Y ? O ? Z
  ? . . . ?
  ? . * . ?
  ---------
  if not same_dragon(Y, Z)

EC59: cut alive  # The diagonal move, towards the stone that is further off.
  Y O ? ? Z
  . . * . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC60: cut alive  # The diagonal move under the other stone.
  Y O ? Z
  . . * .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC61: cut alive  # Descend between the third line and the second.
  Y O ? ?
  . * . Z
  . . . .
  -------
  if not same_dragon(Y, Z)

EC62: cut alive  # Descend into a knight's move from the first line.
  ? O ?
  . * Z
  Y . .
  -----
  if not same_dragon(Y, Z) and libs(Z) <= 4

EC63: cut alive  # Block a crawl that would reach his friend.
  ? O ? Z
  Y * . .
  ? . . .
  -------
  if not same_dragon(Y, Z)

EC64: cut alive  # The same with the friend further off.
  ? O ? ? Z
  Y * . . .
  ? . . . .
  ---------
  if not same_dragon(Y, Z)

EC65: cut alive  # Hane in front of a crawl.
  O ? ? Z
  Y * . .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC66: cut alive  # Descend between two stones on the second line.
  ? ? O ? ?
  Y . * . Z
  ? . . . ?
  ---------
  if not same_dragon(Y, Z)

EC67: cut alive  # Reach the same point diagonally.
  ? O ? ? ?
  Y . * . Z
  ? . . . ?
  ---------
  if not same_dragon(Y, Z)

EC68: cut alive  # Attach to one end of a two-point jump on the second line.
  ? ? O ?
  Y * . Z
  ? . . ?
  -------
  if not same_dragon(Y, Z)

EC69: cut alive  # Descend to the first line.
  Y O . Z
  . * . .
  -------
  if not same_dragon(Y, Z)

EC70: cut alive  # Descend in the middle.
  Y . O . Z
  . . * . .
  ---------
  if not same_dragon(Y, Z)

EC71: cut alive  # The diagonal move on the first line.
  Y O ? Z
  . . * .
  -------
  if not same_dragon(Y, Z)

EC72: cut alive  # Descend from two stones.
  Y O O Z
  . * . .
  -------
  if not same_dragon(Y, Z)

EC73: cut alive  # Take the point of his knight's move.
  Y O ? ? Z
  . . * . .
  ---------
  if not same_dragon(Y, Z)

EC74: cut alive  # Block on the first line.
  ? O ? Z
  Y * . .
  -------
  if not same_dragon(Y, Z)

EC75: cut alive  # Part two stones on the first line.
  ? O ? ?
  Y * . Z
  -------
  if not same_dragon(Y, Z)

EC76: cut alive  # Block a hane that is on its way to a friend.
  O ? ? Z
  Y * . .
  -------
  if not same_dragon(Y, Z)

EC77: cut alive  # Push into a jump on the first line.
  ? O ?
  Y * Z
  -----
  if not same_dragon(Y, Z)

EC78: cut alive  # Push into a jump on the second line, and cut after the block.
  ? O ?
  Y * Z
  . a .
  -----
  if not same_dragon(Y, Z) and break_through(Y, a, Z after O* Xa)

# ---- Breaking a link that has been made ----

EC79: cut sacrifice O_alive  # Throw in, and the connection is short of liberties.
  Y O Z
  * W a
  -----
  if not same_dragon(Y, Z) and not same_string(Y, W) and libs(W) <= 2 and attack(W after O*)

EC80: cut sacrifice O_alive  # Throw in behind a hane under two stones.
  Y O O Z
  * W . .
  -------
  if not same_dragon(Y, Z) and not same_string(Y, W)

EC81: cut alive  # Cut on the second line, if the stone cannot be driven to the edge.
  Y O
  * Z
  a .
  ---
  if not same_dragon(Y, Z) and defend(* after O* Xa)

EC82: cut alive  # Cut and take the hane stone.
  Y O ?
  * Z a
  . . .
  -----
  if not same_dragon(Y, Z) and libs(Z) <= 3 and attack(Z after O*)

EC83: cut alive  # Block the hane that would pass underneath.
  Y O ?
  . Z *
  . . .
  -----
  if not same_dragon(Y, Z)

EC84: cut alive  # Block it on the side of his friend.
  Y O ? Z
  . W * .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC85: cut alive  # Hane against the attachment under an invasion.
  Y . O . Z
  . * W . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC86: cut alive  # Butt against one side instead.
  Y * O . Z
  . . W . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC87: cut alive  # Push through a knight's move to the second line.
  Y O ?
  . * Z
  . . .
  -----
  if not same_dragon(Y, Z)

EC88: cut alive  # Hane into its waist.
  Y . O
  . * Z
  . . .
  -----
  if not same_dragon(Y, Z)

EC89: cut alive  # Turn into its waist.
  Y * O
  . . Z
  . . .
  -----
  if not same_dragon(Y, Z)

EC90: cut alive  # Push through a knight's move to the first line.
  Y O ?
  . * Z
  -----
  if not same_dragon(Y, Z)

EC91: cut alive  # Hane into that one.
  Y . O
  . * Z
  -----
  if not same_dragon(Y, Z)

EC92: cut alive  # Cut behind a monkey jump.
  Y . O ?
  . * . Z
  -------
  if not same_dragon(Y, Z)

EC93: cut alive  # Cut it on the second line.
  ? ? O ?
  Y * . .
  . . . Z
  -------
  if not same_dragon(Y, Z)

EC94: cut alive  # Place a stone inside a large knight's move.
  Y . ? ?
  . * . Z
  . . . .
  -------
  if not same_dragon(Y, Z)

EC95: cut alive  # Push into the two-point extension.
  ? O ? ?
  Y * . Z
  ? . . ?
  ? . . ?
  -------
  if not same_dragon(Y, Z)

EC96: cut alive  # Place a stone under it, with the peep in place.
  ? O ? ?
  Y . . Z
  ? . * .
  ? . . .
  -------
  if not same_dragon(Y, Z)

EC97: cut alive  # Push up into it from below.
  Y * . Z
  . O . .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC98: cut alive  # Push up into a three-point extension.
  Y . * . Z
  . . O . .
  . . . . .
  ---------
  if not same_dragon(Y, Z)

EC99: cut alive  # Invade a three-point extension under a jump.
  ? O ? O ?
  Y . * . Z
  ? . . . ?
  ? . . . ?
  ---------
  if not same_dragon(Y, Z)

EC100: cut alive  # Push up through a jump.
  Y * Z
  . O .
  . . .
  -----
  if not same_dragon(Y, Z)

EC101: cut alive  # Strike at a knight's move from the fourth line to the second.
  ? Y ?
  O * .
  ? . Z
  ? . .
  -----
  if not same_dragon(Y, Z)

EC102: cut alive  # Strike through a diagonal jump to the second line.
  Y ? O
  . * .
  . . Z
  . . .
  -----
  if not same_dragon(Y, Z)

EC103: cut alive  # Stretch along the second line to stop him from linking below.
  Y ? ? Z
  . O * .
  . . . .
  -------
  if not same_dragon(Y, Z)

EC104: cut alive  # Jump down, when the descent would be short of liberties.
  Y P Z
  . a .
  . * .
  -----
  if not same_dragon(Y, Z) and attack(a after O* Xa)

EC105: cut alive  # Hane from between two stones.
  Y O Z
  * . .
  . . .
  -----
  if not same_dragon(Y, Z) and libs(Y) <= 3

EC106: cut alive  # Part his stones along the side, on the first line.
  | ? Y
  | * O
  | . Z
  if not same_dragon(Y, Z) and libs(O) <= 2
