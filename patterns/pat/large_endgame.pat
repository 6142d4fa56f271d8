# LE: the large endgame: moves whose worth lies in what they prepare.

# Along the edge.

LE1: territory alive followup=1 shape=-6  # The monkey jump into firm territory keeps sente.
  ? X x x ?
  O . . . .
  . . . * a
  ---------
  if X_territory(a) and libs(O) > 2

LE2: territory alive reverse_followup=4  # Stop the monkey jump before it is played.
  ? O o ?
  X * . a
  . . . .
  -------
  if O_moyo_first(a) and libs(X) > 2

LE3: territory alive shape=-2 reverse_followup=3  # Descend to take the opponent's sente hane away.
  ? O X
  a * .
  . . .
  -----
  if O_territory(a) and libs(O) <= 3

LE4: territory alive  # Clamp the second-line block.
  ? X .
  O Y *
  . . .
  -----
  if X_moyo(*)

# Capture a second-line stone: it is bigger than it looks.
LE5: territory alive shape=6 min_territory=3 reverse_followup=4
  ? P X
  * Y Q
  . . .
  -----
  if libs(Y) == 2 and has_defense(Y) and not defend(Y after O*)

LE6: threat X_alive  # Push into a gap as a threat, when nothing else is left.
  ? Y ?
  O * Z
  . . .
  -----
  if not same_string(Y, Z)

# In the corner.

LE7: territory alive followup=3  # Jump to the two-two point under the corner stone.
  | . . X ?
  | . * . O
  | . . . .
  +--------
  if X_moyo(*)

LE8: territory alive  # Block on the two-two point rather than below it.
  | ? O ?
  | . * X
  | . a .
  +------
  do replace(a)

# In the open.

LE9: territory alive shape=3 followup=2 reverse_followup=4  # Push on through a gap into territory.
  X ? ?
  O * a
  X ? ?
  if X_territory(a)

LE10: territory alive shape=3 reverse_followup=4  # Stop a push into territory.
  O ? ?
  X * a
  O ? ?
  if O_territory(a)

LE11: moyo alive shape=-1  # Jump ahead on the line between two moyos.
  . a . .
  O . * .
  . . . .
  . X . b
  if O_area_first(a) and X_area(b)

LE12: moyo alive shape=3 reverse_followup=4  # Hane on the line between two moyos.
  . a .
  O . .
  X * .
  . b .
  if O_moyo(a) and X_moyo(b)
