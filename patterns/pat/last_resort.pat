# Th: White has no living group, as at the start of a game against a very high handicap. Try the places where
# a group is likeliest to live, and make the most of the stones that are there.
# ---- A new start ----

Th1: last_resort min=5  # The three-three point under a star point.
  | . . . .
  | . . . X
  | . . * .
  | . . . .
  | . . . .
  +--------

Th2: last_resort min=4  # Approach a corner that has only one stone.
  | . . X . .
  | . . . . .
  | . . . . *
  | . . . . .
  | . . . . .
  +----------

Th3: last_resort min=3  # Settle on the third line, with room on both sides.
  X . . . .
  . . . . .
  . . * . .
  . . . . .
  . . . . .
  ---------

Th4: last_resort min=2  # Attach under a fourth-line stone.
  . X .
  . * .
  . . .
  . . .
  -----

Th5: last_resort min=1  # Cap a stone where the centre is still wide.
  . . . . .
  . . . . .
  . . * . .
  . . . . .
  . . X . .

Th6: last_resort min=0.5  # A shoulder hit, to get a foothold.
  . . .
  . * .
  . . X

Th7: last_resort min=2  # Cut, and look for a fight.
  O Y
  Z *
  if not same_string(Y, Z) and libs(O*) > 1

Th8: last_resort min=2.5  # Atari, to gain a move.
  ? Y ?
  O * ?
  if libs(Y) == 2

Th9: last_resort min=0.5  # Attach, and see what the answer offers.
  . . .
  . * .
  . X .

Th10: last_resort min=0.7  # Peep at a one-point jump.
  . . .
  . * .
  X . X

# ---- Room for eyes ----

Th11: last_resort min=4.5  # Two-point extension, for a base.
  . . . . .
  O . . * .
  . . . . .
  . . . . .
  ---------

Th12: last_resort min=3.5  # Slide, to widen the base.
  O . . .
  . . * .
  . . . .
  -------

Th13: last_resort min=3  # Hane underneath, for eye space.
  O X ?
  . * .
  . . .
  -----

Th14: last_resort min=1.5  # Jump towards the open.
  . . .
  . * .
  . . .
  . O .

Th15: last_resort min=1.2  # A light knight's move.
  ? . . .
  . . * .
  O . . .

Th16: last_resort min=1  # A diagonal move, which cannot be cut.
  . . .
  . * .
  O . .

Th17: last_resort min=2  # Extend from a contact.
  ? . ?
  . * .
  X O ?

Th18: last_resort min=1.8  # Hane at a contact.
  ? . ?
  . * .
  O X ?

Th19: last_resort min=1.5  # Push along a stone.
  ? . ?
  O * .
  ? X ?

Th20: last_resort min=2.2  # Push through a gap.
  ? . ?
  X * X
  ? O ?

Th21: last_resort min=2.5  # A tiger's mouth, the start of an eye.
  X O ?
  O . .
  ? * ?

Th22: last_resort min=3  # Close an eye.
  ? O ?
  O . *
  ? O ?

Th23: last_resort min=2  # Link two stones, for one group is easier to save than two.
  ? . . . ?
  O . * . O
  ? . . . ?

Th24: last_resort min=2.8  # Connect against a peep.
  ? X ?
  O * O
