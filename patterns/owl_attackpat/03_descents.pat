# Descending at the boundary, which takes away the hane and prepares a move underneath.

A301: 64  # Descend to the second line beside the dragon's last stone.
  X O ?
  . * .
  . . .
  -----

A302: 63  # Descend at the boundary, which shuts the side and aims underneath.
  ? X O o
  x . * o
  x . . o
  -------

A303: 59  # Descend at a distance when the contact block would be cut.
  X . O
  X . *
  . . .
  -----

A304: 67  # Descend under the dragon's diagonal.
  ? X P
  X * .
  . . .
  -----
  if libs(P) > 1

A305: 71  # Descend beside the dragon, with a jump or a push underneath to follow.
  O X
  * .
  ---
  if libs(O*) > 1

A306: 49  # Descend at a distance, aiming at the jump underneath.
  O . X
  * . .
  -----
  if libs(O*) > 2

A307: 70  # Descend with the stone that has pushed in.
  X P
  a *
  ---
  if one_eye(a) and libs(P) <= 2 and libs(O*) > 1
