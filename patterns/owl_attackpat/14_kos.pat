# Settling for a ko when there is nothing better.

A1401: 40 sacrifice anchor(O)  # Take a ko against the dragon.
  O Y
  X *
  if libs(Y) == 1 and goal(Y) and ko(*)

A1401b: 42 sacrifice  # Save a string in atari by taking a ko from the dragon.
  P Y *
  if goal(Y) and libs(P) == 1 and libs(Y) == 1 and stones(Y) == 1 and ko_neighbor(P)

A1402: 52  # Fill a ko whose capture would give the dragon an eye.
  X P *
  if libs(P) == 1 and ko(*) and libs(O*) > 1

A1402b: 50  # Connect a stone that the dragon could take in ko.
  Y P *
  if goal(Y) and libs(P) == 1 and stones(P) == 1 and ko_neighbor(Y) and libs(O*) > 1

A1403: 40 sacrifice  # Start a ko on the corner point.
  | X ?
  | * X
  +----
  if legal(O*)
