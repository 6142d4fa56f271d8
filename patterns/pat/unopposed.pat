# HH: while the opponent has no stone on the board, as when he keeps passing in a high handicap game. The
# stones spread out first and then close the gaps between them, so that every later invasion finds less room.

HH1: unopposed min=40  # Halve the distance between two handicap points.
  . . . . . . .
  . . . . . . .
  O . . * . . O
  . . . . . . .
  . . . . . . .

HH2: unopposed min=35  # The middle of a wide diagonal.
  O . . . . . .
  . . . . . . .
  . . . . . . .
  . . . * . . .
  . . . . . . .
  . . . . . . .
  . . . . . . O

HH3: unopposed min=30  # Halve a gap of three points.
  . . . . .
  . . . . .
  O . * . O
  . . . . .
  . . . . .

HH4: unopposed min=28  # Two-point jump into an empty region.
  . . . . . . .
  . . . . . . .
  . . . * . . .
  . . . . . . .
  . . . . . . .
  . . . O . . .

HH5: unopposed min=15  # One-point jump into what is left.
  . . .
  . * .
  . . .
  . O .

HH6: unopposed min=6  # Narrow a two-point jump.
  . . . .
  O * . O
  . . . .

HH7: unopposed min=1  # Make a one-point jump solid.
  . . .
  O * O
  . . .

HH8: unopposed min=32  # Large knight's move down to the third line.
  . . . . . .
  O . . . . .
  . . . * . .
  . . . . . .
  . . . . . .
  -----------

HH9: unopposed min=25  # Two-point extension on the third line.
  . . . . . .
  O . . * . .
  . . . . . .
  . . . . . .
  -----------

HH10: unopposed min=12  # Iron pillar under a fourth-line stone.
  . . O . .
  . . * . .
  . . . . .
  . . . . .
  ---------

HH11: unopposed min=8  # Descend to the second line, to divide the side.
  . . O . .
  . . * . .
  . . . . .
  ---------

HH12: unopposed min=10  # Guard the second line under a wide extension.
  O . . . O
  . . * . .
  . . . . .
  ---------

HH13: unopposed min=38  # Enclose the corner from the star point.
  | . . . . . .
  | . . . O . .
  | . . . . . *
  | . . . . . .
  | . . . . . .
  +------------

HH14: unopposed min=34  # Take the three-three point under the star point.
  | . . . . o
  | . . . O o
  | . . * . o
  | . . . . .
  | . . . . .
  +----------

HH15: unopposed min=38  # Enclose the corner from the three-four point.
  | . . . . .
  | . . O . .
  | . . . . *
  | . . . . .
  | . . . . .
  +----------

HH16: unopposed min=20  # Rise from the three-three point.
  | . . . . .
  | . . . * .
  | . . O . .
  | . . . . .
  | . . . . .
  +----------

HH17: unopposed min=37  # Enclose the corner from the three-five point.
  | . . O . .
  | . . . . .
  | . . . * .
  | . . . . .
  | . . . . .
  +----------
