# The small endgame on the first two lines. A pattern names a move at a border and the influence counts it;
# a minimum is given where a point is certain and the influence is apt to overlook it.

# ---- Closing the first line ----

EE1: territory alive anchor(P)  # Close a corridor at its mouth.
  ? P O x
  a b * x
  -------
  if marginal_eye(*) and proper_eye(a) and proper_eye(b) and not attack(P after X*)

EE2: territory alive  # Descend where the walls meet.
  P X
  * x
  ---

EE3: territory alive min_territory=0.5  # The descent saves the point that the hane would take.
  o P X
  a * .
  -----
  if not attack(X) and proper_eye(a) and max_eye_value(a) > 0 and not false_eye(a) and not O_territory(a) and safe(X*)

EE4: territory alive min_territory=0.5  # Block a push, with a point behind the block.
  ? O ?
  a * X
  -----
  if proper_eye(a) and max_eye_value(a) > 0 and not false_eye(a) and not attack(X) and libs(X*) > 1

EE5: territory alive  # Block a hane.
  o O
  * X
  ---

EE6: territory alive  # Block it even with an enemy stone above.
  ? O
  * X
  ---
  if not O_territory(*) and libs(O*) > 2

EE7: territory alive  # Pull back from a hane when short of liberties.
  * P
  a X
  ---
  if not safe(Oa) or attack(P after Oa)

EE8: territory alive  # Stop a crawl one point ahead of it.
  ? O ?
  * . X
  -----
  if not O_territory(*)

EE9: territory alive  # Give way by a point and block there.
  o . O
  * a X
  -----
  if not safe(Oa)

EE10: territory alive mutual min_territory=0.5  # One stone makes a point on the edge.
  ? O O
  O a *
  -----
  if max_eye_value(a) > 0 and not O_territory(a) and not O_territory(*)

EE11: territory alive  # Stop a jump with the diagonal move.
  O . .
  . * X
  -----

EE12: territory alive  # The diagonal move takes the ground between two walls.
  O . X
  . * .
  -----

EE13: territory alive  # Descend before the other side slides in.
  O . X
  * . .
  -----
  if not O_territory(*)

# ---- Pushing in on the first line ----

EE14: territory alive min_territory=1  # Hane and connect.
  P X x
  b * a
  -----
  if proper_eye(a) and X_territory(a) and not attack(P after O* Xa Ob) and not attack(* after O* Xa Ob)

EE15: territory alive  # Hane.
  O X
  o *
  ---

EE16: territory alive followup=3 reverse_followup=1  # The hane is sente if the block leaves a cut.
  P Y c ?
  b * a .
  -------
  if not attack(c after O* Xa Ob Oc) and not attack(* after O* Xa Ob)

EE17: territory alive min_territory=2 followup=4  # The hane cannot be blocked.
  P Y . ?
  b * a .
  -------
  if proper_eye(a) and libs(Y) <= 3 and not attack(Y) and attack(Y after O* Xa)

EE18: territory alive min_territory=0.5  # Push, and take the point on which he blocks.
  ? X ?
  O * a
  -----
  if proper_eye(a) and max_eye_value(a) > 0 and not false_eye(a) and not false_eye(*)

EE19: territory alive min_territory=0.8 followup=1  # Push into a corridor.
  ? X X ?
  O * a b
  -------
  if marginal_eye(*) and proper_eye(a) and proper_eye(b)

EE20: territory alive followup=3  # The push is sente if the block leaves a cut.
  ? X c ?
  O * a .
  -------
  if not attack(c after O* Xa Oc)

EE21: territory alive  # Crawl on past his last stone.
  X .
  O *
  ---

EE22: territory alive  # Jump under a stone that cannot cut the jump off.
  ? X ?
  O a *
  -----
  if attack(a after O* Xa)

EE23: territory alive  # Jump along the edge to the foot of his wall.
  ? . X
  O . *
  -----
  if libs(O) > 2 and not disconnect(O, * after O*)

EE24: territory alive  # The small monkey jump.
  O . X
  . . *
  -----
  if libs(O) > 2 and not disconnect(O, * after O*)

EE25: territory alive followup=2  # The monkey jump.
  ? y z w ?
  P . . . x
  . . . * .
  ---------
  if X_at(y, z, w) and libs(P) > 2 and not disconnect(P, * after O*)

# ---- The second line ----

EE26: territory alive min_territory=1  # Descend from the third line.
  o O X
  a * x
  . . .
  -----
  if O_moyo(a) and not O_territory(a) and safe(X*)

EE27: territory alive min_territory=2  # Hane and connect on the second line.
  P X x
  b * a
  . . .
  -----
  if X_territory(a) and not attack(* after O* Xa Ob)

EE28: territory alive min_territory=1  # Crawl under his wall.
  ? X ?
  O * a
  ? . .
  -----
  if proper_eye(a) and X_territory(a)

EE29: territory alive min_territory=1  # Block a crawl.
  ? O ?
  a * X
  . . ?
  -----
  if proper_eye(a) and max_eye_value(a) > 0 and safe(X*)

EE30: territory alive  # The diagonal move between two stones on the third line.
  O . X
  . * .
  . . .
  -----
  if not attack(X)

EE31: territory alive  # Hane up from the first line.
  X *
  O .
  ---

EE32: territory alive followup=2  # Clamp a stone that cannot descend.
  ? x ?
  O Y *
  . a .
  -----
  if libs(Y) <= 3 and attack(a after O* Xa)

EE33: territory alive followup=1  # Push up between two stones.
  X * X
  ? O ?
  -----

# ---- Protecting ----

EE34: territory defend alive  # Connect behind a block before the cut comes.
  o * P
  ? Q x
  -----
  if not same_string(P, Q) and safe(X*)

EE35: territory alive  # Connect a hane.
  P X
  * Q
  ---
  if not same_string(P, Q) and libs(Q) <= 2

EE36: territory defend alive  # Guard the cut with a tiger's mouth on the edge.
  . a P X
  * . Q x
  -------
  if not same_string(P, Q) and safe(Xa) and prevents(O*, a)

EE37: alive reverse_followup=3  # A descent that takes away a sente hane.
  . c P X
  . b * a
  -------
  if libs(P) > 1 and not attack(c after X* Ob Xa Xc) and not attack(* after X* Ob Xa)

EE38: alive reverse_followup=2  # A block that takes away a sente push.
  ? c O ?
  . a * X
  -------
  if libs(X*) > 1 and not attack(c after X* Oa Xc)

EE39: sacrifice O_alive followup=1  # Throw in: he must fill a point after the capture.
  O Y x
  O * Z
  -----
  if libs(Z) == 2 and not same_string(Y, Z) and not attack(Z) and attack(Z after O*)

EE40: X_alive reverse_followup=1  # Take away that throw-in.
  X P o
  X * Q
  -----
  if libs(Q) == 2 and not same_string(P, Q) and not attack(Q) and attack(Q after X*)

# ---- In the corner ----

EE41: territory alive min_territory=0.5  # Make the corner point.
  | O ?
  | a *
  +----
  if half_eye(a) and not O_territory(a) and libs(X*) > 1

EE42: territory alive min_territory=0.5  # Block, and the corner is a point.
  | O O ?
  | a * X
  +------
  if libs(X*) > 1

EE43: territory alive min_territory=0.5  # Push, and it is none.
  | X X ?
  | a * O
  +------
  if max_eye_value(a) > 0

EE44: territory alive min_territory=1  # The hane takes the corner point.
  | X X O
  | a * o
  +------
  if max_eye_value(a) > 0

EE45: territory alive min_territory=1  # The descent keeps it.
  | O O X
  | a * x
  +------
  if safe(X*)

EE46: territory alive followup=2  # Hane at the 2-1 point, where a block in the corner is no use.
  | ? x ?
  | a Y P
  | . * o
  +------
  if libs(Y) <= 3

EE47: territory alive reverse_followup=2  # Take the 2-1 point first.
  | ? o ?
  | . P X
  | . * x
  +------
  if safe(X*)

EE48: territory alive followup=2  # Hane round the corner.
  | ? x ?
  | * X O
  | . O .
  +------

EE49: territory alive  # Hold the other 2-1 point when he has one.
  | ? O ?
  | * . X
  | . X ?
  +------

EE50: territory alive  # Stop a crawl in the corner itself.
  | . O ?
  | * . X
  +------
  if not O_territory(*)

EE51: territory alive followup=3  # Placement at the 2-1 point, linked to the outside.
  | x X X ?
  | . . X O
  | . * a b
  +--------
  if libs(O) > 2 and not disconnect(O, * after O*)

EE52: territory alive reverse_followup=3  # Guard against that placement.
  | o O O ?
  | . . O X
  | . * . .
  +--------
  if not disconnect(X, * after X*)

EE53: territory alive followup=3  # Clamp at the 2-2 point.
  | x X ? ?
  | . * X O
  | . . a .
  +--------
  if attack(a after O* Xa)

EE54: territory alive reverse_followup=3  # Guard against the clamp.
  | o O ? ?
  | . * P X
  | . . a .
  +--------
  if safe(X*) and not attack(a after X* Oa) and attack(P after X*)

EE55: territory alive followup=2  # Slide to the 2-1 point.
  | ? x X ?
  | . . . O
  | . * . .
  +--------
  if libs(O) > 2 and not disconnect(O, * after O*)

EE56: territory alive  # Stop the slide at the 2-2 point.
  | ? o O ?
  | . * . X
  | . . . .
  +--------
  if not O_territory(*)

EE57: territory alive followup=2  # Crawl to the 2-2 point.
  | ? X ?
  | . * O
  | . . .
  +------

EE58: territory sacrifice X_alive  # Throw in at the corner to start a ko.
  | Y O
  | * Z
  +----
  if libs(Z) == 2 and libs(Y) > 1 and not attack(Z) and attack(Z after O*)

EE59: territory alive  # Connect in the corner before it becomes a ko.
  | P X
  | * Q
  +----
  if not same_string(P, Q) and (libs(P) == 2 or libs(Q) == 2)

EE60: territory alive min_territory=1  # Give way to the 2-2 point when the block does not hold.
  | O O O X
  | . * a X
  | . . b x
  +--------
  if not O_territory(*) and not safe(Oa)

EE61: territory alive  # Take the corner from the stone on the 1-2 point.
  | X O ?
  | * . O
  +------
  if libs(X) <= 2 and not O_territory(*)
