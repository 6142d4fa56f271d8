# Rescues that do not begin on a liberty. Tactical reading stops at the first move that works, and the
# liberties are tried anyway; these give move generation the better shapes to choose from.

# ---- Running ----

Def1:  # Diagonal move.
  O .
  . *

Def2: anchor(P)  # Jump from two stones, if it stands the attachment.
  P . *
  O . a
  if attack(P) and defend(P after O* Xa)

Def3:  # One-point jump.
  ? . ?
  O . *
  ? . ?

Def4:  # Jump along the enemy's wall.
  ? X ?
  O . *
  ? . .

Def5:  # Knight's move.
  O . .
  . . *

Def6:  # Hane.
  O X
  . *

Def7:  # Knight's move round a stone.
  O X ?
  . . *

# ---- Connecting ----

Def8:  # Hanging connection.
  X O ?
  O . *
  ? . ?

Def9:  # Knight's connection.
  X O ? ?
  O . . ?
  ? . . *

Def10:  # Diagonal connection of a cutting point.
  X O ?
  O . .
  ? . *

Def11:  # Bamboo joint.
  O O
  . .
  O *

Def12:  # Make a tiger's mouth of a one-point jump.
  O . O
  ? * ?

Def13:  # Link up with a stone beyond.
  O . * O

Def14:  # Link up by a diagonal move to a stone beside it.
  O . *
  ? ? O

Def15:  # Link up across a knight's move and a half.
  O . * . O

Def16: anchor(P)  # Connect the neighbour that it will join.
  P . Q
  ? ? *
  if libs(Q) <= 2

Def17: anchor(P)  # Give that neighbour more liberties.
  P . ?
  ? Q *
  if libs(Q) <= 3

# ---- Counterattack ----

Def18:  # Capture or atari a neighbour.
  O Y *
  if libs(Y) <= 2

Def19:  # From its side.
  O Y
  ? *
  if libs(Y) <= 2

Def20:  # At its far end.
  O Y X *
  if libs(Y) <= 2

Def21:  # Round its corner.
  O Y X
  ? ? *
  if libs(Y) <= 2

Def22:  # Net it.
  O Y .
  ? . *
  if libs(Y) == 2

Def23:  # Jump in front of it.
  O Y . *
  if libs(Y) == 2

Def24:  # Attack the stone that guards the way out.
  O . Y
  ? ? *
  if libs(Y) <= 2

Def25:  # Attack the stone that makes the net.
  O . ?
  . Y *
  if libs(Y) <= 3

Def26:  # Cut, and the attacker is short of liberties.
  O Y
  Z *
  if libs(Y) == 3 and libs(Z) <= 3

Def27:  # Wedge into the net.
  ? ? X
  O . *
  ? ? X

# ---- On the edge ----

Def28:  # Jump along the first line.
  ? ? x
  O . *
  -----

Def29:  # Jump down from the third line.
  O ?
  . ?
  * .
  ---

Def30:  # Link up under an enemy stone.
  O X ? O
  . . * ?
  -------

Def31:  # Make an eye, to win the race.
  O O ?
  O . *
  -----

Def32:  # The 2-1 point makes one in the corner.
  | ? O
  | * ?
  | . ?
  +----

Def33:  # The monkey jump to a friend.
  O . . . p
  . . . * q
  ---------
  if O_at(p, q)
