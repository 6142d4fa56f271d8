# Keeping the dragon in.

A229: 80 cut  # Bend over a stone that slides out along the edge.
  ? O . y z
  X O * . w
  . X . . .
  ---------
  if escape(y, z, w) > 0

A901: 78  # Close the gap through which the dragon would push out.
  A B C
  O * o
  ? X ?
  if escapes(A, B, C)

A902: 68  # Cap it.
  A B C
  o * o
  . . .
  ? X ?
  if escapes(A, B, C)
