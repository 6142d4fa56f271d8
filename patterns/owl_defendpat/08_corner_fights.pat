# Placements, throw-ins and kos in the corner.

D900: 75  # Atari two stones that have crept into the corner.
  | O O O ?
  | X Y * o
  +--------
  if libs(Y) <= 2

D901: 60 sacrifice  # Add to the corner stones, so that the capture does not leave a dead shape.
  | X O ?
  | * X O
  +------
  if legal(O*)

D902: 79  # Capture a stone on the corner point.
  | * O
  | Y o
  +----
  if libs(Y) == 1

D902b: 82  # Capture a stone on the 1-2 point from the corner.
  | o O ?
  | * Y O
  +------
  if libs(Y) == 1

D903: 68  # Atari the placement on the 1-2 point from above.
  | . * O
  | . Y O
  +------

D903b: 59  # Atari the placement on the 1-2 point from the corner, for an eye there.
  | O O ?
  | * Y .
  +------
  if libs(Y) == 2 and libs(O*) >= 2

D904: 53 sacrifice  # Throw in on the 1-2 point for a ko.
  | ? X ?
  | X O ?
  | . * .
  +------
  if legal(O*)

D905: 58  # Take the other 1-2 point after the placement.
  | o O ?
  | * o O
  | . X .
  +------

D905b: 60  # Keep a placement on the 1-3 point out of the corner.
  | o o ? ?
  | . * X .
  +--------
  if owl_eye(X) and libs(O*) >= 2

D906: 69  # Stop the placement from making a bent three in the corner.
  | O ? ?
  | * O ?
  | . X .
  +------
  if owl_eye(X)

D907: 56  # Squeeze a stone on the 2-2 point from the open side.
  | ? * ?
  | . Y O
  | . o ?
  +------
  if libs(Y) <= 3 and not defend(Y after O*)

D907b: 62  # Attach on the 2-2 point against a clamp on the second line.
  | ? O ?
  | . * Y
  | . o O
  +------
  if libs(Y) <= 2

D908: 46  # Wedge between two stones of the attacker in the corner.
  | ? O ?
  | X * O
  | . X ?
  +------

D909: 44 sacrifice  # Play the corner point to stop an eye inside the eye.
  | . X O
  | * X .
  +------
  if legal(O*) and owl_eye(*)

D910: 57  # Extend to the 1-2 point before the clamp.
  | X O O
  | . * .
  +------

D910b: 51  # Press a placement on the 1-3 point from the 2-3.
  | o O O ?
  | . . * O
  | . . X .
  +--------

D911: 59  # Block on the side edge above the corner.
  | X ? ?
  | * O ?
  | . . o
  +------
  if libs(O*) >= 2
