# Temp: restraint while a part of the board is still empty. The valuation likes some moves there that are far
# too slow or too low.

# Slow moves.

Temp1: max=25  # Closing the corner under one's own star point is never urgent.
  | . . . . . .
  | . . . . . .
  | . . . O . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  +------------

Temp2: shape=-4  # A lone stone does not extend by a single point.
  . . . . . . .
  . . . . . . .
  . . O * . . .
  . . . . . . .
  . . . . . . .
  -------------

# Moves that are too low.

Temp5:  # Descending from a lone stone that nobody threatens.
  . . . . . . .
  . . . . . . .
  . . . O . . .
  . . . * . . .
  . . . . . . .
  -------------
  do antisuji(*)

Temp6:  # The same with a diagonal move.
  . . . . . . .
  . . . . . . .
  . . O . . . .
  . . . * . . .
  . . . . . . .
  -------------
  do antisuji(*)

Temp7a:  # Jumping to the first line on an empty side.
  . . . . . . .
  . . . O . . .
  . . . . . . .
  . . . * . . .
  -------------
  do antisuji(*)

Temp7b:  # The first line under a lone stone.
  . . . . . . .
  . . . X . . .
  . . . . . . .
  . . . * . . .
  -------------
  do antisuji(*)

Temp9:  # Attaching under a lone stone with no help near.
  . . . . . . .
  . . . . . . .
  . . . X . . .
  . . . * . . .
  . . . . . . .
  -------------
  if stones_played < 40
  do antisuji(*)
