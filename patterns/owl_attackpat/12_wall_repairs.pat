# Looking after the surrounding stones, whose capture would give eyes or a way out.

A1201: 95  # Run out of atari with stones that are worth two eyes.
  X P *
  if libs(P) == 1 and lunch_eyes(P) > 1 and libs(O*) > 2

A1202: 99  # The same, turning aside.
  X P
  ? *
  if libs(P) == 1 and lunch_eyes(P) > 1 and libs(O*) > 2

A1203: 81  # Extend a surrounding string that could be caught.
  X P *
  if libs(P) == 2 and lunch(P) and lunch_eyes(P) > 0 and defends(*, P)

A1204: 82  # Turn with a surrounding string that could be caught.
  X P
  ? *
  if libs(P) == 2 and lunch(P) and lunch_eyes(P) > 0 and defends(*, P)

A1205: 70 mutual  # Connect at the cutting point when one side is short of liberties.
  X P
  Q *
  if not same_string(P, Q) and libs(P) <= 2 and libs(O*) > 2

A1206: 60 mutual  # Connect where the dragon could cut safely.
  X P
  Q *
  if not same_string(P, Q) and libs(P) == 3

A1207: 71  # Guard the cutting point with a hanging connection.
  X P ?
  Q a *
  if libs(P) <= 3 and libs(Q) <= 3 and not same_string(P, Q) and safe(Xa) and prevents(O*, a)

A1208: 76 mutual  # Connect a weak stone of the wall against the peep.
  ? X ?
  P * Q
  if not same_string(P, Q) and libs(P) <= 2 and libs(O*) > 2

A1209: 92  # Save a surrounding string by an atari on its neighbour.
  P Y *
  if libs(P) == 2 and libs(Y) == 2 and lunch(P) and defends(*, P)

A1210: 85  # Capture the stone that has cut the wall.
  X P ?
  O Y *
  if not goal(Y) and libs(Y) == 2 and not defend(Y after O*)

A1211: 80  # Pull a stone out of atari when its neighbour is short of liberties too.
  Y P *
  if libs(P) == 1 and libs(Y) <= 3 and libs(O*) > 2 and not ko(*)

A1212: 80  # Turn out of atari against such a neighbour.
  Y P
  ? *
  if libs(P) == 1 and libs(Y) <= 3 and libs(O*) > 2 and not ko(*)

A1213: 68  # Gain liberties for a surrounding string that would lose the race.
  X P
  ? *
  if libs(P) == 3 and lunch(P) and defends(*, P)

A1214: 66 maybe_detached escape  # Bring a threatened string out with a diagonal move.
  X P ?
  ? . *
  if libs(P) <= 3 and lunch(P) and defends(*, P)

A1215: 64 maybe_detached escape  # Bring it out with a jump.
  X P . *
  if libs(P) <= 3 and lunch(P) and defends(*, P)

A1216: 72  # Win the race against the stones that threaten the wall.
  P Y
  ? *
  if libs(P) <= 3 and libs(Y) <= libs(P) and not goal(Y) and lunch(P) and attacks(*, Y)
