# Cutting the dragon in two, or off from its friends.

A1100: 97 cut  # Come between the dragon and a living group.
  Y * Z
  if strong(Y) or strong(Z)

A1101: 87 cut  # Cut the diagonal to a living group.
  Y *
  O Z
  if strong(Y) or strong(Z)

A1102: 74 cut  # Cut the dragon itself.
  Y *
  O Z
  if not same_string(Y, Z) and libs(O*) > 1

A1103: 84 cut  # A cut that wins one of the two sides.
  Y *
  O Z
  if not same_string(Y, Z) and (libs(Y) <= 3 or libs(Z) <= 3) and libs(O*) > 1
    and not defend_both(Y, Z after O*)

A1104: 82 cut  # Cut before the dragon joins up with more stones.
  Y *
  O Z
  if not goal(Z) and libs(Z) > 1

A1105: 64 cut  # Push between the dragon and stones that it has not joined yet.
  ? O ?
  Y * Z
  if not goal(Z)

A1106: 65 cut  # Connect through the dragon's one-point jump.
  ? O ?
  Y * Z
  ? O ?
  if not same_string(Y, Z)

A1107: 93 cut  # Push through and cut on one side of the block.
  ? O ?
  Y * Z
  b a c
  if not same_string(Y, Z) and (not attack(b after O* Xa Ob) or not attack(c after O* Xa Oc))

A1108: 78 cut  # Wedge into a jump, helped by a stone in contact.
  O . ?
  Y * Z
  ? . ?
  if not same_string(Y, Z) and (libs(Y) <= 3 or libs(Z) <= 3) and not connect(Y, Z after O*)

A1109: 72 cut  # Wedge into a jump whose stone is short of liberties.
  ? . ?
  Y * Z
  ? . ?
  if libs(Y) <= 3 and not same_string(Y, Z) and not connect(Y, Z after O*)

A1110: 80 cut  # Extend through the diagonal jump to a living group.
  Y O ?
  . * .
  ? . Z
  if strong(Y) or strong(Z)

A1111: 93 cut  # Hane into the knight's move to a living group.
  Y * ?
  O . Z
  if strong(Y) or strong(Z)

A1112: 93 cut  # Push through the knight's move to a living group.
  Y O ?
  . * Z
  if strong(Y) or strong(Z)

A1113: 82 cut  # Push through the dragon's own knight's move.
  Y O ?
  . * Z
  ? o ?
  if not same_string(Y, Z) and libs(O*) > 2

A1114: 80 cut  # Hane into the dragon's own knight's move.
  Y * ?
  O a Z
  if not same_string(Y, Z) and libs(O*) > 1 and not attack(* after O* Xa)

A1115: 85 cut  # Strike across the knight's move to a living group, from a stone behind.
  ? O ?
  Y * .
  ? . Z
  if strong(Y) or strong(Z)

A1116: 76 cut  # Strike across that knight's move without support.
  Y * .
  ? . Z
  if (strong(Y) or strong(Z)) and libs(Y) <= 2 and not connect(Y, Z after O*)

A1117: 77 cut  # Push into the two-point jump to a living group.
  ? O ? ?
  Y * . Z
  if strong(Y) or strong(Z)

A1118: 78 cut  # Attach inside the two-point jump to a living group, from a stone in support.
  ? O . ?
  Y * . Z
  ? . . ?
  if (strong(Y) or strong(Z)) and libs(Y) <= 2 and not connect(Y, Z after O*)

A1119: 74 cut  # Hane between the body of the dragon and a stone outside it.
  ? A ?
  Y * .
  O . z
  if escape(A) < 0 and X_at(z) and not goal(z)

A1120: 72 cut  # Push into the dragon's own two-point jump.
  ? O ? ?
  Y * . Z
  ? . . ?
  if not same_string(Y, Z) and libs(O*) > 2 and libs(Y) <= 4

A1121: 75 cut  # Split the diagonal jump to a living group.
  Y . ?
  . * .
  ? . Z
  if strong(Y) or strong(Z)

A1122: 75 cut  # Strike across the waist of a knight's move.
  Y .
  * .
  . Z
  if not same_dragon(Y, Z) and not connect(Y, Z after O*)

A1123: 81 cut  # Step diagonally through the diagonal jump.
  Y . O
  . * .
  ? . Z
  if not goal(Z)

A1124: 77 cut  # Push into the large knight's move to a living group.
  ? O ? ?
  Y * . .
  ? . . Z
  if strong(Y) or strong(Z)

A1125: 86 cut  # Block the large knight's move at its far end.
  Y . O ?
  . . * Z
  if strong(Y) or strong(Z)

A1126: 91 cut  # Extend across the large knight's move at its near end.
  Y O . ?
  . * . Z
  if strong(Y) or strong(Z)

A1127: 73 cut  # Extend into the middle of a three-point gap.
  ? ? O ? ?
  Y . * . Z
  if strong(Y) or strong(Z)

A1128: 75 cut  # Jump into the middle of a three-point gap.
  ? ? O ? ?
  ? . . . ?
  Y . * . Z
  if strong(Y) or strong(Z)

A1129: 78 cut  # Break a diagonal link with an atari.
  Y *
  . Z
  if (strong(Y) or strong(Z)) and libs(Y) == 2 and not defend(Y after O*)

A1130: 95 cut  # Extend the stone that parts the dragon from a living group.
  Y P Z
  ? * ?
  if (strong(Y) or strong(Z)) and libs(P) <= 3

A1131: 71 cut  # Extend the cutting stone before it is captured.
  Y P *
  ? Z ?
  if (strong(Y) or strong(Z)) and libs(P) <= 2

A1132: 77 cut  # Extend from the crosscut.
  Y P *
  Q Z ?
  if libs(P) <= 2 and not same_string(Y, Z)

A1133: 63 cut  # Split two stones on the first line.
  ? O ?
  Y * Z
  -----
  if not same_string(Y, Z)

A1134: 71 cut  # Cut on the second line.
  Y O
  * Z
  . .
  ---
  if not same_string(Y, Z) and libs(O*) > 1

A1135: 71 cut  # Cut off a hane on the first line.
  O Y
  Z *
  ---
  if not same_string(Y, Z) and libs(O*) > 1

A1136: 67 cut  # Peep at the jump by which the dragon would join more stones.
  Y . Z
  . * .
  ? O ?
  if not goal(Z)

A1137: 67 cut  # Take the point at which the dragon would join more stones.
  Y * Z
  ? . ?
  if not goal(Z) and libs(O*) > 2

A1138: 78 cut  # Threaten to push through the link to stones outside the dragon.
  Y . Z
  O * ?
  if not same_string(Y, Z) and not goal(Z) and libs(O*) > 2

A1139: 80 cut  # Drive on between the dragon and stones that it has not joined.
  Y O Z
  ? * ?
  if not goal(Z) and libs(O*) > 2
