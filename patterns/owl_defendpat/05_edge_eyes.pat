# Making eyes on the side, and dividing one space into two.

D600: 69  # Close an eye on the edge.
  O O o
  O a *
  -----
  if not O_false_eye(a) and not owl_eye(*)

D600b: 38  # Close an eye on the edge whose diagonal is still to be settled.
  ? O ?
  O a *
  -----
  if not O_false_eye(a) and libs(O*) >= 2

D601: 72  # Divide the edge into two eyes.
  ? O O O ?
  O a * b ?
  ---------
  if not O_false_eye(a) and not O_false_eye(b) and eye_size(*) <= 5

D602: 53  # Split a space on the edge under a stone of the wall.
  o O o
  a * b
  -----
  if owl_eye(a) and owl_eye(b) and eye_size(*) <= 6

D603: 45  # Roof an eye on the edge.
  o * o
  O a O
  -----
  if not O_false_eye(a)

D604: 80  # Take the diagonal that makes an edge eye real.
  O O *
  O a O
  -----
  if diagonals(a) == 3

D604b: 57  # Take the diagonal of an eye that is still open at the side.
  O O *
  O a .
  -----
  if not owl_eye(*) and not O_false_eye(a)

D605: 38  # A tiger's mouth on the edge.
  o O o
  . a *
  -----
  if not owl_eye(*) and owl_eye(a)

D606: 80  # The diagonal move to the edge that makes an eye behind it.
  O O . o
  O a * .
  -------

D607: 86  # Jump down to the edge in the middle of a space.
  o O o
  O . O
  a * b
  -----
  if eye_size(*) >= 3

D608: 54  # Build a partition on the second line.
  o O o
  a * b
  . . .
  -----
  if owl_eye(a) and owl_eye(b) and eye_size(*) <= 9

D609: 65  # Close an eye on the second line from below, with room for another on the edge.
  ? O ?
  O a O
  . * .
  -----
  if not O_false_eye(a)

D610: 65  # Close an eye on the second line from the side.
  o O o
  O a *
  o O o
  -----
  if not O_false_eye(a)

D611: 44  # Make a two-point eye on the edge.
  o O O o
  O a b *
  -------
  if not owl_eye(*) and not O_false_eye(b)

D611b: 53  # Descend beside a gap in the second line, for an eye that stands upright.
  O a O
  * b o
  -----
  if not O_false_eye(b) and eye_size(*) <= 7

D612: 58  # Roof a two-point space on the edge.
  o O * o
  O a b o
  -------
  if not owl_eye(*) and not O_false_eye(b)

D613: 54  # The centre of three stones, on the edge.
  O O O
  . . .
  . * .
  -----
  if eye_size(*) >= 4

D614: 66  # The vital point of a box on the side.
  ? O O ?
  O * . O
  o . . o
  -------
  if eye_size(*) <= 7

D615: 54  # Take the first-line point of a box that is open on one side.
  ? O O ?
  O . . x
  o . * .
  -------
  if eye_size(*) >= 2

D616: 84  # Wall off an eye beside a placement.
  ? O O ?
  O a * X
  -------
  if not O_false_eye(a)

D617: 74  # Press a first-line placement from above.
  o O o
  o * o
  . Y .
  -----
  if owl_eye(Y)

D618: 69  # Play underneath a second-line placement.
  ? O ?
  o Y o
  . * .
  -----
  if owl_eye(Y)

D619: 60  # Attach beside a placement, so that it cannot grow into a killing shape.
  O O O
  Y * .
  -----
  if owl_eye(Y) and owl_eye(*)

D620: 44  # A hanging connection on the first line, with an eye in it.
  ? O O
  O a .
  . * .
  -----
  if not O_false_eye(a)

D621: 55  # Make the eye on the edge by covering its outer diagonal first.
  O . *
  ? a O
  -----
  if not O_false_eye(a) and not owl_eye(*)

D622: 83  # Capture the stone that falsifies an edge eye.
  ? * ?
  O Y ?
  a O ?
  -----
  if libs(Y) == 1

D622b: 79  # Atari the stone that falsifies an edge eye.
  ? ? * ?
  O O Y ?
  O a O ?
  -------
  if libs(Y) == 2 and not defend(Y after O*)

D623: 77  # Trap the falsifying stone from the side.
  O O Y *
  O a o ?
  -------
  if libs(Y) <= 2 and not defend(Y after O*)

D624: 44  # Stretch on the second line to roof two points.
  O O * x
  o . . ?
  -------
  if not owl_eye(*)

D625: 42  # Set a stone on the edge one point from a descent.
  O o . ?
  O . * .
  -------
  if not owl_eye(*)

D626: 84  # One stone on the second line guards the diagonals of two edge eyes.
  O * O
  a O b
  -----
  if not O_false_eye(a) and not O_false_eye(b) and safe(X*)

D627: 76  # A tiger's mouth on the second line, facing the edge.
  o O ?
  O a *
  . . .
  -----
  if not O_false_eye(a) and not owl_eye(*)

D628: 32  # A tiger's mouth on the second line, facing along the side.
  ? O ?
  O a .
  o * .
  -----
  if not O_false_eye(a)

D629: 56  # Roof an eye on the second line.
  o * o
  O a O
  o . o
  -----
  if not O_false_eye(a) and not owl_eye(*)

D630: 59  # The comb: descend in the middle and leave an eye on each side.
  O . O . O
  . . * . .
  ---------

D631: 38  # Stretch along the edge to part a long space.
  O O O O
  O * . .
  -------
  if owl_eye(*) and eye_size(*) >= 4 and not two_eyes(*)

D632: 53  # Answer the hane by making the eye at once.
  O O O ?
  a * . X
  -------
  if owl_eye(a) and eye_size(a) <= 3

D633: 44  # Descend between an eye and the room for another.
  O O x
  a * .
  -----
  if owl_eye(a) and eye_size(a) <= 2 and libs(O*) >= 3

D634: 58  # The diagonal move on the second line that shelters an edge eye.
  O . ?
  . * x
  O a .
  -----
  if not O_false_eye(a)

D635: 65  # Connect on the second line where a cut would make the eye false.
  ? O ?
  O * X
  a O ?
  -----
  if not O_false_eye(a)

D636: 47  # Guard the diagonal of an edge eye by a hanging connection.
  ? ? * ?
  O O . O
  O a O ?
  -------
  if diagonals(a) == 3

D637: 75  # Take the second line above the middle of a straight space.
  ? x ?
  O * O
  . a .
  -----
  if eye_size(a) >= 2 and not owl_eye(*)

D637b: 42  # Close a gap in the second line from underneath, with room for an eye on each side.
  ? x ?
  O a O
  . * .
  -----
  if not owl_eye(a) or eye_size(*) <= 6

D638: 34  # Jump along the edge under a roof.
  ? O O .
  o . * .
  -------
  if eye_size(*) >= 3 and not two_eyes(*)

D639: 35  # Play the second-line point of a wide, low space.
  O . . .
  o . * .
  o . . .
  -------
  if owl_eye(*) and eye_size(*) >= 5

D640: 73  # Atari from above, to squeeze out an eye on the edge.
  O * ?
  a Y x
  -----
  if libs(Y) == 2 and not defend(Y after O*)

D641: 70  # Atari from the side, which makes shape for an eye at a or b.
  x X O O a
  . . X * O
  . . . . b
  ---------
  if not (O_false_eye(a) and O_false_eye(b))

D642: 43  # Connect on the first line to keep the eye beside it whole.
  O O x
  a O *
  -----
  if diagonals(a) == 3 and libs(O*) >= 2

D643: 60  # Take the second line beside a placement, and keep it from the wall.
  ? O O ?
  O * Y .
  . . . .
  -------
  if owl_eye(Y)

D644: 53  # Answer a first-line placement on its diagonal.
  O * . O
  . . Y .
  -------
  if owl_eye(Y)

D645: 36  # A knight's move to the edge inside a wide space.
  O . .
  O . .
  o * .
  -----
  if owl_eye(*) and eye_size(*) >= 4 and not two_eyes(*)

D646: 42  # Attach beneath a placement that cannot be captured outright, for an eye or a seki.
  . Y . O
  . * . O
  -------
