# Living by capturing a part of the enclosure, or by threatening to.

D1100: 88 maybe_detached anchor(Y)  # A double attack on two stones that are each worth an eye.
  Y *
  O Z
  if lunch_eyes(Y) and lunch_eyes(Z) and not defend_both(Y, Z after O*)

D1101: 88 maybe_detached  # Wedge between two stones, one of which must fall.
  Y * Z
  ? O ?
  if libs(Y) <= 3 and libs(Z) <= 3 and not same_string(Y, Z) and lunch_eyes(Y) and lunch_eyes(Z)
  and not defend_both(Y, Z after O*)

D1102: 88 maybe_detached  # A double atari from outside.
  ? Z
  Y *
  O ?
  if libs(Y) == 2 and libs(Z) == 2 and not same_string(Y, Z) and lunch_eyes(Y)
  and not defend_both(Y, Z after O*)

D1103: 90  # Capture a stone that cuts the dragon off from a friend.
  P Y *
  ? Q ?
  if libs(Y) == 1 and (strong(P) or strong(Q))

D1104: 92 maybe_detached  # Catch a cutting stone.
  ? * ?
  P Y ?
  X Q ?
  if libs(Y) <= 3 and not (goal(P) and goal(Q)) and not defend(Y after O*)

D1104b: 79 maybe_detached  # Catch cutting stones from the side of the friend that they cut off.
  ? Q *
  P Y X
  if libs(Y) <= 3 and not goal(Q) and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y)
  and not defend(Y after O*)

D1105: 84 maybe_detached  # Net a cutting stone.
  ? . *
  P Y .
  X Q ?
  if libs(Y) <= 3 and not (goal(P) and goal(Q)) and not defend(Y after O*)

D1106: 89 maybe_detached  # Catch a stone that cuts the dragon itself.
  ? * ?
  P Y ?
  X Q ?
  if libs(Y) <= 2 and goal(P) and goal(Q) and not same_string(P, Q) and not owl_eye(Y)
  and not defend(Y after O*)

D1107: 84 maybe_detached  # Cut where the cutting stone cannot be captured, and threaten a string.
  Y *
  O Z
  if libs(Y) <= 3 and not same_string(Y, Z) and lunch_eyes(Y) and attack(Y after O*)

D1108: 38 maybe_detached  # Cut the enclosure, and see what comes of it.
  Y *
  O Z
  if not same_string(Y, Z) and libs(Y) <= 3 and libs(O*) >= 3

D1108b: 39 maybe_detached  # Cut with an atari.
  Y *
  O Z
  if libs(Y) == 2 and not same_string(Y, Z) and libs(O*) >= 2 and lunch_eyes(Y)

D1109b: 89 maybe_detached  # The same from the side that touches the dragon.
  O Y
  ? *
  if libs(Y) <= 3 and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y) > 1 and attacks(*, Y)

D1110: 80  # Atari a stone of the enclosure with a move that makes shape.
  O Y
  a *
  O ?
  if libs(Y) == 2 and not O_false_eye(a) and libs(O*) >= 2

D1111: 31  # Atari on a string whose capture would give life.
  O * Y
  if libs(Y) == 2 and lunch_eyes(Y) > 1 and libs(O*) >= 3

D1112: 68 sacrifice detached  # A snapback.
  O Y
  ? *
  if libs(Y) == 2 and libs(O*) == 1 and stones(Y) >= 2 and not owl_eye(Y) and not defend(Y after O*)

D1113: 65 maybe_detached  # Net a stone that leans on the dragon.
  O Y .
  ? . *
  if libs(Y) <= 3 and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y) and not defend(Y after O*)

D1114: 83 maybe_detached  # Clamp a stone against the dragon.
  O Y *
  if libs(Y) <= 3 and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y) and not defend(Y after O*)

D1115: 83  # Hane at the head of stones that are short of liberties.
  O X ?
  O Y ?
  . * .
  if libs(Y) <= 3 and attack(Y after O*)

D1117: 72 maybe_detached  # Drive a second-line stone to the edge.
  ? * ?
  O Y .
  . . .
  -----
  if libs(Y) <= 3 and not owl_eye(Y) and not defend(Y after O*)

D1118: 70 maybe_detached  # Block a second-line string from the front.
  O O ?
  X Y *
  . . .
  -----
  if libs(Y) <= 3 and not owl_eye(Y) and not defend(Y after O*)

D1119: 58 maybe_detached  # Cut behind a first-line hane.
  O X *
  . Y .
  -----
  if libs(Y) <= 3 and not defend(Y after O*)

D1120: 91 maybe_detached  # Save a stone that holds two strings of the enclosure apart.
  ? * ?
  Y P ?
  Q Z ?
  if libs(P) == 1 and not same_string(Y, Z) and (libs(Y) <= 2 or libs(Z) <= 2) and libs(O*) >= 3

D1121: 83 maybe_detached  # Push between two stones, then cut on the weaker side.
  a . b
  Y * Z
  ? O ?
  if not same_string(Y, Z) and (libs(Y) <= 3 or libs(Z) <= 3) and attack_either(Y, Z after O*)

D1122: 49 maybe_detached  # Wedge into a one-point jump of the enclosure.
  ? a ?
  Y * Z
  ? b ?
  ? O ?
  if not same_string(Y, Z) and libs(Y) <= 3 and attack_either(Y, Z after O* Xa Ob)

D1123: 42  # Take a liberty from a neighbour in a race that can be won.
  P * Y
  if libs(Y) <= 4 and libs(Y) >= 3 and libs(P) <= 4 and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y) > 1
  and attacks(*, Y)

D1124: 80 escape  # Break out with an atari.
  ? A ?
  Y * B
  O ? ?
  if libs(Y) == 2 and escapes(A, B) and libs(O*) >= 3

D1125: 79 escape anchor(Y)  # Turn at the head of a stone that leans on the dragon.
  ? o . X
  p . Y O
  q . * O
  r . . ?
  if escape(p, q, r) > 0

D1126: 79 escape  # Push out through a gap, with a threat against one side.
  A B C
  ? . ?
  Y * Z
  ? O ?
  if escapes(A, B, C) and libs(Y) <= 3 and attack_either(Y, Z after O*)

D1127: 84 escape maybe_detached  # Cut through towards the open.
  ? A B
  Y * C
  O Z ?
  if escapes(A, B, C) and not same_string(Y, Z) and (libs(Y) <= 3 or libs(Z) <= 3) and libs(O*) > 1
    and attack_either(Y, Z after O*)

D1128: 81 escape  # Capture a stone on the way out.
  ? A ?
  B * C
  ? Y ?
  ? O ?
  if libs(Y) == 1 and escapes(A, B, C)

D1130: 85 escape maybe_detached  # Atari from outside, to drive the stone back and get out.
  ? A B
  . * C
  O Y ?
  if libs(Y) == 2 and escapes(A, B, C) and libs(O*) >= 3

D1130b: 31 maybe_detached  # Atari a contact stone from the side, if its capture would make an eye.
  O Y
  ? *
  if libs(Y) == 2 and libs(O*) >= 3 and lunch_eyes(Y) and not owl_eye(Y)

D1132: 55 escape maybe_detached  # Wedge out through a one-point jump.
  A B C
  ? . ?
  X * X
  ? a ?
  ? O ?
  if escapes(A, B, C) and attack(a after O* Xa)

D1133: 56 escape  # Push into a jump where one of the cuts behind the block must work.
  ? A ?
  b a c
  Y * Z
  ? O ?
  if escapes(A) and (attack_either(a, Y after O* Xa Ob) or attack_either(a, Z after O* Xa Oc))

D1134: 79 escape  # Run with a cutting stone that has a way out.
  ? A ?
  B * C
  Y P ?
  Q Z ?
  if escapes(A, B, C) and libs(P) <= 2 and goal(P) and libs(O*) >= 3

D1135: 45 maybe_detached  # Peep where the connection would leave the stones short of liberties.
  Y a Z
  O * ?
  if not same_string(Y, Z) and libs(Xa) <= 2 and lunch_eyes(Y) and attack(Y after O* Xa)

D1136: 77  # Capture a stone that has a part of the dragon in atari.
  P Y *
  if libs(P) == 1 and libs(Y) == 1 and goal(P)

D1136b: 90  # The same round the corner.
  P Y
  ? *
  if libs(P) == 1 and libs(Y) == 1 and goal(P)

D1137: 45 maybe_detached  # Take a liberty from behind, one point away from the dragon.
  O . Y
  ? ? *
  if libs(Y) == 2 and lunch(Y) and not owl_eye(Y) and not defend(Y after O*)

D1138: 53  # Descend to the edge to win a race by a liberty.
  Y P ?
  . * .
  -----
  if libs(P) == 2 and libs(Y) <= 3 and libs(O*) >= 3 and attack(Y after O*)

D1139: 49 maybe_detached  # A first-line placement that catches stones on the second line.
  O X Y ?
  . . * .
  -------
  if libs(Y) <= 3 and not owl_eye(Y) and not defend(Y after O*)

D1140: 56  # Hane under a second-line string, and take it.
  O Y ?
  o * .
  -----
  if libs(Y) <= 3 and not owl_eye(Y) and not defend(Y after O*)

D1141: 46 maybe_detached  # Hit the nose of two stones.
  O X Y *
  if libs(Y) <= 3 and lunch(Y) and not owl_eye(Y) and lunch_eyes(Y) and not defend(Y after O*)

D1142: 45  # Atari that gains the time to protect a cut.
  P Y
  a *
  ? Q
  if libs(Y) == 2 and not same_string(P, Q) and libs(O*) >= 3

D1143: 43  # Capture a single stone next to a false eye, which may become real.
  a O
  O Y
  ? *
  if libs(Y) == 1

D1144: 21  # Take a stone in atari for the liberties that it gives.
  O * Y
  if libs(Y) == 1 and not owl_eye(Y) and libs(O*) >= 3
