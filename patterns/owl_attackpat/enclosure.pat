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

A904: 86  # Stop the stone that has pushed between two of ours.
  ? A B
  o * .
  O X O
  ? X ?
  if escapes(A, B)

A905: 84  # Hane at the head of two stones.
  A B C
  . * .
  O X .
  O X ?
  if escapes(A, B, C) and libs(O*) > 2

A906: 72  # Cap it.
  A B C
  o * o
  . . .
  ? X ?
  if escapes(A, B, C)

A907: 80  # Cap it, a jump away from a stone of the wall.
  ? A B ?
  O . * o
  ? . . o
  ? . X ?
  if escapes(A, B)

A908: 78  # Cap it with a diagonal move from the side.
  ? A B
  . * .
  O . .
  ? X ?
  if escapes(A, B)

A909: 80  # Get ahead with a knight's move from the stone in contact.
  ? A B
  . * .
  . . .
  O X ?
  if escapes(A, B) and libs(O*) > 3

A910: 80  # Chase it with a knight's move.
  ? A B ?
  . . * .
  O . . .
  ? . X ?
  if escapes(A, B)

A911: 78  # Jump to the nose of the leading stone.
  ? A B C
  O . * .
  ? . X ?
  if escapes(A, B, C)

A912: 84  # Attach in the middle of the wide gap.
  ? A B C ?
  O . * . O
  ? . X . ?
  if escapes(A, B, C)

A913: 84  # Link two stones across the dragon's path.
  ? A B C ?
  O . * . O
  ? . . . ?
  ? x X x ?
  if escapes(A, B, C)

A914: 82  # Block in a gap of two points.
  ? A B ?
  O * . O
  ? X ? ?
  if escapes(A, B)

A915: 78  # Close a gap of two points from the far side.
  ? A B ?
  O . * O
  ? X . ?
  if escapes(A, B)

A916: 80  # Narrow a gap of two points before the dragon reaches it.
  ? A B ?
  O * . O
  ? . . ?
  ? X x ?
  if escapes(A, B)

A917: 78  # Block diagonally from a stone further out.
  O A B
  . * .
  ? X ?
  if escapes(A, B)

A918: 84  # Fill the diagonal jump through which the dragon would leave.
  O A ?
  . * .
  ? X O
  if escapes(A)

A919: 74  # Butt against the dragon from the capping stone.
  A O B
  . * .
  ? X ?
  if escapes(A, B)

A920: 76  # Press on the shoulder, where the dragon would come out diagonally.
  ? A B
  . * C
  X . ?
  if escapes(A, B, C)

A921: 82  # Extend ahead of the dragon as it pushes along.
  ? A B
  O * C
  X . ?
  if escapes(A, B, C)

A922: 84  # Cover the diagonal way out between two stones.
  O ? A
  . * B
  X . O
  if escapes(A, B)

A923: 82  # Cover with a knight's move from the capping stone.
  O . A B
  . . * C
  . X . ?
  if escapes(A, B, C)

A924: 80  # Jump ahead of the dragon, as in a net.
  ? ? A B
  O . * C
  ? X . ?
  if escapes(A, B, C)

A925: 78  # Bar the knight's move out.
  ? O A ?
  . . * B
  X . . ?
  if escapes(A, B)

A926: 76  # Jump alongside and ahead of the running stone.
  ? A B
  . * C
  . . ?
  X . O
  if escapes(A, B, C)

A927: 76  # Connect on the diagonal through which the dragon would break out.
  ? A B
  O * C
  X O ?
  if escapes(A, B, C)

A928: 80  # Connect the wall where the dragon would cut its way out.
  ? A ?
  O * B
  X O ?
  if escapes(A, B) and libs(O*) > 2

A929: 82  # Answer the peep at the wall.
  ? A ?
  P * Q
  ? X ?
  if libs(P) <= 3 and not same_string(P, Q) and not goal(A)

A930: 76  # Attach on top with a knight's move.
  ? A B C
  . . * .
  O . X ?
  if escapes(A, B, C)

A931: 74  # Cap with a loose diagonal jump from the stone at its side.
  ? A B C
  . . * .
  . . . .
  O . X ?
  if escapes(A, B, C)

A932: 76  # Cap it, two points away from a stone of the wall.
  ? ? A B C
  O . . * .
  ? . . . .
  ? ? . X ?
  if escapes(A, B, C)

A933: 78  # Cap it with a knight's move from further out.
  O . A ?
  . . * B
  ? . . .
  ? ? X ?
  if escapes(A, B)

A934: 76  # Attach at the nose, backed by a stone further out.
  ? O ?
  A . B
  . * .
  ? X ?
  if escapes(A, B)

A935: 80  # Stretch from the hane, keeping a step ahead.
  ? A B
  O * .
  X . .
  X . ?
  if escapes(A, B) and libs(O*) > 3

A936: 78  # Extend after the hane, before the dragon turns out.
  A B ?
  * O ?
  . X O
  ? X ?
  if escapes(A, B)

A937: 76  # Hane round the stone that leans on the wall.
  A O ?
  * X ?
  B . ?
  if escapes(A, B)

A938: 62  # Attach at the nose when nothing else stops it.
  A B C
  . * .
  ? X ?
  if escape(A, B, C) > 2

A939: 64  # Bar the way out at a knight's move.
  ? A B
  . * C
  . . ?
  X . ?
  if escape(A, B, C) > 2
