# Eye spaces that look settled but are not, because their walls are short of liberties.

VA1: 75  # A part of the wall can simply be captured.
  Y *
  if libs(Y) == 1 and goal(Y) and not ko(*) and (one_eye(*) or stones(Y) > 1)

VA2: 45 sacrifice anchor(W)  # Neither wall can approach the placement.
  --------+
  Y . * . |
  X . W . |
  O X . X |
  ? O Z X |
  if libs(Y) == 2 and libs(Z) == 2

VA3: 80  # An atari from outside on a part of the wall that cannot connect in time.
  * Y !
  if libs(Y) == 2 and owl_eye(!) and not owl_eye(*) and not defend(Y after O*)

VA4: 80  # The same, with the connection round the corner.
  * Y
  ? !
  if libs(Y) == 2 and owl_eye(!) and not owl_eye(*) and not defend(Y after O*)

VA5: 70 sacrifice  # An atari from inside that cannot be answered.
  Y *
  if owl_eye(*) and libs(Y) == 2 and goal(Y) and libs(O*) > 1 and not defend(Y after O*)

VA6: 75 sacrifice  # A throw-in that wins a part of the wall by a snapback.
  Y *
  O Z
  if libs(Y) == 2 and one_eye(*) and libs(O*) == 1 and not defend(Y after O*)

VA7: 80  # A double atari on the walls of an eye.
  Y * Z
  if libs(Y) == 2 and libs(Z) == 2 and not same_string(Y, Z) and one_eye(*)

VA8: 80  # A double atari at a cutting point of the wall.
  Y *
  ? Z
  if libs(Y) == 2 and libs(Z) == 2 and not same_string(Y, Z) and libs(O*) > 1

VA9: 60 sacrifice  # The dragon cannot answer in a row of four without putting itself in atari.
  X Y X
  . * !
  -----
  if libs(Y) <= 3 and eye_size(*) == 4 and two_eyes(*) and attack(Y after O* X!)

VA10: 65 sacrifice  # The centre of three stones that have no outside liberty.
  X Y X
  . * .
  . ! .
  -----
  if libs(Y) <= 3 and two_eyes(*) and attack(Y after O* X!)

VA11: 60 sacrifice  # Place next to a first-line stone that is cut off from the wall.
  O X X ?
  Y . * !
  -------
  if libs(Y) <= 2 and two_eyes(*) and owl_eye(!)

VA12: 60 sacrifice  # Place where the blocking stone has no time to cut.
  O Y .
  o . *
  -----
  if libs(Y) == 2 and two_eyes(*) and not attack(* after O*)

VA13: 55 sacrifice  # Threaten the cut behind a blocking stone with two liberties.
  ? O X
  O Y !
  ? . *
  -----
  if libs(Y) == 2 and two_eyes(*) and libs(O*) > 1

VA14: 60 sacrifice  # Atari inside, so that connecting fills the other eye.
  Y *
  ! Z
  if libs(Y) == 2 and owl_eye(*) and owl_eye(!) and eye_size(*) <= 4 and libs(O*) > 1
    and not same_string(Y, Z)

VA15: 60 sacrifice  # A hane that is also a deadly atari.
  O Y ?
  . * a
  -----
  if libs(Y) == 2 and owl_eye(a) and libs(O*) > 1 and not defend(Y after O*)

VA16: 65 sacrifice  # A short string cannot block the placement without being captured.
  O ? ?
  Y ! *
  if libs(Y) == 2 and owl_eye(!) and two_eyes(*) and libs(O*) > 1 and attack(Y after O* X!)

VA17: 65 sacrifice  # The same, with the placement round the corner.
  Y !
  ? *
  if libs(Y) == 2 and owl_eye(!) and two_eyes(*) and libs(O*) > 1 and attack(Y after O* X!)

VA18: 60  # A peep at a short string that can no longer connect.
  Y ! Z
  ? * ?
  if libs(Y) == 2 and owl_eye(!) and not same_string(Y, Z) and not defend(Y after O*)
