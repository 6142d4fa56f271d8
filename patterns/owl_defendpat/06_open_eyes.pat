# Making eyes away from the edge, and keeping them from turning false.

D700: 63  # Close an eye in the open.
  ? O ?
  O a *
  ? O ?
  if not O_false_eye(a) and not owl_eye(*)

D700b: 65  # Close an eye off from the rest of the space.
  ? O ? ?
  O a * b
  ? O ? ?
  if owl_eye(b) and not O_false_eye(a)

D701: 70 anchor(P)  # One move that serves two eyes on a diagonal.
  ? P ?
  * a O
  ? O b
  if diagonals(a) > 1 and diagonals(b) == 2

D702: 62  # Take the diagonal on which a half eye hangs.
  O *
  a O
  if diagonals(a) == 3

D702b: 86  # Take the diagonal that two half eyes share.
  ? O b
  O * O
  a O ?
  if diagonals(a) == 3 and diagonals(b) == 3

D703: 38  # A tiger's mouth is the start of an eye.
  o O o
  O a .
  o * .
  if not O_false_eye(a) and not owl_eye(*)

D704: 41  # Make a tiger's mouth of a one-point jump.
  . * .
  O a O
  o . o
  if not O_false_eye(a) and not owl_eye(*)

D705: 70  # The point at which a space branches three ways.
  ? a ?
  b * c
  ? O ?
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and eye_size(*) <= 7

D706: 67  # The bend of a narrow space.
  O a ?
  b * O
  ? O ?
  if owl_eye(a) and owl_eye(b) and eye_size(*) <= 6

D707: 42  # The middle of a corridor.
  ? O ?
  a * b
  ? O ?
  if owl_eye(a) and owl_eye(b)

D708: 51  # The centre of three stones.
  O O O
  . a .
  . * .
  if not O_false_eye(a) and not owl_eye(*)

D709: 38  # Guard the diagonal of an eye that is not closed yet.
  ? O *
  O a .
  ? O X
  if not O_false_eye(a)

D710: 77  # Capture the stone on the diagonal of a false eye.
  ? * ?
  O Y ?
  a O ?
  if libs(Y) == 1 and diagonals(a) >= 3 and diagonals(a) < 6

D711: 58  # Trap the stone on the diagonal of a half eye.
  ? * ?
  O Y ?
  a O ?
  if diagonals(a) == 3 and not defend(Y after O*)

D712: 43  # Close a two-point eye.
  ? O O ?
  O a b *
  ? O O ?
  if not owl_eye(*) and not O_false_eye(b)

D713: 37  # Close a two-point eye from its long side.
  ? O * ?
  O a b O
  ? O O ?
  if not O_false_eye(b)

D714: 45  # The diagonal point across a corner of the wall.
  O O o
  O a .
  o . *
  if eye_size(a) >= 2 and not two_eyes(a)

D715: 63  # Lean on a placement, to keep it from the centre of the space.
  ? O ?
  Y * a
  if owl_eye(Y) and owl_eye(a) and owl_eye(*) and eye_size(*) >= 4

D716: 35  # Curl round from a bamboo joint.
  O O ?
  . . *
  O O ?
  if not owl_eye(*)

D717: 53  # Make two tiger's mouths with one stone.
  O . O
  a * b
  ? . ?
  if not O_false_eye(a) and not O_false_eye(b) and (owl_eye(a) or owl_eye(b))

D718: 42  # The centre of a space that is open all round.
  O a O
  b * c
  ? d ?
  if owl_eye(a) and owl_eye(b) and owl_eye(c) and owl_eye(d)

D719: 29  # Take a second diagonal before the opponent does.
  ? O *
  O a O
  X . ?
  if not O_false_eye(a)

D720: 58  # Atari with a move that closes an eye.
  ? O ? ?
  O a * Y
  ? o ? ?
  if libs(Y) == 2 and not O_false_eye(a)

D721: 45  # Put the second side on an eye between diagonal stones.
  O * o
  . a O
  o O ?
  if not O_false_eye(a) and not owl_eye(*)

D722: 21  # Play on the diagonal of a dead stone inside, to make its point an eye.
  O *
  Y O
  if owl_eye(Y) and not owl_eye(*)
