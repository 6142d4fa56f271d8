# Keeping the dragon in.

A901: 80  # Close the gap through which the dragon would push out.
  A B C
  O * o
  ? X ?
  if escapes(A, B, C)

A902: 88  # Plug the last hole in the wall.
  A B C
  O * O
  ? X ?
  if escapes(A, B, C)

A903: 82  # Hane at the head of the dragon.
  A B C
  o * .
  O X ?
  if escapes(A, B, C)

A904: 99  # Stop the stone that has pushed between two of ours.
  ? A B
  o * .
  O X O
  ? X ?
  if escapes(A, B)

A905: 89  # Hane at the head of two stones.
  A B C
  . * .
  O X .
  O X ?
  if escapes(A, B, C) and libs(O*) > 2

A906: 60  # Cap it.
  A B C
  o * o
  . . .
  ? X ?
  if escapes(A, B, C)

A907: 75  # Cap it, a jump away from a stone of the wall.
  ? A B ?
  O . * o
  ? . . o
  ? . X ?
  if escapes(A, B)

A908: 57  # Cap it with a diagonal move from the side.
  ? A B
  . * .
  O . .
  ? X ?
  if escapes(A, B)

A909: 62  # Get ahead with a knight's move from the stone in contact.
  ? A B
  . * .
  . . .
  O X ?
  if escapes(A, B) and libs(O*) > 3

A910: 70  # Chase it with a knight's move.
  ? A B ?
  . . * .
  O . . .
  ? . X ?
  if escapes(A, B)

A911: 68  # Jump to the nose of the leading stone.
  ? A B C
  O . * .
  ? . X ?
  if escapes(A, B, C)

A912: 84  # Attach in the middle of the wide gap.
  ? A B C ?
  O . * . O
  ? . X . ?
  if escapes(A, B, C)

A913: 82  # Link two stones across the dragon's path.
  ? A B C ?
  O . * . O
  ? . . . ?
  ? x X x ?
  if escapes(A, B, C)

A914: 88  # Block in a gap of two points.
  ? A B ?
  O * . O
  ? X ? ?
  if escapes(A, B)

A915: 71  # Close a gap of two points from the far side.
  ? A B ?
  O . * O
  ? X . ?
  if escapes(A, B)

A916: 73  # Narrow a gap of two points before the dragon reaches it.
  ? A B ?
  O * . O
  ? . . ?
  ? X x ?
  if escapes(A, B)

A917: 58  # Block diagonally from a stone further out.
  O A B
  . * .
  ? X ?
  if escapes(A, B)

A918: 93  # Fill the diagonal jump through which the dragon would leave.
  O A ?
  . * .
  ? X O
  if escapes(A)

A919: 64  # Butt against the dragon from the capping stone.
  A O B
  . * .
  ? X ?
  if escapes(A, B)

A920: 53  # Press on the shoulder, where the dragon would come out diagonally.
  ? A B
  . * C
  X . ?
  if escapes(A, B, C)

A921: 80  # Extend ahead of the dragon as it pushes along.
  ? A B
  O * C
  X . ?
  if escapes(A, B, C)

A922: 73  # Cover the diagonal way out between two stones.
  O ? A
  . * B
  X . O
  if escapes(A, B)

A923: 72  # Cover with a knight's move from the capping stone.
  O . A B
  . . * C
  . X . ?
  if escapes(A, B, C)

A924: 69  # Jump ahead of the dragon, as in a net.
  ? ? A B
  O . * C
  ? X . ?
  if escapes(A, B, C)

A925: 66  # Bar the knight's move out.
  ? O A ?
  . . * B
  X . . ?
  if escapes(A, B)

A926: 61  # Jump alongside and ahead of the running stone.
  ? A B
  . * C
  . . ?
  X . O
  if escapes(A, B, C)

A927: 63  # Connect on the diagonal through which the dragon would break out.
  ? A B
  O * C
  X O ?
  if escapes(A, B, C)

A928: 66 mutual  # Connect the wall where the dragon would cut its way out.
  ? A ?
  O * B
  X O ?
  if escapes(A, B) and libs(O*) > 2

A929: 73 mutual  # Answer the peep at the wall.
  ? A ?
  P * Q
  ? X ?
  if libs(P) <= 3 and not same_string(P, Q) and not goal(A)

A930: 63  # Attach on top with a knight's move.
  ? A B C
  . . * .
  O . X ?
  if escapes(A, B, C)

A931: 62  # Cap with a loose diagonal jump from the stone at its side.
  ? A B C
  . . * .
  . . . .
  O . X ?
  if escapes(A, B, C)

A932: 67  # Cap it, two points away from a stone of the wall.
  ? ? A B C
  O . . * .
  ? . . . .
  ? ? . X ?
  if escapes(A, B, C)

A933: 73  # Cap it with a knight's move from further out.
  O . A ?
  . . * B
  ? . . .
  ? ? X ?
  if escapes(A, B)

A934: 65  # Attach at the nose, backed by a stone further out.
  ? O ?
  A . B
  . * .
  ? X ?
  if escapes(A, B)

A935: 81  # Stretch from the hane, keeping a step ahead.
  ? A B
  O * .
  X . .
  X . ?
  if escapes(A, B) and libs(O*) > 3

A936: 72  # Extend after the hane, before the dragon turns out.
  A B ?
  * O ?
  . X O
  ? X ?
  if escapes(A, B)

A937: 91  # Hane round the stone that leans on the wall.
  A O ?
  * X ?
  B . ?
  if escapes(A, B)

A938: 43  # Attach at the nose when nothing else stops it.
  A B C
  . * .
  ? X ?
  if escape(A, B, C) > 2

A939: 50  # Bar the way out at a knight's move.
  ? A B
  . * C
  . . ?
  X . ?
  if escape(A, B, C) > 2

A940: 80  # Extend a hane that the dragon could put in atari on its way out.
  ? A B
  P * C
  X ? ?
  if libs(P) == 2 and escapes(A, B, C) and libs(O*) > 2

A941: 78  # Bend round the head of the dragon from a solid wall.
  A B ?
  C * O
  ? X O
  if escapes(A, B, C) and libs(O*) > 2

A942: 76  # Hane at the head with a tiger's mouth behind.
  A B ?
  * . O
  X O ?
  if escapes(A, B) and libs(O*) > 2

A943: 76  # Press along the top of the dragon.
  A ? ?
  * O ?
  X X O
  if escapes(A)
