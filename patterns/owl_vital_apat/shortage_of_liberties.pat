# Eye spaces that look settled but are not, because their walls are short of liberties.

VA2: 45 sacrifice  # Neither wall can approach the placement.
  --------+
  Y . * . |
  X . X . |
  O X . X |
  ? O Z X |
  if libs(Y) == 2 and libs(Z) == 2

VA3: 75  # A part of the wall can simply be captured.
  Y *
  if libs(Y) == 1 and goal(Y)
