# Captures that do not begin on a liberty. Tactical reading stops at the first move that works, and the
# liberties are tried anyway; these give move generation the other ways to choose from.

# ---- Nets ----

Attack1:  # The net.
  Y .
  . *
  if libs(Y) == 2

Attack2:  # The loose net, on a string with a third liberty.
  O ? ?
  Y . ?
  . * .
  if libs(Y) == 3

Attack3:  # The knight's net.
  O . ?
  Y . .
  . . *
  if libs(Y) == 2

Attack4:  # Jump in front of the way out.
  O . ?
  Y . *
  if libs(Y) == 2

Attack5:  # The same with both sides guarded, against three liberties.
  ? O ?
  Y . *
  ? o ?
  if libs(Y) == 3

Attack6:  # Net a stone in atari instead of taking it.
  ? O ?
  O Y .
  ? O *
  if libs(Y) == 1

# ---- On the edge ----

Attack7:  # Jump down in front of a string on the second line.
  O o ?
  Y . *
  ? . .
  -----
  if libs(Y) <= 3

Attack8:  # The placement under it.
  Y . ?
  . * .
  -----
  if libs(Y) == 3

Attack9:  # Cover a string on the first line.
  O * ?
  Y . .
  -----
  if libs(Y) <= 2

Attack10:  # Descend, so that it cannot approach from either side.
  Y O ?
  . * ?
  -----
  if libs(Y) <= 3

Attack15: anchor(Y)  # A string in atari cannot get away by connecting: take the point beyond.
  Y O X
  X . *
  -----
  if libs(Y) == 1

# ---- Shortage of liberties ----

Attack11:  # Cut off the connection before the atari.
  Y . *
  ? ? X
  if libs(Y) == 2

Attack12:  # Throw in where it would connect.
  Y . X
  ? X *
  if libs(Y) == 2

Attack13:  # First connect the stone that it could capture.
  Y P *
  if libs(Y) <= 3 and libs(P) <= 2

Attack14:  # The same round a corner.
  Y P
  ? *
  if libs(Y) <= 3 and libs(P) <= 2
