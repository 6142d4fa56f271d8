# Forcing moves. Each is read out: it counts only if an X string of the pattern could then be captured.
# Every threat multiplies the search, so a shape belongs here only if it usually leaves one answer.

A1: anchor(X)  # Atari.
  X
  *
  if libs(X) == 2

A2:  # Push against a string of three liberties, on the side where it would run out.
  Y * O
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 3 and libs(X*) > 3

A3:  # Hane at its head.
  O Y
  . *
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 2 and libs(X*) > 4

A4:  # Turn around it.
  O Y
  O *
  if libs(Y) == 3 and libs(O*) == 2 and safe(O*)

A5:  # Cut a diagonal.
  Y O
  * Z
  if not same_string(Y, Z) and libs(O*) > 1 and (libs(Y) < 4 or libs(Z) < 4)

A6:  # Threaten a net.
  ? O ?
  O Y .
  ? . *
  if libs(Y) == 2 and libs(O*) > 2

A7:  # The same from a knight's move away, where a wall does the rest.
  O O ?
  Y . .
  . . *
  if libs(Y) == 2

A8:  # Push through a one-point jump.
  ? O ?
  Y * Z
  ? . ?
  if libs(Y) < 5 and libs(Z) < 5 and libs(O*) > 2 and not same_string(Y, Z) and libs(X*) > 5

A9:  # Peep at the cutting point of a string that is short of liberties.
  O Y ?
  X a *
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 2 and libs(Xa) > 4 and not defend(Y after O* Oa)

A10:  # Pull out a cutting stone, and its capturer becomes the hunted.
  Y P *
  if libs(P) == 1 and libs(Y) < 4 and libs(O*) > 2

A11:  # The same around the corner.
  Y P
  ? *
  if libs(P) == 1 and libs(Y) < 4 and libs(O*) > 2

A12:  # Block a crawl on the second line.
  ? O o
  X Y *
  . . .
  -----
  if libs(Y) < 5

A13:  # Descend beside a second-line stone, to cut it off from below.
  ? O ?
  O X .
  * . .
  -----

A14:  # Clamp a second-line stone.
  ? X o
  O X *
  . . .
  -----

A15:  # Cut behind a first-line hane.
  O X *
  o . X
  -----

A16:  # Place a stone under a second-line cutting point.
  O X ?
  X . X
  . * .
  -----

A17:  # The 1-2 point, where the corner takes liberties away.
  | o O ?
  | . X O
  | . * o
  +------

A18:  # Push into a knight's move.
  Y * .
  ? O X
  if libs(Y) < 4

# Looser threats, which are worth reading only when one move makes two of them.

A19: conditional  # Attach to a string of three liberties.
  Y *
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 2

A20: conditional  # Press on it diagonally.
  Y .
  . *
  if libs(Y) == 3 and stones(Y) > 1 and libs(O*) > 3

A21: conditional  # Push against a string of four liberties.
  Y * O
  if libs(Y) == 4 and stones(Y) > 2 and libs(O*) > 4 and libs(X*) > 5

A22: conditional  # Peep at a tiger's mouth.
  ? Y ?
  X . *
  ? Z ?
  if libs(Y) < 4 and libs(Z) < 4 and libs(O*) > 2

A23: conditional  # Wedge between two strings.
  ? . ?
  Y * Z
  ? . ?
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z)

# Throw-ins: the stone is captured, and its capturer is left a liberty short.

A24: sacrifice  # Into a tiger's mouth.
  O Y ?
  X * a
  ? X ?
  if libs(Y) == 2 and libs(O*) == 1 and attack(Y after O* Xa)

A25: sacrifice  # On the first line.
  O X ?
  Y * a
  -----
  if libs(Y) == 2 and libs(O*) == 1 and attack(Y after O* Xa)

A26: sacrifice  # Add a second stone and give up both.
  X P
  Y *
  if libs(P) == 2 and libs(O*) == 1 and libs(Y) < 4
