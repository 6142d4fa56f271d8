# Barriers of the side to move. O has the first move everywhere, so a link counts if one stone would seal it,
# and where X has come in the barrier stands on the point at which O would block.
#
# Influence reaches a `:` and stops there. It cannot slip diagonally between two of them, or between one and a
# stone, so a diagonal move needs no pattern.

# ---- Between stones ----

Barrier1: O_barrier  # One-point jump.
  O : O

Barrier2: O_barrier  # Knight's move.
  O : ?
  o : O

Barrier3: O_barrier wall(a) wall(b)  # Knight's move pressed from both sides: the cut must fail.
  O a X
  X b O
  if attack(b after Oa Xb)

Barrier4: O_barrier wall(b)  # X has pushed into a knight's move. Block, if the cut then fails.
  O X ?
  a b O
  if libs(Ob) > 2 and attack(a after Ob Xa)

Barrier5: O_barrier  # If it does not fail, give way by one line.
  P X ?
  : . O
  o : o
  if libs(P) > 1

Barrier7: O_barrier  # Two-point jump.
  O : : O
  ? o o ?

Barrier8: O_barrier wall(a)  # X has stepped into a two-point jump. Hane in front of him.
  O X : O
  o a o ?
  if libs(Oa) > 2

Barrier9: O_barrier  # Large knight's move.
  O : o ?
  ? o : O

Barrier10: O_barrier wall(a)  # Large knight's move with a stone on its shoulder.
  O : X ?
  o o a O
  if libs(Oa) > 2

Barrier11: O_barrier  # Diagonal jump: one stone in its eye closes it.
  O ? ?
  o : ?
  o o O

Barrier12: O_barrier  # Three-point jump in the open. One more stone makes it only fairly tight.
  ? . . . ?
  O ! ! ! O
  ? . . . ?

Barrier13: O_barrier  # Three-point extension along the side.
  O : : : O
  o . . . o
  ? . . . ?
  ---------

Barrier14: O_barrier  # The same on the fourth line.
  O : : : O
  o . . . o
  ? . . . ?
  ? . . . ?
  ---------

Barrier15: O_barrier  # Three-point extension from the third line to the fourth.
  ? . . : O
  O : : . o
  o . . . ?
  ? . . . ?
  ---------

Barrier16: O_barrier  # Two lines by three: a diagonal move makes it a knight's move.
  O o . ?
  o : : o
  ? . o O

# ---- At the head of an advancing stone ----

Barrier17: O_barrier wall(a)  # Hane, from a string strong enough to stand the cut.
  P . o
  X a o
  if libs(P) > 2 and libs(Oa) > 2

Barrier18: O_barrier wall(a)  # Bend round the head.
  O O
  X a
  if libs(Oa) > 2

Barrier19: O_barrier wall(a)  # Hane that links up with a stone a jump away.
  O o ?
  X a o
  ? : o
  ? O ?
  if libs(Oa) > 2

Barrier20: O_barrier wall(a)  # Hane that links up with a stone a knight's move away.
  O o ?
  X a o
  ? : :
  ? ? O
  if libs(Oa) > 2

Barrier21: O_barrier wall(a)  # Attach with a diagonal move.
  X a o
  ? o O
  if libs(Oa) > 2

Barrier22: O_barrier wall(a)  # Attach with a jump.
  ? ? o ?
  X a : O
  ? ? o ?
  if libs(Oa) > 2

# ---- Down to the edge ----

Barrier23: O_barrier  # From the second line.
  O
  :
  -

Barrier24: O_barrier  # From the third line.
  O ?
  : o
  : o
  ---

Barrier25: O_barrier  # From the fourth line.
  O ?
  : o
  : o
  : o
  ---

Barrier26: O_barrier  # From the fifth line one stone is not enough.
  ? O ?
  o : o
  . ! .
  . ! .
  . ! .
  -----

Barrier27: O_barrier  # A knight's move down from the third line closes the edge one step further out.
  O o o ?
  ? o : o
  ? o : o
  -------

Barrier28: O_barrier wall(b)  # Block the hane on the first line.
  P . ?
  X b o
  -----
  if safe(Ob) and not attack(P after Ob)

Barrier29: O_barrier  # Short of liberties, pull back and block one point later.
  O : o ?
  X . : o
  -------

Barrier30: O_barrier wall(b)  # Hane in front of a crawl on the second line.
  O a ?
  X b o
  ? : o
  -----
  if libs(Ob) > 2 and attack(a after Ob Xa)

Barrier31: O_barrier  # If the cut works, extend once more first.
  O : o ?
  X . : o
  ? . : o
  -------

Barrier32: O_barrier wall(b)  # Hane in front of a push on the third line.
  P a ?
  X b o
  ? : o
  ? : o
  -----
  if libs(P) > 2 and libs(Ob) > 2

Barrier33: O_barrier  # X has slid one step past the last stone: he can only be slowed down.
  O : o ?
  ? X ! o
  ? . ! o
  -------

Barrier34: O_barrier wall(a)  # With a stone on the fourth line ahead of him, he can be stopped.
  ? o O ?
  O : o o
  ? X a o
  ? ? : o
  -------
  if libs(Oa) > 2

Barrier35: O_barrier wall(a)  # Stop a slide under the fourth line by attaching in front of it.
  O o ?
  : o o
  X a o
  ? : o
  -----
  if libs(Oa) > 2

Barrier36: O_barrier wall(a)  # Stop the monkey jump.
  O o ?
  : : o
  X a o
  -----
  if libs(Oa) > 1

Barrier37: O_barrier  # It has gone one step past the last stone.
  O o o ?
  ? : : o
  ? X : o
  -------

Barrier38: O_barrier wall(a)  # X has turned up from the first line, next to a stone on the second.
  ? o ? ?
  O a o ?
  X X : o
  -------
  if libs(Oa) > 2

# ---- Stones that are as good as captured ----

Barrier39: O_barrier  # A captured stone closes the way to the edge like one of our own.
  O ?
  Y o
  : o
  ---
  if prisoner(Y)

Barrier40: O_barrier  # The same on the second line beside us.
  O Y
  ? :
  ---
  if prisoner(Y)

Barrier41: O_barrier  # It also makes one end of a jump.
  O : Y
  if prisoner(Y)

Barrier42: O_barrier  # Or of a knight's move.
  O : o
  o : Y
  if prisoner(Y)
