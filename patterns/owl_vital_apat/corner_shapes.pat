# Corner spaces that would live anywhere else.

VA41: 70 sacrifice  # The rectangular six dies on the 2-2 point when it has no outside liberty.
  | X Y X ?
  | . * . X
  | . ! . X
  +--------
  if libs(Y) <= 4 and eye_size(*) == 6

VA42: 60 sacrifice  # With one outside liberty the 1-2 point makes it a ko.
  | X Y X ?
  | . ! . X
  | . * . X
  +--------
  if libs(Y) <= 5 and eye_size(*) == 6

VA43: 65 sacrifice  # The bent four in the corner is a ko unless it has two outside liberties.
  | X X ? ?
  | . Y X X
  | ! * . X
  +--------
  if libs(Y) <= 5 and eye_size(*) == 4

VA44: 60 sacrifice  # The carpenter's square.
  | X X X ?
  | . . . X
  | . * . X
  | . . . X
  +--------
  if eye_size(*) <= 9

VA45: 55 sacrifice  # The 2-2 point of a corner whose leg stops short of the edge.
  | x X X ?
  | . * . X
  | . ! . .
  +--------
  if two_eyes(*) and eye_size(*) <= 6

VA46: 50 sacrifice  # The 1-2 point of a row that turns the corner.
  | . X X X
  | . * . .
  +--------
  if two_eyes(*) and eye_size(*) <= 5

VA47: 55 sacrifice  # The 1-2 point of a square with a tail.
  | x X X
  | . . X
  | . * .
  +------
  if two_eyes(*) and eye_size(*) <= 5

VA48: 65 sacrifice  # Three stones round the corner point become the bent four.
  | X X ?
  | * X X
  | O O .
  +------
  if eye_size(*) == 4

VA49: 65 sacrifice  # The same, grown from the other end.
  | X X ?
  | O X X
  | O * .
  +------
  if eye_size(*) == 4

VA50: 55 sacrifice  # The 1-2 point keeps the corner point from becoming an eye.
  | X . X
  | . * .
  +------
  if two_eyes(*) and eye_size(*) <= 5

VA51: 50 sacrifice  # Descend from the 2-2 point, for an eye inside the eye.
  | ? X ?
  | . O X
  | . * .
  +------
  if two_eyes(*) and eye_size(*) <= 7

VA52: 50 sacrifice  # Take both 1-2 points, for an eye in the corner.
  | ? X ?
  | * . X
  | . O .
  +------
  if two_eyes(*) and eye_size(*) <= 7

VA53: 45 sacrifice  # A throw-in on the 1-2 point starts a ko for the corner.
  | . X O
  | . * X
  +------
  if two_eyes(*)

VA54: 45 sacrifice  # The 1-2 point under a bulge in the roof.
  | ? X X ?
  | X . . X
  | . * . ?
  +--------
  if two_eyes(*) and eye_size(*) <= 6
