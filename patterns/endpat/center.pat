# The small endgame away from the edge. The first patterns name every point at which two walls touch, so that no
# border is left open for want of a reason; the influence says what each is worth.

# ---- Where the walls touch ----

CE1: territory alive  # The gap between two stones that face each other.
  O * X

CE2: territory alive  # Bend, block or push.
  O *
  ? X

CE3: territory alive  # Extend alongside his stone.
  O X
  * .

CE4: territory alive  # Hane.
  O X
  . *

CE5: territory alive  # Stretch out into open ground.
  O *
  . .
  if not O_territory(*) and (not O_moyo(*) or marginal_eye(*))

CE6: territory alive  # The diagonal move into open ground.
  O .
  . *
  if not O_moyo(*)

CE7: territory alive  # Step up to the shoulder of his stone.
  ? . X
  O * .
  if not O_territory(*)

CE8: territory alive  # Attach from the diagonal.
  O . ?
  . * X

CE9: territory alive  # Stop one point short of him.
  O * . X
  if not O_territory(*)

CE10: territory alive  # Jump into his ground.
  ? . ?
  O . *
  ? . ?
  if X_moyo(*) and not disconnect(O, * after O*)

# ---- Making a point ----

CE11: territory alive min_territory=0.5  # Block the mouth of a jump.
  ? O ?
  a * X
  ? O ?
  if proper_eye(a) and max_eye_value(a) > 0 and not false_eye(a) and not attack(X) and libs(X*) > 1

CE12: territory alive mutual min_territory=0.5  # Close the fourth side of a point.
  ? O ?
  O a *
  ? O ?
  if max_eye_value(a) > 0 and marginal_eye(*) and not O_territory(a) and not O_territory(*)

CE13: territory alive min_territory=0.5  # Bend, with a point behind.
  ? X
  O *
  ? a
  if not attack(X) and proper_eye(a) and O_moyo(a) and marginal_eye(*) and not false_eye(a) and libs(X*) > 1

CE14: territory alive min_territory=0.8 reverse_followup=1  # Close a corridor.
  O O O ?
  b a * X
  O O o ?
  if proper_eye(a) and proper_eye(b) and not attack(X) and libs(X*) > 1

CE15: territory alive  # Fill a jump that he could wedge into.
  O * O
  if not O_territory(*) and safe(X*)

CE16: territory alive  # Close a knight's move.
  O * ?
  ? . O
  if not O_territory(*)

CE17: territory alive  # Close a two-point jump.
  O * . O
  if not O_territory(*)

CE18: territory alive  # Close a diagonal jump.
  O . ?
  . * .
  ? . O
  if not O_territory(*)

CE19: territory alive  # Connect where he could cut.
  P X
  * Q
  if not same_string(P, Q) and safe(X*)

CE20: territory alive  # Answer a peep from behind, where the solid connection makes less.
  ? X ?
  P . Q
  . * .
  if not same_string(P, Q) and not O_territory(*)

# ---- Taking a point away ----

CE21: territory alive min_territory=0.5  # Push into a jump.
  ? X ?
  O * a
  ? X ?
  if proper_eye(a) and max_eye_value(a) > 0 and not false_eye(a)

CE22: territory alive mutual min_territory=0.5  # Take the fourth side of his point.
  ? X ?
  X a *
  ? X ?
  if not X_false_eye(a) and max_eye_value(a) > 0 and marginal_eye(*)

CE23: territory alive mutual min_territory=0.5  # Push into a bend.
  ? O
  X *
  ? a
  if proper_eye(a) and X_moyo(a) and marginal_eye(*) and not false_eye(a)

CE24: territory alive min_territory=0.8 followup=1  # Push into a corridor.
  X X X ?
  b a * O
  X X x ?
  if proper_eye(a) and proper_eye(b)

CE25: territory alive followup=3  # A push that he cannot block.
  ? O ?
  Y * Z
  . a .
  if not same_string(Y, Z) and X_moyo(a) and break_through(Y, a, Z after O* Xa)

CE26: territory alive followup=2  # Take the diagonal: he must connect.
  O ? ?
  * Y ?
  Z a ?
  if not same_string(Y, Z) and proper_eye(a) and not attack(a after O* Oa)

CE27: territory alive  # Wedge.
  X * X
  if not X_territory(*)

CE28: territory alive  # Cut.
  Y O
  * Z
  if not same_string(Y, Z) and not X_territory(*)

CE29: territory alive mutual min_territory=0.1  # Atari, so that he fills a point of his own.
  O * Y a
  if libs(Y) == 2 and proper_eye(a) and libs(O*) > 2

# ---- The order of the last moves ----

CE30: territory alive mutual min_territory=0.1  # Take the liberty with which he would make us fill a point.
  X * P a
  if libs(P) == 2 and proper_eye(a) and libs(O*) > 2

# Where two safe links cross there is nothing but a neutral point.
CE31: territory alive mutual min_territory=0.1 max_territory=0.1
  ? Y ?
  P * Q
  ? Z ?
  if same_dragon(P, Q) and same_dragon(Y, Z) and alive(Y) and libs(P) > 3 and libs(Q) > 3 and libs(Y) > 3
    and libs(Z) > 3

CE32: X_alive reverse_followup=1  # His move here would be atari.
  X * P
  if libs(P) == 2 and libs(O*) > 2 and not dead(P) and safe(X*)

CE33: sacrifice O_alive followup=1  # Throw in at a false eye, where he is short of liberties.
  O Y ?
  Z * X
  ? X O
  if not same_string(Y, Z) and libs(Z) == 2 and not attack(Z) and attack(Z after O*)
