# Settling for a ko when there is nothing better.

A1401: 40 sacrifice anchor(O)  # Take a ko against the dragon.
  O Y
  X *
  if libs(Y) == 1 and goal(Y) and ko(*)

A1402: 52  # Fill a ko whose capture would give the dragon an eye.
  X P *
  if libs(P) == 1 and ko(*) and libs(O*) > 1

A1403: 40 sacrifice  # Start a ko on the corner point.
  | X ?
  | * X
  +----
  if legal(O*)
