# CS: the vital points of shape in the open. They bring no territory of their own, but make a group stronger or
# weaker, and are worth the more the weaker it is.
# ---- Good for one side, bad for the other ----

CS1: alive attack defend  # Hane at the head of two stones that have no room behind them.
  ? . ?
  . * .
  P Y .
  O X .
  ? O ?

CS2: alive attack defend  # Extend before the opponent hanes at the head of our two stones.
  ? . ?
  . * .
  Y P .
  X O ?

CS3: alive attack defend  # Take the point where the opponent would bulge.
  X . ?
  . * .
  X P ?
  if libs(O*) > 2

CS4: alive attack defend shape=1  # Push once more, before the opponent turns at our head.
  ? . .
  X * .
  X P .
  X O ?

CS5: alive attack defend  # Strike at the centre of three stones.
  ? . ?
  . * .
  . . .
  Y Z W
  ? O ?
  if not X_territory_first(*) and libs(Y) < 6

CS6: alive defend  # Take the centre of our own three stones.
  ? . ?
  . * .
  . . .
  P O O
  ? X ?
  if libs(P) < 6

CS7: alive attack  # Steal the eye in the opponent's mouth shape.
  ? . ? ?
  . * . X
  ? . . X
  ? X X O

CS8: alive defend  # Complete the mouth shape.
  ? . ? ?
  . * . O
  ? . . O
  ? O O X

CS9: alive defend outside_own_area shape=2  # Run with a weak stone that has nothing to lean on.
  ? . ?
  ? . ?
  . * .
  . . .
  . P .
  if weak(P)

CS11: alive attack defend  # Jump out in front of a weak group with a weak one.
  ? . . ?
  P . * .
  ? . . .
  ? . Y ?
  if weak(P) and weak(Y)

CS12: alive attack defend  # Knight's move over a weak group with a weak one.
  ? . . ?
  . . * .
  P . . .
  ? . Y ?
  if weak(P) and weak(Y)

CS13: alive attack defend shape=-4  # The diagonal move that gets ahead in a race of two weak groups.
  ? . ?
  . * .
  P . Y
  if weak(P) and weak(Y)

CS14: alive attack defend  # Turn, and take the liberties of a short string.
  ? . ?
  O * .
  O Y .
  ? X ?
  if libs(Y) < 4

CS16: alive attack defend  # Walk through the eye of the opponent's diagonal jump.
  Y . ?
  . * .
  P . Z
  if not same_dragon(Y, Z)

CS18: alive attack defend  # Push at the waist of a knight's move, coming out on the far side.
  Y . ?
  P * Z
  ? . ?
  if not same_dragon(Y, Z)

CS19: alive defend  # Connect at a peep while the group is still unsettled.
  ? Y ?
  P * Q
  ? . ?
  if weak(P) and not same_string(P, Q)

CS20: alive attack defend shape=-6  # The ponnuki, worth thirty points.
  ? O ?
  O Y O
  ? * ?
  if stones(Y) == 1 and libs(O*) > 2

CS21: alive attack defend  # Deny the opponent a ponnuki.
  ? X ?
  X P X
  ? * ?
  ? . ?
  if stones(P) == 1 and libs(O*) > 2

# ---- Making shape and eyes ----

CS22: alive defend  # Table shape: the link that also makes an eye.
  ? . ? ?
  . * . O
  ? . . O
  ? O ? X

CS23: alive defend shape=-2  # Close a diamond, for an eye in the centre.
  ? O ?
  O a *
  ? O ?
  if not O_false_eye(a) and not proper_eye(a)

CS24: alive defend  # Tiger's mouth that guards a cut and starts an eye.
  X P ?
  Q . .
  ? * .
  ? . ?
  if not same_string(P, Q)

CS26: alive defend  # Make a half eye whole.
  ? O *
  O a O
  X O ?
  if half_eye(a)

# ---- Spoiling shape and eyes ----

CS27: alive attack  # Make a half eye false.
  ? X *
  X a X
  O X ?
  if half_eye(a)

CS28: alive attack  # Take the point of the opponent's table shape.
  ? . ? ?
  . * . X
  ? . . X
  ? X ? O

CS29: alive attack  # Peep where the opponent would make a tiger's mouth.
  O Y ?
  Z . .
  ? * .
  ? . ?
  if weak(Y) and not same_string(Y, Z) and not X_moyo(*)

CS30: alive attack  # Peep into a tiger's mouth, so that it cannot become an eye.
  ? X ?
  Y . *
  ? X ?
  if weak(Y) and not X_moyo(*)

CS31: alive defend  # Hold the waist of our knight's move, and the group stays in one piece.
  P * ?
  ? Y Q
  if libs(O*) > 2 and not same_string(P, Q)
