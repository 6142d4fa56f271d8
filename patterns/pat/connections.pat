# The ways to link two stones, ordered by how the move stands to each. The connection reader has the last word;
# a constraint reads the one line that usually decides, to spare it the hopeless cases. Stones of one dragon
# are linked already, so between them only the solid connections are offered.

# ---- Solid ----

Conn101: connect  # Fill a one-point jump.
  P * Q

Conn102: connect  # Connect at a cutting point.
  P X
  * Q

Conn103: connect  # Make a diagonal solid when it is short of liberties.
  P a
  * Q
  if libs(P) <= 2 or libs(Q) <= 2

# ---- Next to one stone, diagonal to the other ----

Conn201: connect  # Fill the waist of a knight's move.
  P * a
  ? b Q
  if not same_dragon(P, Q)

Conn202: connect  # Block a stone that leans on a knight's move.
  P * X
  ? a Q
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn203: connect  # Block a push into a knight's move.
  P * a
  ? X Q
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn204: connect  # Atari a cutting stone from between two enemies.
  P * Y
  ? Z Q
  if not same_dragon(P, Q) and attack_either(Y, Z after O*) and (libs(Y) <= 2 or libs(Z) <= 2)

Conn205: connect  # Turn towards a stone a jump away, past a peep.
  P * ?
  X a ?
  ? Q ?
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn206: connect  # Make a bamboo joint.
  P *
  a b
  Q O
  if not same_dragon(P, Q)

Conn207: connect  # Push up from below, so that the cut is a self-atari.
  P a
  b *
  X Q
  if not same_dragon(P, Q) and libs(Xb) <= 3

# ---- Next to one stone, a jump from the other ----

Conn301: connect  # Narrow a two-point jump in the open.
  ? . . .
  P * a Q
  ? . . .
  if not same_dragon(P, Q)

Conn302: connect  # Narrow it under a stone that peeps.
  ? X b ?
  P * a Q
  ? ? c ?
  if not same_dragon(P, Q) and (attack(a after O* Xa Ob) or attack(a after O* Xa Oc))

Conn303: connect  # Narrow it and block the push.
  ? ? X ?
  P * a Q
  ? c b d
  if not same_dragon(P, Q) and not break_through(*, b, Q after O* Xa Ob)

Conn304: connect  # The push runs into a wall.
  ? ? X ?
  P * a Q
  ? O b O
  if not same_dragon(P, Q) and libs(Xa) <= 4

Conn305: connect  # Turn a knight's move into a jump.
  P * ?
  ? a ?
  ? Q ?
  if not same_dragon(P, Q) and not dead(P) and not dead(Q) and libs(Xa) <= 4 and attack(a after O* Xa)

Conn306: connect  # Turn, and block the push from the side.
  P * c
  X a b
  ? Q d
  if not same_dragon(P, Q) and not break_through(*, b, Q after O* Xa Ob)

Conn307: connect  # Turn towards the peep; the push finds a tiger's mouth.
  P * ?
  c a X
  ? Q ?
  if not same_dragon(P, Q) and not attack(c after O* Xa Oc)

Conn308: connect  # Jump ahead of the waist; push and cut lose a stone.
  P a *
  c b Q
  if attack_either(a, c after O* Xa Ob Xc)

Conn309: connect  # Clamp the stone in the waist.
  P X *
  a b Q
  if not same_dragon(P, Q) and libs(X) <= 3 and attack(X after O*)

Conn310: connect  # Meet a peep with a tiger's mouth.
  ? X ?
  P a Q
  ? * ?
  if not same_dragon(P, Q) and attack(a after O* Xa)

# ---- Diagonal to both ----

Conn401: connect  # Back a one-point jump with a tiger's mouth.
  P . Q
  . * .
  if not same_dragon(P, Q)

Conn402: connect  # Atari a wedge.
  P Y Q
  a * b
  if not same_dragon(P, Q) and (attack(Y after O*) or not break_through(P, *, Q after O*))

Conn403: connect  # The eye of a diagonal jump.
  P . ?
  . * .
  ? . Q
  if not same_dragon(P, Q)

Conn404: connect  # Hane towards a stone on the diagonal.
  P X ?
  a * .
  ? . Q
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn405: connect  # Between two cutting stones, on the same side.
  P X ?
  a * X
  ? b Q
  if not same_dragon(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

Conn406: connect  # The same on opposite sides.
  P X ?
  a * b
  ? X Q
  if not same_dragon(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

Conn407: connect  # Hane behind a jump that is leant on.
  P a Q
  X * ?
  if not same_dragon(P, Q) and attack(a after O* Xa)

# ---- Guarding a cutting point from a distance ----

Conn451: connect  # The hanging connection.
  X P ?
  Q a .
  ? * ?
  if not same_dragon(P, Q) and prevents(O*, a)

Conn452: connect  # The diagonal guard: a cut is netted.
  X P ?
  Q a .
  ? . *
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

Conn453: connect  # The knight's-move connection.
  X P ? ?
  Q a . *
  ? . . ?
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

Conn454: connect  # Extend, so that a cut has too few liberties.
  X P *
  Q a ?
  if not same_dragon(P, Q) and safe(Xa) and prevents(O*, a)

Conn455: connect  # Atari the other stone, so that the cut has no time.
  * Y P
  ? Q a
  if not same_dragon(P, Q) and libs(Y) == 2 and safe(Xa) and prevents(O*, a)

Conn456: connect  # Take a liberty of the cutting stone.
  Y P ?
  Q Z *
  ? . ?
  if not same_dragon(P, Q) and libs(Z) <= 3 and attack(Z) and attacks(*, Z)

Conn457: connect  # Net the cutting stone.
  Y P ?
  Q Z .
  ? . *
  if not same_dragon(P, Q) and libs(Z) == 2 and attacks(*, Z)

Conn458: connect  # A loose net, a jump ahead of it.
  Y P ? ?
  Q Z . *
  ? . . ?
  if not same_dragon(P, Q) and libs(Z) <= 3 and attack(Z) and attacks(*, Z)

# ---- Diagonal to one stone, a jump from the other ----

Conn501: connect  # Narrow a large knight's move.
  P . ? ?
  . * a Q
  ? ? . ?
  if not same_dragon(P, Q)

Conn502: connect  # Hane into it.
  P X ? ?
  b * a Q
  if not same_dragon(P, Q) and attack(b after O* Xb) and attack(a after O* Xa)

Conn503: connect  # Hane from the other side.
  P b ? ?
  X * a Q
  if not same_dragon(P, Q) and attack(b after O* Xb) and attack(a after O* Xa)

Conn504: connect  # A diagonal move under a peep.
  P . X ?
  . * a Q
  ? c b d
  if not same_dragon(P, Q) and not break_through(*, b, Q after O* Xa Ob)

Conn505: connect  # A diagonal move over one.
  P . ? ?
  . * a Q
  ? ? X ?
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn506: connect  # Hane, and be a jump from a friend straight ahead.
  P . ?
  X * .
  ? . ?
  ? Q ?
  if not same_dragon(P, Q)

# ---- Longer links ----

Conn601: connect  # The middle of a three-point jump.
  ? . ? . ?
  P . * . Q
  ? . ? . ?
  if not same_dragon(P, Q)

Conn602: connect  # Attach under a stone that splits it.
  ? ? X ? ?
  P a * b Q
  ? . . . ?
  if not same_dragon(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

Conn603: connect  # Two jumps at a right angle.
  P . *
  ? . .
  ? ? Q
  if not same_dragon(P, Q)

Conn604: connect  # Stretch to a knight's move.
  P * . ?
  ? . . Q
  if not same_dragon(P, Q)

Conn605: connect  # A diagonal and a knight's move around a two-point jump.
  P . . Q
  ? * . ?
  if not same_dragon(P, Q)

Conn606: connect  # Go round a stone in a two-point jump.
  P . X Q
  . * a ?
  if not same_dragon(P, Q) and libs(X) <= 3

Conn607: connect  # Hane round it from the near side.
  P X . Q
  ? * a .
  if not same_dragon(P, Q)

Conn608: connect  # A diagonal move, then a knight's move.
  P . ? ? ?
  . * . . ?
  ? ? . . Q
  if not same_dragon(P, Q)

Conn609: connect  # Two knight's moves.
  P . . . Q
  ? . * . ?
  if not same_dragon(P, Q)

Conn610: connect  # A knight's move and a jump.
  P . . ? ?
  ? . * . Q
  ? ? ? . ?
  if not same_dragon(P, Q)

Conn611: connect  # Butt against a stone in the gap.
  P X * Q
  if not same_dragon(P, Q) and libs(X) <= 3 and attack(X after O*)

Conn612: connect  # Stretch towards a diagonal jump.
  P * ?
  ? . .
  ? . Q
  if not same_dragon(P, Q)

Conn613: connect  # Press from behind on a stone in a large knight's move.
  P * X ?
  ? a b Q
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn614: connect  # Hane towards a stone further out.
  P X ?
  . * .
  ? . .
  ? ? Q
  if not same_dragon(P, Q)

# ---- Along the edge ----

Conn701: connect  # Pass under a single stone.
  P X Q
  a * b
  -----
  if not same_dragon(P, Q) and attack(a after O* Xa) and attack(b after O* Xb)

Conn702: connect  # Pass under two.
  P X X Q
  . * a .
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn703: connect  # A tiger's mouth on the second line.
  P ? Q
  . * .
  . . .
  -----
  if not same_dragon(P, Q)

Conn704: connect  # Two knight's moves on the first line.
  P ? ? ? Q
  . . * . .
  ---------
  if not same_dragon(P, Q)

Conn705: connect  # Crawl under his stone.
  ? ? X ?
  P * a Q
  ? . . .
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn706: connect  # The diagonal move towards a descent.
  P ? ? ?
  . * a Q
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

Conn707: connect  # Crawl on the first line.
  P * a Q
  -------
  if not same_dragon(P, Q) and attack(a after O* Xa)

# ---- Where the dragons were found to be cut ----

Conn801: connect  # Play on a known cutting point.
  P * ?
  ? ? Q
  if cut_point(*)
