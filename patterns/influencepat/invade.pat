# Where a framework can still be invaded. The opponent gets a weak source at `*` that reaches far. At 3 it takes
# most of the value out of the points around it; at 0.2 it does little more than keep them from being called
# territory.

# ---- The corner ----

Invade1: invade 3  # The 3-3 point under a star point.
  +----------
  | . . . . .
  | . . . . .
  | . . * . .
  | . . . O .
  | . . . . .

Invade2: invade 2  # An empty corner behind a stone on the side.
  +------------
  | . . . . . ?
  | . . . . . ?
  | . . * . . O
  | . . . . . ?
  | ? . . ? ? ?

Invade3: invade 2  # Under the 5-4 point.
  +----------
  | . . . . .
  | . . . . .
  | . . . * .
  | . . . . .
  | . . . O o

Invade4: invade 2  # Beside the 5-3 point.
  +----------
  | . . . . .
  | . . . . .
  | . . . * .
  | . . . . .
  | . . O . o

Invade5: invade 0.5  # A lone 3-4 point can be approached.
  +------------
  | . . . . . .
  | . . . . . .
  | . . . . * .
  | . . O . . .
  | . . . . . .

Invade6: invade 0.4 anchor(P)  # A large knight's enclosure from the 3-4 point can be probed.
  +------------
  | . . . . . ?
  | . . . . . .
  | . . . * . O
  | . . P . . .

Invade7: invade 0.4 anchor(P)  # A high enclosure is open from the side.
  +------------
  | . . . . . .
  | . . . . . .
  | . . . . * .
  | . . P . O .

Invade8: invade 3  # Under the 5-5 point.
  +----------
  | . . . . ?
  | . . . . .
  | . . * . .
  | . . . . o
  | ? . . o O

# ---- Gaps along the side ----

Invade9: invade 0.4 escape_boost anchor(P)  # Three-point extension on the third line.
  ? . . . ?
  P . * . O
  . . . . .
  . . . . .
  ---------

Invade10: invade 0.4 escape_boost anchor(P)  # From the third line to the fourth.
  o . . . O
  P . * . .
  . . . . .
  . . . . .
  ---------

Invade11: invade 2 anchor(P)  # On the fourth line.
  P . . . O
  . . * . .
  . . . . .
  . . . . .
  ---------

Invade12: invade 0.5  # Four points or more from a stone on the third line.
  o . . . . ?
  O . . * . o
  ? . . . . ?
  ? . . . . ?
  -----------

Invade13: invade 0.5  # Four points or more from one on the fourth.
  O . . . . o
  o . . * . o
  ? . . . . ?
  ? . . . . ?
  -----------

Invade14: invade 0.4 anchor(P)  # Under a two-point jump on the fourth line.
  P . . O
  . * . .
  . . . .
  . . . .
  -------

Invade15: invade 0.2 escape_boost  # Under a stone on the fourth line with room on both sides.
  ? . O . ?
  . . . . .
  . . * . .
  . . . . .
  ---------

Invade16: invade 2  # Under a stone on the fifth line that is no part of a solid wall.
  ? . O o ?
  . . . . .
  . . * . .
  . . . . .
  ? . . . ?
  ---------

Invade17: invade 0.2 escape_boost  # Under a stone on the sixth line.
  ? . O o ?
  ? . . . ?
  . . . . .
  . . * . .
  . . . . .
  ? . . . ?
  ---------

Invade18: invade 0.5 both_colors  # The middle of a long empty side is nobody's yet.
  o . . . . . . .
  O . . . * . . .
  ? . . . . . . .
  ? . . . . . . .
  ---------------

Invade19: invade 0.5 both_colors  # The same from the fourth line.
  O . . . . . . .
  o . . . * . . .
  ? . . . . . . .
  ? . . . . . . .
  ---------------

# ---- The centre ----

Invade20: invade 0.2 both_colors  # Open space in front of a stone.
  ? ? . . . ?
  . . . . . .
  O . . * . .
  ? . . . . .
  ? ? . . . ?

Invade21: invade 0.2 both_colors  # Open space diagonally ahead.
  O . . . ?
  . . . . .
  . . * . .
  . . . . .
  ? . . . ?

Invade22: invade 0.4 escape_boost  # The cap of a stone on the third line.
  ? . . . ?
  . . * . .
  . . . . .
  ? o O o ?
  ? ? o ? ?
  ? ? ? ? ?
  ---------

Invade23: invade 0.2  # The shoulder hit on a stone on the third line.
  ? . . .
  . . * .
  o O . .
  ? . . ?
  ? ? ? ?
  -------

Invade24: invade 0.4 escape_boost  # The cap of a stone on the fourth line.
  ? . . . ?
  . . * . .
  . . . . .
  ? o O o ?
  ? ? o ? ?
  ? ? ? ? ?
  ? ? ? ? ?
  ---------
