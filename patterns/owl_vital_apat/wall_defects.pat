# Eyes whose walls have a cutting point or a diagonal that does not hold.

VA21: 80  # A cut inside that wins a part of the wall.
  Y *
  O Z
  if one_eye(*) and not same_string(Y, Z) and (libs(Y) <= 3 or libs(Z) <= 3) and libs(O*) > 1
    and not defend_both(Y, Z after O*)

VA22: 65  # The diagonal of an eye on the edge counts as eye space, but a stone lives there.
  ? X *
  X a X
  -----
  if owl_eye(a) and owl_eye(*) and libs(O*) > 1

VA23: 65  # The same in the open, with the opposite diagonal lost.
  O X ?
  X a X
  ? X *
  if owl_eye(a) and owl_eye(*) and libs(O*) > 1

VA24: 65  # The same with the next diagonal lost.
  O X *
  X a X
  ? X ?
  if owl_eye(a) and owl_eye(*) and libs(O*) > 1

VA25: 75  # One point is the last diagonal of two eyes.
  a X ?
  X * X
  ? X b
  if diagonals(a) == 3 and diagonals(b) == 3

VA26: 75  # One point is the last diagonal of two eyes side by side.
  a X b
  X * X
  if diagonals(a) == 3 and diagonals(b) == 3

VA27: 55 sacrifice  # A throw-in shortens the row by a point.
  X X P
  a * Y
  -----
  if owl_eye(a) and owl_eye(*) and libs(Y) <= 2 and libs(P) > 1 and eye_size(a) <= 4

VA28: 50 sacrifice  # A throw-in between two cuts shortens the eye space.
  O X O
  X * X
  ? a ?
  if owl_eye(a) and owl_eye(*) and eye_size(a) <= 4

VA29: 60  # A peep from inside that cannot be caught.
  O ! X
  X * .
  . . .
  -----
  if owl_eye(*) and one_eye(*) and eye_size(*) <= 10 and not attack(* after O*)

VA30: 65  # A jump along the edge that cannot be cut off.
  ? X ?
  O ! *
  -----
  if owl_eye(*) and one_eye(*) and eye_size(*) <= 10 and not attack(* after O* X!)

VA31: 55  # A placement behind the hane that cannot be cut off.
  O X ?
  . ! *
  -----
  if owl_eye(*) and one_eye(*) and eye_size(*) <= 10 and not attack(* after O* X!)

VA32: 55  # A jump through the wall that lives even if the gap is closed.
  ? O ?
  X ! X
  ? * ?
  if owl_eye(*) and one_eye(*) and eye_size(*) <= 10 and not attack(* after O* X!)

VA33: 70  # Stones counted as prisoners get away by extending.
  X P *
  if owl_eye(P) and two_eyes(P) and libs(O*) > 2 and not attack(P after O*)

VA34: 70  # They get away by turning.
  X P
  ? *
  if owl_eye(P) and two_eyes(P) and libs(O*) > 2 and not attack(P after O*)

VA35: 85  # The stones inside the eye can capture a part of its wall.
  P Y *
  if owl_eye(P) and libs(Y) == 1

VA36: 50 sacrifice  # A second stone thrown in along the edge leaves a false eye.
  X X O
  * P !
  -----
  if owl_eye(P) and libs(O*) > 0 and eye_size(P) <= 3
