# Reinforce: when all the opponent's stones are dead, a move costs nothing that matters. Remove what he might
# still try.

Reinforce1: reinforce min=4  # Connect a cutting point next to his stones.
  X P
  Q *
  if not same_string(P, Q) and libs(X*) > 1

Reinforce2: reinforce min=3  # Connect against a peep.
  ? X ?
  P * Q
  if not same_string(P, Q) and libs(X*) > 2

Reinforce3: reinforce min=1  # Hane, and take a liberty from a stone that still has room.
  . . .
  . * .
  O X ?

Reinforce4: reinforce min=2  # Descend beside his stone, to keep it from the side.
  O X ?
  * . .
  . . .
  -----

Reinforce5: reinforce min=5  # Close the corner, where living is easiest.
  | . . . o
  | . . . O
  | . . * .
  | . . . .
  | . . . .
  +--------

Reinforce102: O_alive min=8 turn_about(P)  # Iron pillar in the middle of a fourth-line framework.
  . . . . . . .
  P . . O . . O
  . . . * . . .
  . . . . . . .
  . . . . . . .
  -------------
  if not scoring
