# Where a group could play next with ease. These sources count only for escape: a weak group that reaches one
# is as good as linked to the stones behind it. The stronger the shape and the more open the point, the more.

# ---- Into the centre ----

Enhance1: enhance 30 anchor(P)  # Jump from a wall of two.
  o . . ?
  P . * .
  O . . .
  o . ? ?

Enhance2: enhance 40 anchor(P)  # Two-point jump from a wall of three.
  O . . . ?
  P . . * .
  O . . . ?

Enhance3: enhance 20 anchor(P)  # Jump from the head of two stones.
  ? o . . ?
  O P . * .
  ? o . . ?

Enhance4: enhance 20 anchor(P)  # One jump after another.
  ? . o . . ?
  O . P . * .
  ? . o . . ?

Enhance5: enhance 20 anchor(P)  # Jump from a diagonal move.
  O o . . ?
  o P . * .
  ? . . . ?

Enhance6: enhance 30 anchor(P)  # Complete the table from a one-point jump.
  P . . ?
  o . * .
  O . . ?

Enhance7: enhance 20 anchor(P)  # Jump from a knight's move.
  O . o . . ?
  o . P . * .
  ? ? . . . ?

Enhance8: enhance 50 anchor(P)  # A ponnuki radiates.
  ? O o . . ?
  O o P . * .
  ? O o . . ?

Enhance9: enhance 30 anchor(P)  # The corner of a bent wall.
  O P . .
  O . . .
  o . * .
  ? . . ?

Enhance10: enhance 15 anchor(P)  # Jump from a stone that is ahead in a pushing fight.
  ? o . . ?
  O P . * .
  X . . . ?

Enhance11: enhance 20 anchor(P)  # Between two stones three points apart.
  ? . . . ?
  P . * . O
  ? . . . ?

Enhance12: enhance 15  # Jump towards friends further on.
  ? . . . p
  O . * . q
  ? . . . r
  ? ? . ? s
  if O_at(p, r, s)

Enhance13: enhance 15  # Knight's move towards friends further on.
  O . . . ?
  . . * . p
  ? . . . q
  ? ? r s ?
  if O_at(p, q, r, s)

# ---- Along the side ----

Enhance14: enhance 30  # Two-point extension on the third line.
  o . . . .
  O . . * .
  o . . . .
  ? . . . ?
  ---------

Enhance15: enhance 20  # From the fourth line down to the third.
  O . . . .
  o . . * .
  ? . . . .
  ? . . . ?
  ---------

Enhance16: enhance 40 anchor(P)  # From a wall of two, extend three.
  O . . . . ?
  P . . . * .
  o . . . . .
  ? . . . . ?
  -----------

Enhance17: enhance 20  # One-point extension, where there is no room for two.
  o . . . ?
  O . * . X
  o . . . ?
  ? . . . ?
  ---------

Enhance18: enhance 20  # Under a stone on the fourth line.
  o O o
  . . .
  . * .
  . . .
  -----

Enhance19: enhance 30 anchor(P)  # Under a two-point extension.
  P . . O
  . * . .
  . . . .
  -------

Enhance20: enhance 15  # Slide from the third line.
  O . x ?
  . . * .
  ? . . .
  -------

Enhance21: enhance 15  # From the second line up to the third.
  ? . . ?
  o . * .
  O . . .
  ? . . ?
  -------

Enhance22: enhance 20  # Jump up from the third line, with a friend along the side.
  ? . ? ? ?
  . * . ? ?
  . . . p q
  o O . r s
  ? o ? ? ?
  ? ? ? ? ?
  ---------
  if O_at(p, q, r, s)

Enhance23: enhance 30  # Link up along the side with a stone four or five points away.
  ? . . . . p q
  O . . * . r s
  ? . . . . ? ?
  ? . . . . ? ?
  -------------
  if O_at(p, q, r, s)

# ---- Into the corner ----

Enhance24: enhance 30  # Under the star point.
  | ? . . O
  | . . * .
  | . . . .
  | . . . ?
  +--------

Enhance25: enhance 30  # Behind the 3-4 point.
  | ? . o ?
  | . . . O
  | . * . .
  | . . . ?
  +--------

Enhance26: enhance 50 anchor(P)  # Inside a knight's enclosure.
  | ? . O o ?
  | . . . . o
  | . . * P o
  | . . . . ?
  | . . . . ?
  +----------
