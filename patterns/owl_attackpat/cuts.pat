# Cutting the dragon in two, or off from its friends.

A1100: 92 cut  # Come between the dragon and a living group.
  Y * Z
  if strong(Y) or strong(Z)

A1101: 92 cut  # Cut the diagonal to a living group.
  Y *
  O Z
  if strong(Y) or strong(Z)

A1102: 70 cut  # Cut the dragon itself.
  Y *
  O Z
  if not same_string(Y, Z) and libs(O*) > 1

A1103: 84 cut  # A cut that wins one of the two sides.
  Y *
  O Z
  if not same_string(Y, Z) and libs(O*) > 1 and not defend_both(Y, Z after O*)

A1104: 86 cut  # Cut before the dragon joins up with more stones.
  Y *
  O Z
  if not goal(Z) and libs(Z) > 1

A1105: 84 cut  # Push between the dragon and stones that it has not joined yet.
  ? O ?
  Y * Z
  if not goal(Z)

A1106: 82 cut  # Connect through the dragon's one-point jump.
  ? O ?
  Y * Z
  ? O ?
  if not same_string(Y, Z)

A1107: 76 cut  # Push through and cut on one side of the block.
  ? O ?
  Y * Z
  b a c
  if not same_string(Y, Z) and (not attack(b after O* Xa Ob) or not attack(c after O* Xa Oc))

A1108: 76 cut  # Wedge into a jump, helped by a stone in contact.
  O . ?
  Y * Z
  ? . ?
  if not same_string(Y, Z) and not connect(Y, Z after O*)

A1109: 72 cut  # Wedge into a jump whose stone is short of liberties.
  ? . ?
  Y * Z
  ? . ?
  if libs(Y) <= 3 and not same_string(Y, Z) and not connect(Y, Z after O*)

A1110: 88 cut  # Extend through the diagonal jump to a living group.
  Y O ?
  . * .
  ? . Z
  if strong(Y) or strong(Z)

A1111: 90 cut  # Hane into the knight's move to a living group.
  Y * ?
  O . Z
  if strong(Y) or strong(Z)

A1112: 90 cut  # Push through the knight's move to a living group.
  Y O ?
  . * Z
  if strong(Y) or strong(Z)

A1113: 76 cut  # Push through the dragon's own knight's move.
  Y O ?
  a * Z
  if not same_string(Y, Z) and libs(O*) > 1 and not connect(Y, Z after O*)

A1114: 74 cut  # Hane into the dragon's own knight's move.
  Y * ?
  O . Z
  if not same_string(Y, Z) and libs(O*) > 1 and not connect(Y, Z after O*)

A1115: 86 cut  # Strike across the knight's move to a living group, from a stone behind.
  ? O ?
  Y * .
  ? . Z
  if strong(Y) or strong(Z)

A1116: 78 cut  # Strike across that knight's move without support.
  Y * .
  ? . Z
  if (strong(Y) or strong(Z)) and not connect(Y, Z after O*)

A1117: 86 cut  # Push into the two-point jump to a living group.
  ? O ? ?
  Y * . Z
  if strong(Y) or strong(Z)

A1118: 76 cut  # Attach inside the two-point jump to a living group.
  ? . . ?
  Y * . Z
  ? . . ?
  if (strong(Y) or strong(Z)) and not connect(Y, Z after O*)

A1119: 74 cut  # Hane between the body of the dragon and a stone outside it.
  ? A ?
  Y * .
  O . z
  if escape(A) < 0 and X_at(z) and not goal(z)

A1120: 72 cut  # Push into the dragon's own two-point jump.
  ? O ? ?
  Y * . Z
  ? . . ?
  if not same_string(Y, Z) and not connect(Y, Z after O*)

A1121: 82 cut  # Split the diagonal jump to a living group.
  Y . ?
  . * .
  ? . Z
  if strong(Y) or strong(Z)

A1122: 75 cut  # Strike across the waist of a knight's move.
  Y .
  * .
  . Z
  if not same_dragon(Y, Z) and not connect(Y, Z after O*)

A1123: 84 cut  # Step diagonally through the diagonal jump.
  Y . O
  . * .
  ? . Z
  if not goal(Z)

A1124: 82 cut  # Push into the large knight's move to a living group.
  ? O ? ?
  Y * . .
  ? . . Z
  if strong(Y) or strong(Z)

A1125: 82 cut  # Block the large knight's move at its far end.
  Y . O ?
  . . * Z
  if strong(Y) or strong(Z)

A1126: 82 cut  # Extend across the large knight's move at its near end.
  Y O . ?
  . * . Z
  if strong(Y) or strong(Z)

A1127: 80 cut  # Extend into the middle of a three-point gap.
  ? ? O ? ?
  Y . * . Z
  if strong(Y) or strong(Z)

A1128: 76 cut  # Jump into the middle of a three-point gap.
  ? ? O ? ?
  ? . . . ?
  Y . * . Z
  if strong(Y) or strong(Z)

A1129: 78 cut  # Break a diagonal link with an atari.
  Y *
  . Z
  if (strong(Y) or strong(Z)) and libs(Y) == 2 and not connect(Y, Z after O*)

A1130: 84 cut  # Extend the stone that parts the dragon from a living group.
  Y P Z
  ? * ?
  if (strong(Y) or strong(Z)) and libs(P) <= 3

A1131: 84 cut  # Extend the cutting stone before it is captured.
  Y P *
  ? Z ?
  if (strong(Y) or strong(Z)) and libs(P) <= 2

A1132: 74 cut  # Extend from the crosscut.
  Y P *
  Q Z ?
  if libs(P) <= 2 and not same_string(Y, Z)

A1133: 68 cut  # Split two stones on the first line.
  ? O ?
  Y * Z
  -----
  if not same_string(Y, Z)

A1134: 74 cut  # Cut on the second line.
  Y O
  * Z
  . .
  ---
  if not same_string(Y, Z) and libs(O*) > 1

A1135: 70 cut  # Cut off a hane on the first line.
  O Y
  Z *
  ---
  if not same_string(Y, Z) and libs(O*) > 1

A1136: 66 cut  # Peep at the jump by which the dragon would join more stones.
  Y . Z
  . * .
  ? O ?
  if not goal(Z)

A1137: 72 cut  # Take the point at which the dragon would join more stones.
  Y * Z
  ? . ?
  if not goal(Z) and libs(O*) > 2
