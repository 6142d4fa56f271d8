# Winning stones of the dragon, and using its shortage of liberties.

A801: 87  # Capture a large part of the dragon.
  Y *
  if libs(Y) == 1 and goal(Y) and stones(Y) > 2

A802: 77 anchor(O)  # Capture a stone or two of the wall.
  O Y
  ? *
  if libs(Y) == 1 and goal(Y) and stones(Y) <= 2 and not ko(*)

A803: 74  # An atari that catches a part of the dragon.
  Y *
  if libs(Y) == 2 and goal(Y) and stones(Y) > 1 and not defend(Y after O*)

A804: 44 anchor(O)  # An atari that catches a single stone of it.
  O Y
  ? *
  if libs(Y) == 2 and goal(Y) and stones(Y) == 1 and not defend(Y after O*)

A805: 50 anchor(O)  # Begin to catch a large string that has three liberties.
  Y *
  O ?
  if libs(Y) == 3 and goal(Y) and stones(Y) > 2 and attacks(*, Y)

A806: 79  # Atari from outside, so that the dragon must fill its own eye space.
  * Y a
  if libs(Y) == 2 and owl_eye(a) and not owl_eye(*)

A807: 59  # The same atari, with the eye point round the corner.
  * Y
  ? a
  if libs(Y) == 2 and owl_eye(a) and not owl_eye(*)

A808: 69  # A double atari between two strings.
  Y * Z
  if libs(Y) == 2 and libs(Z) == 2 and not same_string(Y, Z)

A809: 63  # A double atari at the cutting point.
  Y *
  ? Z
  if libs(Y) == 2 and libs(Z) == 2 and not same_string(Y, Z)

A810: 68 sacrifice  # A throw-in that leads to a snapback or a squeeze.
  Y *
  ? Z
  if libs(Y) == 2 and libs(O*) == 1 and not defend(Y after O*)

A811: 82  # Catch a part of the dragon in a net.
  Y .
  . *
  if libs(Y) == 2 and goal(Y) and not defend(Y after O*)

A812: 89 sacrifice  # Atari from inside the eye space.
  Y *
  if libs(Y) == 2 and owl_eye(*) and libs(O*) > 1 and stones(Y) > 2

A813: 41 anchor(O)  # Fill an outside liberty, so that the wall can no longer approach.
  Y ?
  * O
  if libs(Y) == 3 and goal(Y) and stones(Y) > 3 and not one_eye(*)

A814: 49 anchor(O)  # Any safe atari takes away shape.
  O Y *
  if libs(Y) == 2 and goal(Y) and libs(O*) > 1

A815: 79  # Capture the stone that threatens one of the surrounding strings.
  P Y *
  if libs(Y) == 1 and libs(P) <= 2

A816: 70  # Drive a stone on the second line down to the edge.
  ? O ?
  O Y *
  ? . .
  -----
  if libs(Y) == 2 and not defend(Y after O*)

A817: 59  # Atari from underneath.
  O Y
  . *
  ---
  if libs(Y) == 2

A818: 49  # Atari a stone on the first line from the side.
  ? O
  * Y
  ---
  if libs(Y) == 2 and goal(Y)

A819: 80  # Peep where a string with two liberties has to connect: it is too late.
  Y a Z
  ? * ?
  if libs(Y) == 2 and not same_string(Y, Z) and libs(O*) > 1 and not defend(Y after O*)

A820: 76  # Take away the liberties that a string would gain by extending.
  Y a
  O *
  if libs(Y) == 2 and stones(Y) > 1 and libs(O*) > 1 and not defend(Y after O*)

A821: 72  # Jump to the point on which a short string would come out.
  Y a *
  O ? ?
  if libs(Y) == 2 and stones(Y) > 1 and libs(O*) > 1 and not defend(Y after O*)

A822: 70  # Cut with an atari.
  Y *
  O Z
  if libs(Y) == 2 and libs(O*) > 1 and not same_string(Y, Z)
