# Corners first. While a free handicap is placed, a stand-in stone on each 1-1 point anchors these patterns.
# Each point of value doubles a pattern's chance, so the values say in which order the stones go down.
# A margin of `?` keeps a pattern off the boards that are too small for it.

H1: 24  # The star point.
  | . . . . . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | . . . * . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | O . . . . . ? ? ? ? ?
  +----------------------

H2: 21  # The 3-4 point.
  | . . . . . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | . . * . . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | . . . . . . ? ? ? ? ?
  | O . . . . . ? ? ? ? ?
  +----------------------

H3: 18  # The 3-5 point.
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . * . . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | O . . . . . ? ? ? ? ? ? ? ?
  +----------------------------

H4: 18  # The 4-5 point.
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . . * . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | . . . . . . ? ? ? ? ? ? ? ?
  | O . . . . . ? ? ? ? ? ? ? ?
  +----------------------------

H5: 20  # The 3-3 point: the best on a small board.
  | . . . . .
  | . . . . .
  | . . * . .
  | . . . . .
  | O . . . .
  +----------

H6: 18  # The 3-4 point on a small board.
  | . . . . .
  | . . . . .
  | . . * . .
  | . . . . .
  | . . . . .
  | O . . . .
  +----------

H7: 23  # With stones to spare, an enclosure at once.
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . * . . . .
  | . . . . ! . .
  | . . . . . . .
  | O . . . . . .
  +--------------
  if handicap_left > 20

H8: 23  # Or a star point with both its knights.
  | . . . . . . . .
  | . . . . . . . .
  | . . ! . . . . .
  | . . . . . . . .
  | . . . * . . . .
  | . . . . . ! . .
  | . . . . . . . .
  | O . . . . . . .
  +----------------
  if handicap_left > 20

H9: 21  # The high enclosure at once.
  | . . . . . . . ? ? ? ? ? ? ?
  | . . . . . . . ? ? ? ? ? ? ?
  | . . * . ! . . ? ? ? ? ? ? ?
  | . . . . . . . ? ? ? ? ? ? ?
  | . . . . . . . ? ? ? ? ? ? ?
  | O . . . . . . ? ? ? ? ? ? ?
  +----------------------------
  if handicap_left > 9

H10: 17  # What room a tiny board has left.
  | . . . .
  | . . * .
  | . . . .
  | O . . .
  +--------
