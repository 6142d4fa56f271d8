# Spoiling eyes from the inside.

A501: 50 sacrifice  # The 1-2 point is the vital point of the corner.
  | x X ?
  | . * x
  +------

A502: 42 sacrifice  # The 2-2 point.
  | x x X
  | . * x
  | . . x
  +------

A516: 70  # Extend before the atari that would make shape for an eye at a or b.
  o O X X a
  . . O * X
  . . . . b
  ---------
  if not (X_false_eye(a) and X_false_eye(b))

A701: 66  # Take the diagonal on which a half eye hangs.
  X *
  a X
  if diagonals(a) == 3

A702: 52 sacrifice  # Throw in, so that the capture leaves a false eye.
  ? X O
  . * X
  -----

A703: 44  # Poke out an eye that is about to be closed.
  ? X ?
  X a *
  -----
  if not X_false_eye(a)
