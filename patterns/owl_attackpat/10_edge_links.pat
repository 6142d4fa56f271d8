# Stopping the dragon from running or linking along the side.

A1001: 88  # Block the second line, which leads to safety.
  ? O ? A
  X * . B
  ? . . ?
  -------
  if escapes(A, B)

A1002: 90  # Hane in front of a dragon that crawls towards safety.
  O . ? A
  X * . B
  ? . . ?
  -------
  if escapes(A, B)

A1003: 73  # Drop back a point to stop the crawl.
  ? O . A
  X . * B
  ? . . ?
  -------
  if escapes(A, B)

A1004: 87  # Descend between the dragon and the open side.
  X O A
  . * B
  . . ?
  -----
  if escapes(A, B)

A1005: 64  # Descend before the dragon slides underneath.
  X . O A
  . . * B
  . . . ?
  -------
  if escapes(A, B)

A1006: 77  # Block the third line, which leads to safety.
  ? O ?
  X * A
  ? . B
  ? . ?
  -----
  if escapes(A, B)

A1007: 83  # Block the first line, which leads to safety.
  ? O A
  X * B
  -----
  if escapes(A, B)

A1008: 91  # Descend between the dragon and its friend.
  X O Z
  . * .
  -----
  if strong(Z)

A1009: 81  # Descend from two stones, so that the hanes cannot meet.
  X O O Z
  . * . .
  -------
  if strong(Z)

A1010: 88  # Come between two stones on the first line.
  ? O ?
  Y * Z
  -----
  if strong(Z)

A1011: 86  # Block before the dragon reaches a friend on the first line.
  ? O ? ?
  Y * . Z
  -------
  if strong(Z)

A1012: 86  # Block the hane that would link up underneath.
  ? O ? Z
  Y * . .
  -------
  if strong(Z)

A1013: 91  # Descend to the second line between the dragon and its friend.
  X O Z
  . * .
  . . .
  -----
  if strong(Z)

A1014: 78  # Descend from a stone that has invaded, before the link underneath.
  X . O . Z
  . . * . .
  . . . . .
  ---------
  if strong(Z)

A1015: 85  # Block the second line between the dragon and its friend.
  ? O ? ?
  Y * . Z
  . . . .
  -------
  if strong(Z)

A1016: 84  # Block the slide that aims at a friend on the third line.
  ? O ? Z
  Y * . .
  . . . .
  -------
  if strong(Z)

A1017: 82  # Descend beside the dragon when its friend is a jump away.
  X O . Z
  . * . .
  . . . .
  -------
  if strong(Z)

A1018: 79  # Descend beside the friend when the dragon is a jump away.
  X . O Z
  . . * .
  . . . .
  -------
  if strong(Z)

A1019: 78  # Wedge on the first line under a stone of the wall.
  ? O ?
  . . .
  Y * Z
  -----
  if strong(Z)

A1020: 56  # Lean on a dragon that has next to no way out.
  A B C D E
  F . * . G
  H . X . I
  if (if escapes(A) then 1 else 0) + (if escapes(B) then 1 else 0) + (if escapes(C) then 1 else 0)
    + (if escapes(D) then 1 else 0) + (if escapes(E) then 1 else 0) + (if escapes(F) then 1 else 0)
    + (if escapes(G) then 1 else 0) + (if escapes(H) then 1 else 0) + (if escapes(I) then 1 else 0) < 2

A1021: 78  # Drop into the middle of a wide link on the second line.
  . . O . .
  Y . * . Z
  . . . . .
  ---------
  if strong(Z)

A1022: 73 detached  # Invade between the dragon and its friend on the third line.
  Y . * . Z
  . . . . .
  . . . . .
  ---------
  if strong(Z)

A1023: 70  # Come down from the fourth line to bar the side.
  ? . O . ?
  X . * . A
  . . . . .
  . . . . .
  ---------
  if escapes(A)

A1024: 73  # Pincer on the side towards which the dragon would run.
  . . . ?
  X . * A
  . . . B
  . . . ?
  -------
  if escapes(A, B)
