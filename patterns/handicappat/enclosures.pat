# The second and third stones of a corner, which turn it into territory.

H11: 15  # The knight's move from the star point.
  | . . . . . . . .
  | . . . O . . . .
  | . . . . . * . .
  | . . . . . . . .
  | O . . . . . . .
  +----------------

H12: 14  # The one-point jump from it.
  | . . . . . . . .
  | . . . . . . . .
  | . . . O . * . .
  | . . . . . . . .
  | . . . . . . . .
  | O . . . . . . .
  +----------------

H13: 13  # The large knight's move from it.
  | . . . . . . . . .
  | . . . O . . . . .
  | . . . . . . * . .
  | . . . . . . . . .
  | O . . . . . . . .
  +------------------

H14: 17  # The knight's enclosure of the 3-4 point.
  | . . . . . . .
  | . . O . . . .
  | . . . . * . .
  | . . . . . . .
  | O . . . . . .
  +--------------

H15: 16  # The one-point enclosure.
  | . . . . . . .
  | . . . . . . .
  | . . O . * . .
  | . . . . . . .
  | . . . . . . .
  | O . . . . . .
  +--------------

H16: 15  # The large knight's enclosure.
  | . . . . . . . .
  | . . O . . . . .
  | . . . . . * . .
  | . . . . . . . .
  | O . . . . . . .
  +----------------

H17: 17  # Close the corner behind the 3-5 point.
  | . . . . . .
  | . . O . . .
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | O . . . . .
  +------------

H18: 17  # And behind the 4-5 point.
  | . . . . . .
  | . . . O . .
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | O . . . . .
  +------------

H19: 14  # The knight's move up from the 3-3 point.
  | . . . . . . .
  | . . . . . . .
  | . . . . * . .
  | . . O . . . .
  | . . . . . . .
  | O . . . . . .
  +--------------

H20: 13  # The two-point extension from it.
  | . . . . . . . .
  | . . . . . . . .
  | . . O . . * . .
  | . . . . . . . .
  | O . . . . . . .
  +----------------

H21: 11  # Star point and knight's move: shut the other door.
  | . . . . . .
  | . . . . . .
  | . . * . . .
  | . . . O . .
  | . . . . . O
  | . . . . . .
  | O . . . . .
  +------------

H22: 11  # Or spread a second wing.
  | . . . . . .
  | . . . . . .
  | . . * . . .
  | . . . . . .
  | . . . O . .
  | . . . . . O
  | . . . . . .
  | O . . . . .
  +------------

H23: 11  # Star point and jump: guard the 3-3 point.
  | . . . . . .
  | . . . . . .
  | . . . O . O
  | . . * . . .
  | . . . . . .
  | O . . . . .
  +------------

H24: 12  # Star point and large knight's move: the iron pillar.
  | . . . . . . .
  | . . . . . . .
  | . . * O . . .
  | . . . . . . O
  | . . . . . . .
  | O . . . . . .
  +--------------

H25: 10  # Build a box on the knight's enclosure.
  | . . . . . . .
  | . . . . . . .
  | . . . . * . .
  | . . O . . . .
  | . . . . O . .
  | . . . . . . .
  | O . . . . . .
  +--------------

H26: 10  # Mend the large knight's enclosure from above.
  | . . . . . . .
  | . . . . . . .
  | . . O . * . .
  | . . . . . O .
  | . . . . . . .
  | O . . . . . .
  +--------------

H27: 9  # With very many stones, take the 3-3 point under any star point.
  | . . . O
  | . . * .
  | . . . .
  | O . . .
  +--------
  if handicap_total > 18
