# Points that look like territory and will end up with a stone on them. O moves first, so X also loses what O
# can force him to fill, and O only what he must fill in any case.

# ---- False eyes ----

Nonterritory1: non_territory  # Two diagonals on one side.
  O y O
  X p X
  do if not false_eye_territory(y) then O_non_territory(y), if not false_eye_territory(p) then X_non_territory(p)

Nonterritory2: non_territory  # Two opposite diagonals.
  X P ?
  Q a o
  ? o X
  if libs(Q) <= 3 and not same_string(P, Q) and not false_eye_territory(a)
  do O_non_territory(a)

Nonterritory3: non_territory
  O Y ?
  Z a x
  ? x O
  if libs(Z) <= 3 and not same_string(Y, Z) and not false_eye_territory(a)
  do X_non_territory(a)

Nonterritory4: non_territory  # On the edge one diagonal is enough.
  X P ?
  Q a o
  -----
  if libs(Q) <= 2 and not same_string(P, Q) and not false_eye_territory(a)
  do O_non_territory(a)

Nonterritory5: non_territory
  O Y ?
  Z a x
  -----
  if libs(Z) <= 2 and not same_string(Y, Z) and not false_eye_territory(a)
  do X_non_territory(a)

Nonterritory6: non_territory  # And in the corner.
  | P X
  | a Q
  +----
  if not same_string(P, Q) and not false_eye_territory(a)
  do O_non_territory(a)

Nonterritory7: non_territory
  | Y O
  | a Z
  +----
  if not same_string(Y, Z) and not false_eye_territory(a)
  do X_non_territory(a)

# ---- Half eyes: O takes the last diagonal ----

Nonterritory8: non_territory
  O ? ?
  b Y O
  Z a X
  if not same_string(Y, Z) and not false_eye_territory(a) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory9: non_territory  # The two diagonals are opposite.
  O ? ?
  b Y ?
  Z a X
  ? X O
  if not same_string(Y, Z) and not false_eye_territory(a) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory10: non_territory  # From the side.
  O b Y O
  ? Z a X
  if not same_string(Y, Z) and not false_eye_territory(a) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory11: non_territory  # On the edge, from above.
  O ? ?
  b Y ?
  Z a X
  -----
  if not same_string(Y, Z) and not false_eye_territory(a) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory12: non_territory  # On the edge, from the side.
  O b Y ?
  ? Z a x
  -------
  if not same_string(Y, Z) and not false_eye_territory(a) and libs(Ob) > 1
  do X_non_territory(a)

# ---- Neutral points: the side with more stones around one does not own it ----

Nonterritory13: non_territory  # Between two stones.
  O a X
  do O_non_territory(a), X_non_territory(a)

Nonterritory14: non_territory  # In the mouth of a jump.
  ? X ?
  O a O
  do O_non_territory(a)

Nonterritory15: non_territory
  ? O ?
  X a X
  do X_non_territory(a)

Nonterritory16: non_territory  # In the bend of a wall.
  O O
  X a
  do O_non_territory(a)

Nonterritory17: non_territory
  X X
  O a
  do X_non_territory(a)

# ---- Cutting points ----

Nonterritory18: non_territory  # A cut that works must be protected.
  X P
  Q a
  if not same_string(P, Q) and libs(Xa) > 1 and safe(Xa)
  do O_non_territory(a)

Nonterritory19: non_territory  # So must one that works once the outside liberty is filled.
  ? X P
  ? Q a
  X b ?
  if libs(Q) <= 3 and not same_string(P, Q) and libs(Xb) > 2 and not attack(a after Xb Xa)
  do O_non_territory(a)

Nonterritory20: non_territory
  ? O Y
  ? Z a
  O b ?
  if libs(Z) <= 3 and not same_string(Y, Z) and libs(Ob) > 2 and not attack(a after Ob Oa)
  do X_non_territory(a)

Nonterritory21: non_territory  # The outside liberty is next to the cutting stone.
  X X P
  b Q a
  if libs(Q) <= 3 and not same_string(P, Q) and libs(Xb) > 2 and not attack(a after Xb Xa)
  do O_non_territory(a)

Nonterritory22: non_territory
  O O Y
  b Z a
  if libs(Z) <= 3 and not same_string(Y, Z) and libs(Ob) > 2 and not attack(a after Ob Oa)
  do X_non_territory(a)

Nonterritory23: non_territory  # The cutting stone itself is yet to come, by filling a neutral point.
  X b P
  ? Q a
  if libs(Q) <= 3 and not same_string(P, Q) and libs(Xb) > 1 and not attack(a after Xb Xa)
  do O_non_territory(a)

Nonterritory24: non_territory
  O b Y
  ? Z a
  if libs(Z) <= 3 and not same_string(Y, Z) and libs(Oa) > 1 and libs(Ob) > 1 and not attack(a after Ob Oa)
  do X_non_territory(a)

# ---- Connections against atari ----

Nonterritory25: non_territory  # The atari is round the corner from the connection.
  X b ?
  ? Q a
  if libs(Q) == 2 and libs(Oa) > 3 and libs(Xb) > 1
  do O_non_territory(a)

Nonterritory26: non_territory  # The atari comes from the side.
  X ? P
  b Q a
  if libs(Q) == 2 and not same_string(P, Q) and libs(Xb) > 1
  do O_non_territory(a)

Nonterritory27: non_territory
  O ? Y
  b Z a
  if libs(Z) == 2 and not same_string(Y, Z) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory28: non_territory  # From straight ahead.
  X b Q a
  if libs(Q) == 2 and libs(Oa) > 3 and libs(Xb) > 1
  do O_non_territory(a)

Nonterritory29: non_territory
  O b Z a
  if libs(Z) == 2 and libs(Xa) > 2 and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory30: non_territory  # The connection is across a one-point jump.
  b ? ?
  Q a P
  X ? ?
  if libs(Q) == 2 and not same_string(P, Q) and libs(Xb) > 2
  do O_non_territory(a)

Nonterritory31: non_territory
  b ? ?
  Z a Y
  O ? ?
  if libs(Z) == 2 and not same_string(Y, Z) and libs(Ob) > 2
  do X_non_territory(a)

Nonterritory32: non_territory  # Round the corner, as for O above.
  O b ?
  ? Z a
  if libs(Z) == 2 and libs(Xa) > 2 and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory33: non_territory  # Two neutral liberties and the connection.
  X b ?
  c Q a
  ? ? P
  if libs(Q) == 3 and not same_string(P, Q) and libs(Xb) > 2 and libs(Xc) > 2
  do O_non_territory(a)

Nonterritory34: non_territory
  O b ?
  c Z a
  ? ? Y
  if libs(Z) == 3 and not same_string(Y, Z) and libs(Ob) > 2 and libs(Oc) > 2
  do X_non_territory(a)

Nonterritory35: non_territory  # A string in atari connects, or takes, on its last liberty.
  P a
  if libs(P) == 1
  do O_non_territory(a)

Nonterritory36: non_territory
  Y a
  if libs(Y) == 1
  do X_non_territory(a)

# ---- Blocks that O can force ----

Nonterritory37: non_territory  # After a push into a jump.
  ? O ?
  X a X
  ? b ?
  if libs(Oa) > 2
  do X_non_territory(b)

Nonterritory38: non_territory  # After a push into a bend.
  ? X ?
  O a X
  ? b ?
  if libs(Oa) > 1
  do X_non_territory(b)

Nonterritory39: non_territory  # After a push along the first line.
  ? X ?
  O a b
  -----
  if libs(Oa) > 2
  do X_non_territory(b)

Nonterritory40: non_territory  # After a push along a wall, which has to bend.
  X X X
  O a b
  if libs(Oa) > 2
  do X_non_territory(b)

Nonterritory41: non_territory  # After the hane on the first line.
  P X ?
  o a b
  -----
  if libs(P) > 2 and libs(Oa) > 1
  do X_non_territory(a, b)

Nonterritory42: non_territory  # After a crawl on the second line, the block and the point below it.
  ? X ?
  O a b
  ? . c
  -----
  if libs(Oa) > 2
  do X_non_territory(b, c)

Nonterritory43: non_territory  # After the hane on the second line.
  P X ?
  o a b
  ? . c
  -----
  if libs(P) > 2 and libs(Oa) > 2
  do X_non_territory(b, c)

Nonterritory44: non_territory  # After the diagonal move to the first line.
  P c X
  . a b
  -----
  if libs(P) > 2 and libs(Oa) > 2
  do X_non_territory(a, b, c)

Nonterritory45: non_territory  # After a push into a two-point jump.
  ? O ? ?
  X a c X
  ? b ? ?
  if libs(Oa) > 2
  do X_non_territory(b, c)

# ---- And the connections that those blocks need ----

Nonterritory46: non_territory  # Hane, block, connect, connect.
  P X c ?
  d a b .
  -------
  if libs(P) > 2 and not attack(c after Oa Xb Od Oc)
  do X_non_territory(c)

Nonterritory47: non_territory  # The same on the second line.
  P X c ?
  d a b .
  ? . . ?
  -------
  if libs(P) > 2 and not attack(c after Oa Xb Od Oc)
  do X_non_territory(c)

Nonterritory48: non_territory  # Push, block, connect.
  ? X c ?
  O a b .
  -------
  if libs(Oa) > 2 and not attack(c after Oa Xb Oc)
  do X_non_territory(c)

Nonterritory49: non_territory  # O's own block of a hane needs one too.
  X O c ?
  d X b .
  -------
  if not attack(c after Ob Xd Xc)
  do O_non_territory(c)

Nonterritory50: non_territory  # The same on the second line.
  X O c ?
  d X b .
  ? . . ?
  -------
  if not attack(c after Ob Xd Xc)
  do O_non_territory(c)

Nonterritory51: non_territory  # And his block of a push.
  ? O c ?
  X X b .
  -------
  if not attack(c after Ob Xc)
  do O_non_territory(c)

Nonterritory52: non_territory  # And his block of a crawl on the second line.
  ? O c ?
  X X b .
  ? . . ?
  -------
  if not attack(c after Ob Xc)
  do O_non_territory(c)

Nonterritory53: non_territory  # What it takes to stop a monkey jump.
  ? ? ? O o ?
  X . a b c o
  . . . X d o
  -----------
  do O_non_territory(a, b, c, d)

# ---- Hanes that have yet to connect ----

Nonterritory54: non_territory  # On the second line, O ataris from outside and X connects.
  ? O Y
  b Z a
  ? . ?
  -----
  if libs(Z) == 3 and not same_string(Y, Z) and libs(Ob) > 2
  do X_non_territory(a)

Nonterritory55: non_territory  # A diagonal move to the first line must be connected in the end.
  X b P
  c Q a
  -----
  if libs(Q) == 3 and not same_string(P, Q)
  do O_non_territory(a)

Nonterritory56: non_territory
  O b Y
  c Z a
  -----
  if libs(Z) == 3 and not same_string(Y, Z) and libs(Ob) > 1
  do X_non_territory(a)

Nonterritory57: non_territory  # A jump on the first line is pushed at and connected.
  O c ?
  Z a Y
  -----
  if not same_string(Y, Z) and libs(Oc) > 1
  do X_non_territory(a)

Nonterritory58: non_territory  # A peep at a jump is answered by connecting.
  O b ?
  Z a Y
  if libs(Z) <= 3 and not same_string(Y, Z) and libs(Ob) > 2
  do X_non_territory(a)

Nonterritory59: non_territory  # A bamboo joint is filled when it is pushed into.
  X X ?
  b a O
  X X ?
  do X_non_territory(a, b)

Nonterritory60: non_territory  # O's own, if X stands at both ends.
  ? O O ?
  X a b X
  ? O O ?
  do O_non_territory(a, b)

# ---- Prisoners that have to be taken off ----

Nonterritory61: non_territory unchecked  # A neighbour that can be ataried forces the capture.
  b P Y a
  if libs(Y) == 1 and libs(P) == 2 and prisoner(Y) and libs(Xb) > 2
  do O_non_territory(a)

Nonterritory62: non_territory unchecked
  b Y P a
  if libs(P) == 1 and libs(Y) == 2 and prisoner(P) and libs(Ob) > 2
  do X_non_territory(a)

Nonterritory63: non_territory unchecked  # The same round a corner.
  b P Y
  ? ? a
  if libs(Y) == 1 and libs(P) == 2 and prisoner(Y) and libs(Xb) > 2
  do O_non_territory(a)

Nonterritory64: non_territory unchecked
  b Y P
  ? ? a
  if libs(P) == 1 and libs(Y) == 2 and prisoner(P) and libs(Ob) > 2
  do X_non_territory(a)

Nonterritory65: non_territory unchecked  # The point of a stone taken in ko will be filled.
  ? O X
  O Y a
  ? O X
  if ko(Y)
  do O_non_territory(Y)

Nonterritory66: non_territory unchecked
  ? X O
  X P a
  ? X O
  if ko(P)
  do X_non_territory(P)

Nonterritory67: non_territory unchecked  # The same on the edge.
  ? O X
  O Y a
  -----
  if ko(Y)
  do O_non_territory(Y)

Nonterritory68: non_territory unchecked
  ? X O
  X P a
  -----
  if ko(P)
  do X_non_territory(P)
