# Making an eye, and dividing one space into two.

D601: 65  # The 1-2 point makes an eye of the corner.
  | o O ?
  | . * o
  +------

D602: 58  # Close an eye on the edge.
  o O ?
  O a *
  -----
  if not O_false_eye(a)

D603: 52  # Close an eye in the open.
  ? O ?
  O a *
  ? O ?
  if not O_false_eye(a)

D604: 50  # Roof an eye on the edge.
  ? * ?
  O a O
  -----
  if not O_false_eye(a)

D641: 70  # Atari from the side, which makes shape for an eye at a or b.
  x X O O a
  . . X * O
  . . . . b
  ---------
  if not (O_false_eye(a) and O_false_eye(b))

D701: 70  # One move that serves two eyes on a diagonal.
  ? O ?
  * a O
  ? O b
  if diagonals(a) > 1 and diagonals(b) == 2

D702: 66  # Take the diagonal on which a half eye hangs.
  O *
  a O
  if diagonals(a) == 3

D703: 15 sacrifice  # Play inside a bulky dead shape, which at least threatens to divide it.
  ? O ?
  O * a
  ? . .
  if eye_size(a) >= 4 and not two_eyes(a)

D704: 64 sacrifice  # Answer a placement on the 2-2 point underneath it.
  | . X . O
  | . * . O
  +--------
