# Sente: moves that the opponent must answer, and moves that take such a move away from him.
# ---- Forcing moves ----

Sente1: alive followup=4  # A peep threatens to cut.
  ? . ?
  . * .
  Y a Z
  ? . ?
  if not same_string(Y, Z) and not X_territory(*)

Sente2: alive followup=4  # A peep at a cutting point.
  O Y ?
  Z a *
  ? . ?
  if not same_string(Y, Z) and not safe(Oa) and not attack(a after O* Oa)

Sente3: alive followup=5  # A push into a jump threatens to go through.
  ? O ?
  Y * Z
  ? a ?
  if X_moyo(a) and not same_string(Y, Z) and libs(O*) > 2

Sente4: alive followup=3  # A push at the waist of a knight's move threatens to split it.
  Y a ?
  O * Z
  if X_moyo(a) and not same_string(Y, Z)

Sente6: alive followup=6  # A hane that threatens to wrap round a short string.
  ? . ?
  . * a
  O Y ?
  if libs(Y) == 3 and libs(O*) > 2 and X_area(a)

Sente7: alive followup=4  # The hane on the second line threatens to crawl in.
  O Y x
  . * a
  . . .
  -----
  if X_moyo(a) and not attack(* after O* Xa)

Sente8: alive followup=3  # The hane on the first line, when the atari at a would follow.
  O Y a
  . * .
  -----
  if X_territory(a) and libs(Y) < 4

Sente9: alive followup=4  # The diagonal move on the second line threatens to jump in.
  O . X x
  . * . .
  . . . a
  -------
  if X_moyo(a)

Sente11: alive followup=1  # The descent threatens a monkey jump.
  O X x x
  * . . .
  . . . a
  -------
  if X_territory(a)

Sente12: alive followup=5  # A crawl into the opponent's ground must be blocked.
  ? X ?
  O * a
  . . .
  -----
  if X_moyo_first(a) and libs(O*) > 2

Sente14: alive followup=3  # Closing the way out threatens the life of a weak group.
  ? . . ?
  O . * .
  ? . . .
  ? ? Y ?
  if weakness(Y) > 0.6 and surrounded(Y)

# ---- Forestalling an atari ----

Sente13: alive  # Connect before the opponent gives atari at the cutting point.
  X P
  Q *
  if libs(P) == 2 and not same_string(P, Q) and safe(X*)
  do forestalls_atari(P)

Sente13b: alive defend shape=1  # Extend before an atari that would drive us into a ladder.
  ? X ?
  X P *
  ? a ?
  if libs(P) == 2 and libs(O*) > 3 and safe(X*) and attack(P after X* Oa) == WIN
  do forestalls_atari(P)

Sente13c: alive  # Extend a stone that is squeezed from both sides.
  ? X ?
  . P *
  ? X ?
  if libs(P) == 2 and libs(O*) > 3 and safe(X*)
  do forestalls_atari(P)

Sente13d: alive  # A tiger's mouth takes away the atari at the cutting point.
  X P ?
  Q a *
  ? . ?
  if libs(Q) == 2 and safe(Xa) and prevents(O*, a)
  do forestalls_atari(Q)

Sente13e: alive  # Extend two stones that have two liberties before the atari comes.
  ? X X ?
  X P O *
  ? X a ?
  if libs(P) == 2 and libs(O*) > 3 and safe(X*)
  do forestalls_atari(P)

Sente23: alive shape=1  # Take the point from which the opponent would threaten a string of three liberties.
  P *
  X .
  if libs(P) == 3 and stones(P) > 1 and libs(O*) > 3 and safe(X*) and attack(P after X*) == WIN
  do forestalls(P)

# ---- Taking away a forcing move ----

Sente15: alive reverse_followup=4  # Connect where a push would have to be blocked.
  ? X ?
  P * Q
  ? a ?
  if O_moyo(a) and not same_string(P, Q)

Sente16: alive reverse_followup=3  # Fill the waist of a knight's move before the push comes.
  P a ?
  X * Q
  if O_moyo(a) and not same_string(P, Q)

Sente17: alive reverse_followup=11  # Descend where the opponent's hane on the second line would be sente.
  X P o
  . * a
  . . .
  -----
  if O_moyo(a) and not attack(* after X* Oa)

Sente18: alive reverse_followup=5  # Block before the opponent crawls in with sente.
  ? O o
  X * a
  . . .
  -----
  if O_territory_first(a)

Sente19: alive reverse_followup=3  # Descend where the hane on the first line would be sente.
  X P a
  . * .
  -----
  if O_territory_first(a) and libs(P) < 4

Sente20: alive reverse_followup=3  # Hane first, where the opponent's hane would be sente.
  X P a
  * . .
  -----
  if O_territory_first(a) and libs(P) < 4

Sente21: alive reverse_followup=4  # Take the diagonal point on the second line before the opponent does.
  X . O o
  . * . .
  . . . a
  -------
  if O_moyo(a)

Sente25: alive reverse_followup=3  # Extend before a hane that would threaten to wrap round us.
  ? . ?
  . * a
  X P ?
  if libs(P) == 3 and O_area(a)

Sente26: alive reverse_followup=6  # Come out before the opponent closes the way with a threat to kill.
  ? . . ?
  X . * .
  ? . . .
  ? ? P ?
  if weakness(P) > 0.6 and surrounded(P)

Sente28: alive reverse_followup=4  # Block a stone whose next push would run into our territory.
  ? o ?
  O * a
  ? X ?
  if O_territory_first(a) and not O_territory(a)

Sente29: alive reverse_followup=6  # Close the gap behind a stone that has pushed in.
  O X O
  ? * ?
  ? a ?
  if O_moyo_first(a)

Sente30: alive followup=3  # Push on through the gap, into the opponent's ground.
  X O X
  ? * ?
  ? a ?
  if X_moyo_first(a)

# ---- Threats that are none ----

Sente22:  # An atari is no threat worth counting if the extension leaves our stones in trouble.
  ? O ?
  * Y a
  ? O ?
  if libs(Y) == 2 and not attack(Y) and attack(* after O* Xa)
  do ignore_threat(Y)

Sente31:  # An atari that is answered by connecting only fixes the opponent's shape.
  O Y *
  ? a X
  if libs(Y) == 2 and stones(Y) == 1 and libs(O*) < 3 and not attack(Y)
  do ignore_threat(Y)
